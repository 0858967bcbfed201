// The chart of accounts on books of 100,000 posted entries and 60 accounts: the "All" tree from
// fresh books (the balances, summary and used accounts worked out once), then from the kept
// basis without and with a search (what a keystroke costs), the labels of a rebuild (roles,
// control gaps, each account's entries), and the account panel of a bank account with 20,000
// lines, built from those labels as the page builds it; then a keystroke in the search of the
// page with that panel open.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "BenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/ChartState.h"
#include "app/views/chart/AccountPanel.h"
#include "app/views/chart/ChartOfAccountsView.h"
#include "app/views/chart/model/AccountPanelModel.h"
#include "app/views/chart/model/ChartRows.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/WorkspaceFile.h"
#include "core/chart/ChartOfAccounts.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

constexpr int entryCount = 100'000;
constexpr int bankLines = 20'000;
const LocalDate asOf(2026, 6, 30);

// 100,000 sales over 60 accounts; the first 20,000 of them also move money through one bank
// account, so it carries 20,000 lines.
const Workspace& largeBooks() {
    static const Workspace books = bench::salesThroughABank(entryCount, bankLines);
    return books;
}

void BM_AllTreeFreshBooks(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        const ChartBasis basis = chartBasis(books, asOf);
        benchmark::DoNotOptimize(chartTree(books, ChartFilter{}, basis));
    }
}
BENCHMARK(BM_AllTreeFreshBooks)->Unit(benchmark::kMillisecond);

void BM_AllTreeKeptBasis(benchmark::State& state, const char* query) {
    const Workspace& books = largeBooks();
    const ChartBasis basis = chartBasis(books, asOf);
    ChartFilter filter;
    filter.query = query;
    for (auto _ : state) benchmark::DoNotOptimize(chartTree(books, filter, basis));
}
BENCHMARK_CAPTURE(BM_AllTreeKeptBasis, no_search, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AllTreeKeptBasis, search, "acc")->Unit(benchmark::kMicrosecond);

void BM_RowLabels(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) benchmark::DoNotOptimize(ChartRows::labels(books, asOf));
}
BENCHMARK(BM_RowLabels)->Unit(benchmark::kMillisecond);

void BM_BankPanelFigures(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const ChartRows::Labels labels = ChartRows::labels(books, asOf);
    const Account& bank = books.accounts[0];
    const auto entries = labels.entriesOf(bank.id);
    for (auto _ : state) {
        const AccountPanelModel::Activity activity = AccountPanelModel::activity(books, entries, asOf);
        benchmark::DoNotOptimize(AccountPanelModel::status(books, bank, activity, asOf, std::nullopt));
    }
}
BENCHMARK(BM_BankPanelFigures)->Unit(benchmark::kMicrosecond);

// A store over the large books, as a snapshot run makes it: preferences of its own, nothing saved.
struct BenchStore {
    BenchStore() {
        Theme::setSnapshot(true);
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        store = std::make_unique<AppStore>(largeBooks(), std::nullopt, std::move(options));
    }
    Preferences preferences{std::filesystem::temp_directory_path() / "kelvo-chart-bench-preferences.json"};
    std::unique_ptr<AppStore> store;
};

void BM_BankPanelWidget(benchmark::State& state) {
    BenchStore bench;
    AppStore& store = *bench.store;
    ViewContext context;
    const ChartRows::Labels labels = ChartRows::labels(store.workspace(), asOf);
    const ChartBasis basis = chartBasis(store.workspace(), asOf);
    const Account& bank = store.workspace().accounts[0];
    AccountPanel panel(store, context);
    panel.resize(400, 900);
    std::uint64_t generation = 0;
    for (auto _ : state) {
        // A new generation: the panel builds its content again, as after an edit of the books.
        panel.setProps({bank, asOf, basis.balances.at(bank.id), {}, false, false, &labels, ++generation});
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BankPanelWidget)->Unit(benchmark::kMillisecond);

// A keystroke in the search field of the page with the bank's panel open: the tree again from
// the kept basis, the list's rows, and the panel told only the new order.
void BM_SearchKeystrokeWithPanel(benchmark::State& state) {
    BenchStore bench;
    AppStore& store = *bench.store;
    store.setScreen(Screen::chartOfAccounts);
    ViewContext context;
    context.setContentWidth(1200);
    const Uuid bank = store.workspace().accounts[0].id;
    ChartOfAccountsView page(store, context);
    page.resize(1200, 900);
    store.editState<ChartState>([&](ChartState& chart) {
        chart.selectedID = bank;
        chart.asOf = asOf;
    });
    QApplication::processEvents();
    int typed = 0;
    for (auto _ : state) {
        store.editState<ChartState>([&](ChartState& chart) { chart.query = (++typed % 2) ? "acc" : "ac"; });
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SearchKeystrokeWithPanel)->Unit(benchmark::kMillisecond);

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
