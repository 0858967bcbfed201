/*
 * Translates the options on screen into one ReportRequest and has buildReport run it on the books.
 */
#include "app/views/reports/model/ScreenReport.h"

#include "app/views/reports/model/ReportSettings.h"
#include "core/books/WorkspaceCore.h"
#include "core/reports/ReportBooks.h"
#include "core/reports/ReportComposition.h"

namespace kelvo {

Report buildScreenReport(const Workspace& books, LocalDate today, ReportKind kind, const ReportOptions& options) {
    const int fiscalStart = reportFiscalStartMonth(books);
    const DateRange range = ReportSettings::range(options, today, fiscalStart);
    ReportRequest request;
    // The side comes from the options, not from which aging kind was passed: `bill` gives
    // payables, any other value receivables.
    request.kind = ReportSettings::isAging(kind) ? (options.aging == DocumentKind::bill ? ReportKind::payablesAging
                                                                                        : ReportKind::receivablesAging)
                                                 : kind;
    request.from = range.from;
    request.to = ReportSettings::isPeriod(kind) || kind == ReportKind::realizedGains
                     ? range.to
                     : ReportSettings::asOfDate(options, today, fiscalStart);
    request.layout = ReportSettings::isPeriod(kind) ? options.layout : ReportLayout::single;
    // The same rule as ReportToolbarModel::comparisonInEffect; change both together, or the menu
    // would mark a comparison the report leaves out.
    request.comparison = kind == ReportKind::balanceSheet || options.layout == ReportLayout::single
                             ? options.comparison
                             : ReportComparison::none;
    request.today = today;
    request.basis = options.basis;
    request.showsEmpty = options.showsEmpty;
    request.aging = options.agingView;
    // When buildReport returns nothing, the caller gets a default-constructed Report and no sign
    // of the failure.
    return buildReport(books, request).value_or(Report{});
}

} // namespace kelvo
