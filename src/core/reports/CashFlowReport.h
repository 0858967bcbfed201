#pragma once

#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/reports/Report.h"

namespace kelvo {

/// The cash flow by the indirect method over period columns: net income, the non-cash
/// investment adjustments (books with holdings only), the inflow of each working-capital,
/// investing and financing account, the net change in cash and the cash at the start and end,
/// with the check that the change matches the money accounts. Always on the books as they are.
[[nodiscard]] Report cashFlowReport(const Workspace& books, const std::vector<ReportColumn>& columns);

} // namespace kelvo
