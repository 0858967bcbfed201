#pragma once

#include "core/agent/ToolFamily.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

/// "list_documents": the invoices or bills of the call's kind, filter and brand, by due date,
/// each with its status word, balances, payments, next installment, plan and attachments.
/// Contacts, documents and attachments are indexed once per call.
[[nodiscard]] ToolOutcome listDocuments(const ToolCall& call);

/// What is still owed of what has been billed: the billed total less payments and credits (so
/// a plan billed each term counts only its billed terms); 0 for a credit note.
[[nodiscard]] Decimal billedBalance(const BusinessDocument& document, std::span<const TaxCode> codes);

/// `amount`, in `document`'s currency, in `reporting`: divided by the document's rate and
/// rounded to cents, or to `reporting`'s smallest unit where it has three decimals, unless the
/// document is in `reporting` or has no rate above 0.
[[nodiscard]] Decimal inReportingCurrency(const Decimal& amount, const BusinessDocument& document,
                                          const CurrencyCode& reporting);

} // namespace kelvo
