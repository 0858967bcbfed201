#pragma once

#include <unordered_set>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/reports/Report.h"
#include "core/reports/ReportInputs.h"

namespace kelvo {

/// The balance sheet over position columns (only each column's date and availability are
/// read): assets, liabilities and equity by account, the earnings of earlier years and the net
/// income of the fiscal year to date as computed equity rows, the check that assets equal
/// liabilities plus equity and, for books with holdings, the check of the investment accounts.
[[nodiscard]] Report balanceSheetReport(const Workspace& books, const std::vector<ReportColumn>& columns,
                                        bool showsEmpty);

/// Asset accounts whose code does not sort before "15" and whose all-time balance is a credit.
[[nodiscard]] std::unordered_set<Uuid> contraAssets(const ReportInputs& inputs);

/// The difference of largest magnitude among `left[i] - right[i]` (missing read as 0), the
/// earliest on a tie; 0 without columns.
[[nodiscard]] Decimal largestDifference(const ReportValues& left, const ReportValues& right);

} // namespace kelvo
