/*
 * Turns a report request into a finished report by handing it to the builder of its kind. Period
 * reports get columns from the range, the layout and the comparison, while the balance sheet gets
 * position columns from the end date alone. The profit and loss and the balance sheet also switch
 * to books of the requested basis.
 */
#include "core/reports/ReportComposition.h"

#include "core/books/CashBasisBooks.h"
#include "core/reports/AgingReport.h"
#include "core/reports/BalanceSheetReport.h"
#include "core/reports/CashFlowReport.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/RealizedGainsReport.h"
#include "core/reports/TrialBalanceReport.h"

namespace kelvo {

std::optional<Report> buildReport(const Workspace& books, const ReportRequest& r) {
    switch (r.kind) {
    case ReportKind::profitAndLoss: {
        const auto columns = periodColumns(books, r.from, r.to, r.layout, r.comparison, r.today);
        // The qualified name is needed because the parameter `books` hides the function. Columns
        // still come from the unconverted books, so both bases share the same periods.
        Report report = profitAndLossReport(kelvo::books(books, r.basis), columns, r.showsEmpty);
        report.basis = r.basis;
        return report;
    }
    case ReportKind::balanceSheet: {
        const auto columns = positionColumns(books, r.to, r.comparison);
        Report report = balanceSheetReport(kelvo::books(books, r.basis), columns, r.showsEmpty);
        report.basis = r.basis;
        return report;
    }
    case ReportKind::cashFlow:
        return cashFlowReport(books, periodColumns(books, r.from, r.to, r.layout, r.comparison, r.today));
    case ReportKind::trialBalance: return trialBalanceReport(books, r.to);
    case ReportKind::receivablesAging: return agingReport(books, DocumentKind::invoice, r.to, r.aging);
    case ReportKind::payablesAging: return agingReport(books, DocumentKind::bill, r.to, r.aging);
    case ReportKind::realizedGains: return realizedGainsReport(books, r.from, r.to);
    }
    // Reached only when `kind` holds a value without a case above.
    return std::nullopt;
}

} // namespace kelvo
