// The home screen on large books: 100,000 posted sales and as many paid costs over five years,
// 100 recurring items, twenty targets and a company value rule. The index is built once per
// state of the books and today; each card then reads it: the four tiles (with six months of
// history and the growth figures), the cash chart over twelve months, the month profit, the
// targets and the accounts. The screen's own refresh lays all of it out, the attention rows
// included.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/views/attention/AttentionParts.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/overview/OverviewView.h"
#include "app/views/overview/model/AccountsModel.h"
#include "app/views/overview/model/CashChartModel.h"
#include "app/views/overview/model/FigureTiles.h"
#include "app/views/overview/model/MonthProfitModel.h"
#include "app/views/overview/model/OverviewBooks.h"
#include "app/views/overview/model/TargetsModel.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

const LocalDate today(2026, 3, 10);

const Workspace& largeBooks() {
    static const Workspace books = [] {
        const FixedClock clock(789'000'000.0);
        Workspace made = emptyBooks("Large", CurrencyCode::usd());
        const Account bank = bench::named(made, "Bank account");
        const Account sales = bench::named(made, "Sales");
        const Account expense = made.accounts.back();
        for (int i = 0; i < 100'000; ++i) {
            made.entries.append(bench::makeSale(i, LocalDate(2021, 3, 1), Decimal::fromParts(false, 1000 + i % 997, -2),
                                                bank, sales));
            if (i % 2 == 0)
                made.entries.append(bench::makeSale(i, LocalDate(2021, 3, 1),
                                                    Decimal::fromParts(false, 900 + i % 911, -2), expense, bank));
        }
        for (int i = 0; i < 100; ++i) {
            RecurringItem item;
            item.id = Uuid::random();
            item.name = "Item " + std::to_string(i);
            item.frequency = frequency::Monthly{1 + i % 28};
            item.start = LocalDate(2025, 1, 1);
            item.generatedThrough = today;
            item.amount = Money(Decimal(100 + i), CurrencyCode::usd());
            item.rate = Decimal(1);
            item.debitAccountID = i % 2 == 0 ? bank.id : expense.id;
            item.creditAccountID = i % 2 == 0 ? sales.id : bank.id;
            made.recurring.append(item);
        }
        for (int i = 0; i < 20; ++i) {
            Goal goal;
            goal.id = Uuid::random();
            goal.kind = Goal::Kind::target;
            goal.target = Decimal(1'000'000 + i * 10'000);
            goal.deadline = LocalDate(2027, 1 + i % 12, 1);
            made.goals.append(goal);
        }
        CompanyValuation rule;
        rule.basis = CompanyValuation::Basis::revenueTTM;
        rule.multiple = Decimal(3);
        rule.cashLessOwed = true;
        made.valuation = rule;
        made.setup.isSkipped = true;
        return made;
    }();
    return books;
}

void BM_OverviewIndex(benchmark::State& state) {
    for (auto _ : state) {
        OverviewBooks books(largeBooks(), today);
        benchmark::DoNotOptimize(&books);
    }
    state.counters["entries"] = static_cast<double>(largeBooks().entries.size());
}
BENCHMARK(BM_OverviewIndex)->Unit(benchmark::kMillisecond);

// Every card's figures from one index: what one refresh of the dashboard works out, with the
// chosen figure on the default (0) or on the revenue of twelve months, which reads the growth
// figures (1).
void BM_OverviewCards(benchmark::State& state) {
    const OverviewBooks books(largeBooks(), today);
    const OverviewFigure figure = state.range(0) == 0 ? OverviewFigure::mrr : OverviewFigure::revenueTTM;
    for (auto _ : state) {
        const auto tiles = FigureTiles::tiles(books, figure);
        const auto chart = CashChartModel::chart(books, 12);
        const auto profit = MonthProfitModel::card(books);
        const auto targets = TargetsModel::rows(books);
        const auto accounts = AccountsModel::card(books);
        benchmark::DoNotOptimize(tiles.data());
        benchmark::DoNotOptimize(chart.months.data());
        benchmark::DoNotOptimize(&profit);
        benchmark::DoNotOptimize(targets.data());
        benchmark::DoNotOptimize(&accounts);
    }
}
BENCHMARK(BM_OverviewCards)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The heaviest tile alone: the chosen figure on the growth figures.
void BM_OverviewGrowthTile(benchmark::State& state) {
    const OverviewBooks books(largeBooks(), today);
    const std::vector<MonthFigures> history = monthlyHistory(books.analytics(), 6, today);
    for (auto _ : state) {
        const StatTile tile = FigureTiles::figureTile(books, OverviewFigure::growth, history);
        benchmark::DoNotOptimize(&tile);
    }
}
BENCHMARK(BM_OverviewGrowthTile)->Unit(benchmark::kMillisecond);

// The tiles alone and the cash chart alone.
void BM_OverviewTiles(benchmark::State& state) {
    const OverviewBooks books(largeBooks(), today);
    for (auto _ : state) benchmark::DoNotOptimize(FigureTiles::tiles(books, OverviewFigure::mrr).data());
}
BENCHMARK(BM_OverviewTiles)->Unit(benchmark::kMillisecond);

void BM_OverviewChart(benchmark::State& state) {
    const OverviewBooks books(largeBooks(), today);
    for (auto _ : state) benchmark::DoNotOptimize(CashChartModel::chart(books, 12).months.data());
}
BENCHMARK(BM_OverviewChart)->Unit(benchmark::kMillisecond);

// The screen offscreen: a change of the books (new index) and a whole refresh of its widgets.
void BM_OverviewScreenRefresh(benchmark::State& state) {
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-overview-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(largeBooks(), std::nullopt, std::move(options));
    store.setToday(today);
    ViewContext context;
    context.setContentWidth(1300);
    OverviewView view(store, context, overviewAttentionParts());
    view.resize(1300, 900);
    view.show();
    QApplication::processEvents();
    bool later = false;
    for (auto _ : state) {
        later = !later;
        store.setToday(later ? today.addingDays(1) : today);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OverviewScreenRefresh)->Unit(benchmark::kMillisecond);

// The screen offscreen switching between its wide and narrow layouts: the figures of the books
// are kept, only the layout is done again.
void BM_OverviewScreenRelayout(benchmark::State& state) {
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-overview-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(largeBooks(), std::nullopt, std::move(options));
    store.setToday(today);
    ViewContext context;
    context.setContentWidth(1300);
    OverviewView view(store, context, overviewAttentionParts());
    view.resize(1300, 900);
    view.show();
    QApplication::processEvents();
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        context.setContentWidth(narrow ? 1050 : 1300);
        view.resize(narrow ? 1050 : 1300, 900);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OverviewScreenRelayout)->Unit(benchmark::kMillisecond);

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
