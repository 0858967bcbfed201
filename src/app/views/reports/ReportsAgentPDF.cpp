/*
 * Builds the PDF an agent asks for and returns it in memory with its title, name and page count.
 * `make` sets one group of writer options, then sends the request down one of four paths: the
 * pack, the analytics, the forecast, or a single financial report that `agentReport` computes
 * first. Each path ends in a list of printed pages, which the shared tail counts and writes as
 * bytes. The page size comes from the same options that the pages were made with.
 */
#include "app/views/reports/ReportsAgentPDF.h"

#include "app/l10n/Tr.h"
#include "app/views/reports/ReportPaper.h"
#include "core/reports/AgingReport.h"
#include "core/reports/BalanceSheetReport.h"
#include "core/reports/CashFlowReport.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/TrialBalanceReport.h"

namespace kelvo::ReportsAgentPDF {

namespace {

// The title an agent is told, by the report's kind: the statements' formal names.
QString agentTitle(ReportKind kind) {
    switch (kind) {
    case ReportKind::profitAndLoss: return tr("Profit and Loss");
    case ReportKind::balanceSheet: return tr("Balance Sheet");
    case ReportKind::cashFlow: return tr("Cash Flow Statement");
    case ReportKind::trialBalance: return tr("Trial Balance");
    case ReportKind::receivablesAging: return tr("Receivables Aging");
    case ReportKind::payablesAging: return tr("Payables Aging");
    case ReportKind::realizedGains: return tr("Realized Gains and Investment Income");
    }
    // Reached only by a value outside the kinds listed above; the title is then empty.
    return {};
}

// The report of a report kind over the request's period, without empty rows; period reports
// in one column against the period before, position reports at the period's end.
Report agentReport(const Workspace& books, const AgentReportRequest& request) {
    // Called only in the branches that report over a period, so a position report never computes
    // period columns it would not use.
    const auto columns = [&] {
        return periodColumns(books, request.from, request.to, ReportLayout::single, ReportComparison::previousPeriod,
                             request.today);
    };
    switch (request.kind) {
    case AgentReport::balanceSheet:
        return balanceSheetReport(books, positionColumns(books, request.to, ReportComparison::previousPeriod), false);
    case AgentReport::cashFlow: return cashFlowReport(books, columns());
    case AgentReport::trialBalance: return trialBalanceReport(books, request.to);
    case AgentReport::aging: return agingReport(books, DocumentKind::invoice, request.to, AgingOptions::standard());
    // Also takes any kind not named above. `make` handles the pack, the analytics and the forecast
    // itself, so those three never arrive here.
    default: return profitAndLossReport(books, columns(), false);
    }
}

} // namespace

AgentPrintedPDF make(const Workspace& books, const AgentReportRequest& request) {
    const ReportContext context{books, request.today};
    ReportWriterOptions options;
    options.branded = true;
    options.commentary = true;
    options.paper = regionalPaper();
    options.landscape = false;
    AgentPrintedPDF made;
    std::vector<PrintedPage> pages;
    switch (request.kind) {
    case AgentReport::monthEndPack:
        made.title = tr("Month-end pack").toStdString();
        // The pack is named by its month and the insights by today's date, while a single report
        // takes the end of its period.
        made.name = made.title + ' ' + ReportCaptions::date(request.month, "yMMMM").toStdString();
        pages = ReportPaper::packPages(context, request.month, defaultPackParts(), options, true);
        break;
    case AgentReport::analytics:
        made.title = tr("Analytics").toStdString();
        made.name = made.title + ' ' + request.today.toString();
        // The twelve months up to the working month, as the analytics screen shows a month chosen.
        pages = ReportPaper::analyticsPages(context, request.month, 12, allAnalyticsSections(), options, 1, 1);
        break;
    case AgentReport::forecast:
        made.title = tr("Cash forecast").toStdString();
        made.name = made.title + ' ' + request.today.toString();
        pages = ReportPaper::forecastPages(context, std::nullopt, options, 1, 1);
        break;
    default: {
        const Report built = agentReport(books, request);
        // The title follows the kind of the report that was built, not the kind requested, so it
        // stays right when `agentReport` falls back to its default.
        made.title = agentTitle(built.kind).toStdString();
        made.name = made.title + ' ' + request.to.toString();
        pages = ReportPaper::reportPages(context, built, options);
        break;
    }
    }
    made.pages = static_cast<int>(pages.size());
    // Must come after the switch, since it writes the pages chosen there.
    made.bytes = ReportPaper::pdfBytes(pages, options.pageWidth(), options.pageHeight());
    return made;
}

} // namespace kelvo::ReportsAgentPDF
