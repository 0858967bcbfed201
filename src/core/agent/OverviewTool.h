#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// "get_overview": the snapshot of the business today in one answer: cash and its change this
/// month, this month's results, net worth, receivables, overdue invoices, bills due within a
/// week, drafts waiting, brands and the setup state. Takes no arguments, changes nothing,
/// never refuses.
[[nodiscard]] ToolOutcome overview(const ToolCall& call);

} // namespace kelvo
