// The report screens on books of 100,000 posted entries over 60 accounts: the profit and loss
// by month for the year (the report, its fit, the row views), the balance sheet's row views,
// the ledger panel of one account, the profit and loss page refreshing after one edit, a key
// typed in the export sheet's password field, the printed analytics page's figures, and a
// ledger of 20,000 lines laid out on paper.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>

#include "BenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ReportPaper.h"
#include "app/views/reports/ReportScreen.h"
#include "app/views/reports/ReportTable.h"
#include "app/views/reports/model/AnalyticsPrint.h"
#include "app/views/reports/model/ReportDrill.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/model/ReportRowViews.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

constexpr int entryCount = 100'000;
const LocalDate today(2026, 6, 30);

const Workspace& largeBooks() {
    static const Workspace books = [] {
        std::mt19937 random(7);
        Workspace made = emptyBooks("Large", CurrencyCode::usd());
        made.accounts = bench::makeChart(60);
        made.entries = bench::makeSales(entryCount, made.accounts, random);
        return made;
    }();
    return books;
}

ReportOptions byMonth() {
    ReportOptions options;
    options.preset = DatePreset::thisYear;
    options.layout = ReportLayout::byMonth;
    return options;
}

void BM_ProfitAndLossByMonthRows(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const ReportContext context{books, today};
    for (auto _ : state) {
        const Report report = buildScreenReport(books, today, ReportKind::profitAndLoss, byMonth());
        const ReportTableFit fit = ReportTableFit::make(report, ReportScale::full,
                                                        ReportCaptions::columnTitles(context, report), 1400, 0,
                                                        ReportFontMeasurer());
        benchmark::DoNotOptimize(ReportRowViews::rows(context, report, fit, {}, true, std::nullopt));
    }
}
BENCHMARK(BM_ProfitAndLossByMonthRows)->Unit(benchmark::kMillisecond);

void BM_BalanceSheetRows(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const ReportContext context{books, today};
    for (auto _ : state) {
        const Report report = buildScreenReport(books, today, ReportKind::balanceSheet, ReportOptions{});
        const ReportTableFit fit = ReportTableFit::make(report, ReportScale::full,
                                                        ReportCaptions::columnTitles(context, report), 960, 0,
                                                        ReportFontMeasurer());
        benchmark::DoNotOptimize(ReportRowViews::rows(context, report, fit, {}, true, std::nullopt));
    }
}
BENCHMARK(BM_BalanceSheetRows)->Unit(benchmark::kMillisecond);

void BM_LedgerPanelOfOneAccount(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const ReportContext context{books, today};
    const Report report = buildScreenReport(books, today, ReportKind::profitAndLoss, byMonth());
    const Account& account = books.accounts[10];
    for (auto _ : state) benchmark::DoNotOptimize(ReportDrill::make(context, account, report, report.columns.back()));
}
BENCHMARK(BM_LedgerPanelOfOneAccount)->Unit(benchmark::kMillisecond);

void BM_PageRefreshAfterOneEdit(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvo-report-bench";
    std::filesystem::create_directories(folder);
    Preferences preferences(folder / "preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(largeBooks(), std::nullopt, std::move(options));
    store.setToday(today);
    store.setScreen(Screen::profitAndLoss);
    ReportOptionsStore::setOptions(store, byMonth(), ReportKind::profitAndLoss);
    ViewContext context;
    context.setSnapshot(true);
    ReportScreen page(store, context, ReportKind::profitAndLoss);
    page.resize(1400, 900);
    page.show();
    QApplication::processEvents();
    int round = 0;
    for (auto _ : state) {
        const std::string name = "Edited " + std::to_string(++round);
        store.update([&](Workspace& books) {
            Account account = books.accounts[12];
            account.name = name;
            books.accounts.replace(12, account);
        });
        QApplication::processEvents();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PageRefreshAfterOneEdit)->Unit(benchmark::kMillisecond);

// One key typed in the password field of the profit and loss's export sheet: the sheet's pages
// were laid out when it opened, a key changes nothing of them.
void BM_ExportSheetPasswordKey(benchmark::State& state) {
    AppStoreOptions options;
    options.snapshotRun = true;
    AppStore store(largeBooks(), std::nullopt, std::move(options));
    store.setToday(today);
    ExportTarget target;
    target.report = ReportKind::profitAndLoss;
    ExportSheet sheet(store, target, ExportParts{}, {});
    ExportChoices choices = sheet.choices();
    choices.pdf = true;
    choices.protect = true;
    sheet.setChoices(choices);
    int round = 0;
    for (auto _ : state) {
        choices.password = "cedar-" + std::to_string(++round);
        sheet.setChoices(choices);
    }
}
BENCHMARK(BM_ExportSheetPasswordKey)->Unit(benchmark::kMicrosecond);

// The printed analytics page's figures for twelve months, the operating cost list included.
void BM_AnalyticsPrintedPage(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const AnalyticsPeriod period = AnalyticsPeriod::of(books, today, std::nullopt, 12);
    for (auto _ : state) benchmark::DoNotOptimize(AnalyticsPrint::page(books, period, allAnalyticsSections()));
}
BENCHMARK(BM_AnalyticsPrintedPage)->Unit(benchmark::kMillisecond);

// The general ledger of a year of a busy bank account on paper, its pages laid out (not drawn):
// 20,000 lines beside nine-figure balances, a third of their descriptions too long for one line.
void BM_LedgerPaperPages(benchmark::State& state) {
    const ReportContext context{largeBooks(), today};
    std::vector<LedgerPaper::Line> lines{
        {"Account", "Date", "Entry", "Description", "Contact", "Offset account", "Debit", "Credit", "Balance"}};
    for (int i = 0; i < 20'000; ++i)
        lines.push_back({"1010 · Operating account", "2026-06-01", "JE-" + std::to_string(10'000 + i),
                         i % 3 ? "Card payout" : "Card payout of the day's sales at the shop, less the processor's fees",
                         "Orbit Health", "4100 · Sales", "1234.56", "0.00", std::to_string(123'456'789 + i) + ".98"});
    ReportWriterOptions options;
    options.landscape = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportPaper::ledgerPages(context, lines, QStringLiteral("1010 · Operating account"),
                                                          LocalDate(2026, 1, 1), today, options));
}
BENCHMARK(BM_LedgerPaperPages)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
