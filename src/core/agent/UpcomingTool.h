#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// "list_upcoming": what has a date from today through "days" ahead (1 to 366, default 14):
/// recurring runs, open installments of invoices and bills (overdue ones too), open quotes
/// about to expire and tax filing deadlines, sorted by date. Changes nothing, never refuses.
[[nodiscard]] ToolOutcome listUpcoming(const ToolCall& call);

} // namespace kelvo
