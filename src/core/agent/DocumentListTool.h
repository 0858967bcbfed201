#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// "list_documents": the invoices or bills of the call's kind, filter and brand, by due date,
/// each with its status word, balances, payments, next installment, plan and attachments.
/// Contacts, documents and attachments are indexed once per call.
[[nodiscard]] ToolOutcome listDocuments(const ToolCall& call);

} // namespace kelvo
