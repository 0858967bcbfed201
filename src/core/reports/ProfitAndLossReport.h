#pragma once

#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/reports/Report.h"
#include "core/reports/ReportInputs.h"

namespace kelvo {

/// The profit and loss over period columns: income, cost of revenue, operating expenses,
/// other income and expenses and investment results by account, with gross profit, operating
/// profit and net income. Activity counts from the later of a column's start and the books
/// start; unavailable columns stay missing. `showsEmpty` lists accounts without figures (not
/// archived ones). Built on the books as given; for cash basis pass the cash-basis books and set
/// `basis` afterwards (see `ReportComposition.h`).
[[nodiscard]] Report profitAndLossReport(const Workspace& books, const std::vector<ReportColumn>& columns,
                                         bool showsEmpty);
/// The same on inputs already prepared.
[[nodiscard]] Report profitAndLossReport(const ReportInputs& inputs, const std::vector<ReportColumn>& columns,
                                         bool showsEmpty);

} // namespace kelvo
