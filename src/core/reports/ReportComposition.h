#pragma once

#include <optional>

#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/CashBasis.h"
#include "core/reports/AgingOptions.h"
#include "core/reports/Report.h"

namespace kelvo {

/// What a screen, a printed report or an agent tool asks for: one report kind with its range
/// or date and its view options.
struct ReportRequest {
    ReportKind kind = ReportKind::profitAndLoss;
    /// First day of a period report; not read for position and aging reports.
    LocalDate from;
    /// Last day of a period report, or the date of a position or aging report.
    LocalDate to;
    ReportLayout layout = ReportLayout::single;
    ReportComparison comparison = ReportComparison::none;
    /// Shortens the comparison of a running period.
    std::optional<LocalDate> today;
    /// Read by the profit and loss and the balance sheet only.
    ReportBasis basis = ReportBasis::accrual;
    bool showsEmpty = false;
    /// Read by the aging reports only.
    AgingOptions aging;
};

/// The report of `request` on `books`, composed the one way every caller shares: the columns
/// on the books as they are; the profit and loss and the balance sheet built on the books of
/// the requested basis and then marked with it; the cash flow and the trial balance on the
/// books as they are. None for realized gains, which the investments engine builds.
[[nodiscard]] std::optional<Report> buildReport(const Workspace& books, const ReportRequest& request);

} // namespace kelvo
