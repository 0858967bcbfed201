// The recurring screens on books of 100,000 posted entries and 300 recurring items, 20,000 of
// the entries made by those items: the facts of every item for one books state and day (the
// one walk the page makes per books state), the page's list, figures and rows for a keystroke
// of the search, one item's panel, the due-runs sheet, and the page refreshing after one edit.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>

#include "BenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/recurring/RecurringView.h"
#include "app/views/recurring/model/DuePreviewModel.h"
#include "app/views/recurring/model/RecurringPage.h"
#include "app/views/recurring/model/RecurringPanelModel.h"
#include "app/views/recurring/model/RecurringRowView.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

constexpr int entryCount = 100'000;
constexpr int itemCount = 300;
// Must not exceed `entryCount`, since the first so many entries are rewritten in place.
constexpr int madeEntries = 20'000;
const LocalDate today(2026, 6, 30);

const Workspace& largeBooks() {
    static const Workspace books = [] {
        std::mt19937 random(7);
        Workspace made = emptyBooks("Large", CurrencyCode::usd());
        // Sixty accounts cover the indexes used below: 0 for the bank and 10 to 49 for the items'
        // debit side, so no item has the bank on both sides.
        made.accounts = bench::makeChart(60);
        Account bank = made.accounts[0];
        bank.isBank = true;
        made.accounts.replace(0, bank);
        made.entries = bench::makeSales(entryCount, made.accounts, random);
        std::vector<RecurringItem> items;
        for (int i = 0; i < itemCount; ++i) {
            RecurringItem item;
            item.id = Uuid::random();
            item.name = "Item " + std::to_string(i);
            // A hundred weekly and two hundred monthly items. Both branches are wrapped in
            // `Frequency` because the conditional operator needs one common type.
            item.frequency = i % 3 == 0 ? Frequency(frequency::Weekly{2 + i % 5}) : Frequency(frequency::Monthly{1 + i % 28});
            item.start = LocalDate(2020, 1, 1);
            item.amount = Money(Decimal(100 + i), CurrencyCode::usd());
            item.rate = Decimal(1);
            item.debitAccountID = made.accounts[static_cast<std::size_t>(10 + i % 40)].id;
            item.creditAccountID = bank.id;
            // Even items are generated up to `today`, odd ones only to 1 June, which leaves the
            // odd ones June runs to propose.
            item.generatedThrough = LocalDate(2026, 6, i % 2 == 0 ? 30 : 1);
            // Eighteen items are paused and 28 ended before `today`; items 0 and 187 are both.
            item.isPaused = i % 17 == 0;
            if (i % 11 == 0) item.end = LocalDate(2025, 12, 31);
            // This second list keeps the ids at hand for the loop that links entries to items.
            items.push_back(item);
            made.recurring.append(item);
        }
        // Hands the first 20,000 entries to the items in turn: items 0 to 199 get 67 each, the
        // others 66. Each entry is copied, changed and put back in its place.
        for (std::size_t i = 0; i < static_cast<std::size_t>(madeEntries); ++i) {
            JournalEntry entry = made.entries[i];
            entry.source = EntrySource::recurring(items[i % items.size()].id);
            // 400 drafts. As 300 is a multiple of 50, they gather on six items (0, 50, 100, 150,
            // 200 and 250), with 66 or 67 each.
            if (i % 50 == 0) entry.status = EntryStatus::draft;
            made.entries.replace(i, entry);
        }
        return made;
    }();
    return books;
}

// Each turn builds the facts of all items anew and drops them; the cases below build them once,
// before their loops.
void BM_RecurringFacts(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RecurringBasis(largeBooks(), today));
}
BENCHMARK(BM_RecurringFacts)->Unit(benchmark::kMillisecond);

// The basis stays outside the loop because a keystroke changes the search, not the books.
void BM_PageForAKeystroke(benchmark::State& state) {
    const RecurringBasis basis(largeBooks(), today);
    RecurringPageState page;
    // Leaving case aside, this text occurs in "Item 1", "Item 10" to "Item 19" and "Item 100" to
    // "Item 199": 111 of the 300 names.
    page.query = "item 1";
    for (auto _ : state) {
        // The search comes first, then the tab; the groups and figures are both made from the
        // items that remain.
        const RecurringPage::Items items = RecurringPage::inTab(RecurringPage::filtered(basis, page), page.tab);
        const auto groups = RecurringPage::groups(basis, items);
        benchmark::DoNotOptimize(RecurringPage::stats(basis, page, items));
        // The groups hold pointers to facts, so `basis` must stay alive while they are read. A row
        // is made for every item found, not just those that would fit a window.
        for (const RecurringPage::Group& group : groups)
            for (const RecurringFacts* facts : group.items) benchmark::DoNotOptimize(RecurringRows::row(basis, *facts, 1000));
    }
}
BENCHMARK(BM_PageForAKeystroke)->Unit(benchmark::kMillisecond);

// `facts` refers into `basis`, which therefore has to outlive the loop. The order handed to the
// panel holds this one item alone.
void BM_OneItemsPanel(benchmark::State& state) {
    const RecurringBasis basis(largeBooks(), today);
    const RecurringFacts& facts = basis.items()[4];
    const std::vector<Uuid> order = {facts.item->id};
    for (auto _ : state) benchmark::DoNotOptimize(RecurringPanelModel::panel(basis, facts, order));
}
BENCHMARK(BM_OneItemsPanel)->Unit(benchmark::kMicrosecond);

// Only the preview is timed; it draws on the items whose generated date lies before `today`.
void BM_DueRunsSheet(benchmark::State& state) {
    const RecurringBasis basis(largeBooks(), today);
    for (auto _ : state) benchmark::DoNotOptimize(DuePreviewModel::preview(basis, {}));
}
BENCHMARK(BM_DueRunsSheet)->Unit(benchmark::kMillisecond);

// The locals are destroyed in reverse order, so the page goes before the context and store it
// uses, and the store before the preferences it points to.
void BM_PageRefreshAfterOneEdit(benchmark::State& state) {
    Theme::setSnapshot(true);
    Preferences preferences("/tmp/kelvo-recurring-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(largeBooks(), std::nullopt, std::move(options));
    store.setToday(today);
    store.setScreen(Screen::recurring);
    ViewContext context;
    context.setSnapshot(true);
    RecurringView page(store, context, store.workspace().recurring[4].id);
    page.resize(1400, 900);
    page.show();
    // Finishes the first drawing before the loop, so that the turns time refreshes alone.
    QApplication::processEvents();
    int round = 0;
    for (auto _ : state) {
        // A new name each turn, so that every update really changes the books.
        const std::string name = "Edited " + std::to_string(++round);
        store.update([&](Workspace& books) {
            // The item is copied, renamed and put back whole. It is item 7, while the page was
            // opened with the id of item 4.
            RecurringItem item = books.recurring[7];
            item.name = name;
            books.recurring.replace(7, item);
        });
        // Runs the work that the update left waiting in the event queue, so that it counts towards
        // the same turn.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PageRefreshAfterOneEdit)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    // Has to come before the application object, which reads it when made. That object takes out
    // the arguments meant for Qt, and the benchmark library then reads those that are left.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
