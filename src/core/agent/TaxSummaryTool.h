#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// "get_tax_summary": per tax code what is owed on its payable account today and what was
/// collected and paid this month, and the income tax to set aside for the current fiscal year.
/// Takes no arguments, changes nothing, never refuses.
[[nodiscard]] ToolOutcome taxSummary(const ToolCall& call);

} // namespace kelvo
