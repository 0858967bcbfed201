// The report section of the extras: analytics a month back, the reconciliation an agent
// prepared, the taxes page, report screens with the analysis panel and other options, the
// export dialogs, printed report, insight and month-end pack pages, the general ledger and two
// accounts of the chart.

#include "app/snapshot/extras/ExtrasShots.h"

#include "app/snapshot/SnapshotStore.h"
#include "app/store/AnalyticsParts.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/ChartState.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/ReconciliationState.h"
#include "app/store/state/ReportsState.h"
#include "app/store/state/TaxesState.h"
#include "app/views/analytics/AnalyticsView.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/ReportPaper.h"
#include "core/books/WorkspaceCore.h"
#include "core/tax/TaxReturn.h"

namespace kelvo::Snapshot::Extras {

namespace {

// Hands the view the same two functions that reportShots uses to set options, so both work on one
// set of options in the store.
AnalyticsParts analyticsParts() {
    AnalyticsParts parts;
    parts.reportOptions = &ReportOptionsStore::options;
    parts.setReportOptions = &ReportOptionsStore::setOptions;
    return parts;
}

// The options of a report screen of the extras: codes shown, full amounts, accrual basis.
ReportOptions optionsOf(DatePreset preset, ReportLayout layout, DocumentKind aging) {
    ReportOptions options;
    options.preset = preset;
    options.asOf = AsOfPreset::today;
    options.layout = layout;
    // Picks the documents an aging report covers, invoices or bills. The parameter has no default,
    // so the profit and loss call passes a value too.
    options.aging = aging;
    options.amounts = ReportScale::full;
    options.basis = ReportBasis::accrual;
    options.showsEmpty = false;
    options.showsCodes = true;
    options.agingView = AgingOptions::standard();
    return options;
}

// Clears the options of all reports at once, not just the one last shown, so the next picture
// starts without them.
void forgetReportOptions(AppStore& store) {
    store.editState<ReportsState>([](ReportsState& state) { state.reportOptions.clear(); });
}

// Writes to the store only when the value differs, so a repeated call causes no edit.
void setAnalysisOpen(AppStore& store, bool open) {
    if (store.state<ReportsState>().isAnalysisOpen != open)
        store.editState<ReportsState>([open](ReportsState& state) { state.isAnalysisOpen = open; });
}

ReportWriterOptions letterPrint() {
    ReportWriterOptions options;
    options.branded = true;
    options.commentary = true;
    options.paper = PaperSize::letter;
    options.amounts = ReportScale::full;
    options.landscape = false;
    return options;
}

// 612 by 792 points is US letter upright, 8.5 × 72 by 11 × 72. It has to match the paper and the
// landscape setting in letterPrint: change one and the other must follow.
void printedPage(const PrintedPage& page, const fs::path& file) {
    pageShot(
        QSizeF(612, 792), [&page](QPainter& painter) { ReportPaper::paint(painter, page); }, file);
}

// The callback copies `target` but refers to the store, which belongs to the run and not to this
// function. `pack` opens the same sheet for the month-end pack.
void exportShot(const Run& run, const std::string& name, ExportTarget target, bool pack) {
    AppStore& store = run.store;
    run.sheet(name, [&store, target, pack](ViewContext&) -> QWidget* {
        return new ExportSheet(store, target, ExportParts{}, {}, pack);
    });
}

// Replaces the whole TaxesState before the screen opens, so a return selected for one tab does not
// stay selected on the next.
void taxesPage(AppStore& store, std::string tab, std::optional<std::string> selected) {
    TaxesState state;
    state.tab = std::move(tab);
    state.selected = std::move(selected);
    store.setState(std::move(state));
    store.setScreen(Screen::taxes);
}

} // namespace

// Opens run.agentBooks, which liveDetails fills, so that function has to run first. Report
// options, the analysis panel, the current day and the ledger account are each put back after use,
// because all the pictures on run.store share them.
void reportShots(Run& run) {
    AppStore& store = run.store;
    const Workspace& start = run.start;

    store.setScreen(run.savedScreen);
    store.setScreen(Screen::analytics);
    run.screen("analytics-last-month", Screen::analytics,
               [](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
                   // The -1 moves the analytics one month back.
                   return new AnalyticsView(books, context, analyticsParts(), -1);
               });

    {
        // The namespace is spelled out because the local variable `store` hides the function of
        // that name. The block ends this second store as soon as its picture is taken.
        const std::unique_ptr<AppStore> agent = Snapshot::store(run.agentBooks);
        agent->setState(ReconciliationState{});
        agent->setScreen(Screen::reconciliation);
        windowShot(*agent, run.file("reconciliation-agent"));
    }

    const std::vector<TaxReturn> returns = taxReturns(start, store.today());
    std::optional<std::string> unfiled;
    // Points into `returns`, which is const and lives to the end of the function, so the pointer
    // still holds when the payment sheet is opened.
    const TaxReturn* withholding = nullptr;
    for (const TaxReturn& taxReturn : returns) {
        // Both searches keep the first match. The one for 2100 wants a return without a filing,
        // while the one for 2150 takes a return whether filed or not.
        if (!unfiled && taxReturn.account.code == "2100" && !taxReturn.filing) unfiled = taxReturn.id();
        if (!withholding && taxReturn.account.code == "2150") withholding = &taxReturn;
    }
    taxesPage(store, "Summary", unfiled);
    run.screen("tax-return");
    taxesPage(store, "History", std::nullopt);
    run.screen("tax-history");
    taxesPage(store, "Tax codes", std::nullopt);
    run.screen("tax-codes");
    if (withholding) run.sheet("tax-payment", sheets::TaxPayment{withholding->account.id, withholding->period.start});

    store.setScreen(Screen::profitAndLoss);
    // Opened once for both reports and closed after the second, or the panel would show in the
    // report screens that follow.
    setAnalysisOpen(store, true);
    run.screen("report-analysis");
    store.setScreen(Screen::balanceSheet);
    run.screen("report-analysis-empty");
    setAnalysisOpen(store, false);
    store.setScreen(Screen::profitAndLoss);
    ReportOptionsStore::setOptions(store,
                                   optionsOf(DatePreset::yearToDate, ReportLayout::byMonth, DocumentKind::invoice),
                                   ReportKind::profitAndLoss);
    run.screen("report-by-month");
    forgetReportOptions(store);
    store.setScreen(Screen::aging);
    // Payables have no report kind of their own here: the options are stored under
    // receivablesAging, and the bill kind inside them turns the report to payables.
    ReportOptionsStore::setOptions(store, optionsOf(DatePreset::thisMonth, ReportLayout::single, DocumentKind::bill),
                                   ReportKind::receivablesAging);
    run.screen("aging-payables");
    forgetReportOptions(store);

    ExportTarget report;
    report.report = ReportKind::profitAndLoss;
    exportShot(run, "export-report", report, false);
    exportShot(run, "export-pack", report, true);

    // Taken after forgetReportOptions, so the layout by month set for the screen above is no
    // longer in the store when the printed report is made.
    const ReportContext context = ReportOptionsStore::context(store);
    const ReportWriterOptions print = letterPrint();
    const std::vector<PrintedPage> reportPages =
        ReportPaper::reportPages(context, ReportOptionsStore::report(store, ReportKind::profitAndLoss), print);
    for (std::size_t i = 0; i < reportPages.size(); ++i)
        printedPage(reportPages[i], run.file("report-pdf-" + std::to_string(i + 1)));
    const std::vector<PrintedPage> analytics =
        ReportPaper::analyticsPages(context, std::nullopt, 12, allAnalyticsSections(), print, 1, 1);
    if (!analytics.empty()) printedPage(analytics.front(), run.file("analytics-pdf"));
    // Without scenarios this is empty, and scenario-pdf then comes from the same arguments as
    // forecast-pdf.
    const std::optional<Uuid> scenario =
        start.scenarios.empty() ? std::nullopt : std::optional<Uuid>(start.scenarios.front().id);
    for (const auto& [name, shown] : {std::pair{"forecast-pdf", std::optional<Uuid>()}, std::pair{"scenario-pdf", scenario}}) {
        const std::vector<PrintedPage> forecast = ReportPaper::forecastPages(context, shown, print, 1, 1);
        // The first page keeps its name; a list that runs on numbers the pages after it.
        for (std::size_t i = 0; i < forecast.size(); ++i)
            printedPage(forecast[i], run.file(i == 0 ? std::string(name) : name + std::string("-") + std::to_string(i + 1)));
    }

    ExportTarget insight;
    insight.kind = ExportTarget::Kind::insight;
    insight.insight = "Analytics";
    {
        // The insight sheet is shown as of the last day of 2026. The day is put back straight
        // after, since the store is used again below.
        const LocalDate today = store.today();
        store.setToday(LocalDate(2026, 12, 31));
        exportShot(run, "export-insight", insight, false);
        store.setToday(today);
    }

    // The date is the first day of the month that the pack covers, October 2026.
    const std::vector<PrintedPage> pack =
        ReportPaper::packPages(context, LocalDate(2026, 10, 1), defaultPackParts(), print, true);
    for (std::size_t i = 0; i < pack.size(); ++i) printedPage(pack[i], run.file("pack-pdf-" + std::to_string(i + 1)));

    store.setScreen(Screen::generalLedger);
    run.screen("ledger-all");
    // Edits the one field and leaves the rest of LedgerState alone. The id is reset after the
    // picture, which returns the ledger to showing all accounts.
    store.editState<LedgerState>(
        [&start](LedgerState& state) { state.ledgerAccountID = idOf(accountWithCode(start, "1010")); });
    run.screen("ledger-account");
    store.editState<LedgerState>([](LedgerState& state) { state.ledgerAccountID.reset(); });

    for (const auto& [name, code] : {std::pair{"account-receivable", "1200"}, std::pair{"account-detail", "1020"}}) {
        // A new state for each account, so the second picture keeps nothing from the first but the
        // screen.
        ChartState chart;
        chart.selectedID = idOf(accountWithCode(start, code));
        store.setState(std::move(chart));
        store.setScreen(Screen::chartOfAccounts);
        run.screen(name);
    }
}

} // namespace kelvo::Snapshot::Extras
