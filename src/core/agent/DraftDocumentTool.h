#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// "draft_document": builds an invoice, bill or quote from the call and saves it as a draft (a
/// quote as an open quote), creating the contact when no contact has the name. An invoice or
/// bill is issued at once only when the call asks for it and the permission is `allow`.
[[nodiscard]] ToolOutcome draftDocument(const ToolCall& call);

} // namespace kelvo
