// The Reconciliation page over books of 100,000 posted entries whose checking account carries
// 20,000 lines in the statement in progress: the page opened offscreen on that session, and
// one tick of a line as a click makes it, through the store, redrawn.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "BenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/reconciliation/ReconciliationView.h"
#include "app/views/reconciliation/StatementList.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

constexpr int entryCount = 100'000;
// Must divide `entryCount` evenly: the quotient, 5, is the step between bank entries in
// `largeBooks`.
constexpr int bankLines = 20'000;
const LocalDate today(2026, 12, 31);

// The books together with the statement in progress; the same session is also stored in the books'
// own list.
struct Books {
    Workspace books;
    Reconciliation session;
};

// Every fifth entry moves the checking account against sales; the others move two other
// accounts. The statement in progress covers them all, half of its lines ticked.
const Books& largeBooks() {
    static const Books made = [] {
        Books result;
        Workspace& books = result.books;
        books = emptyBooks("Large", CurrencyCode::usd());
        books.accounts = bench::makeChart(40);
        // The accounts are copies. The changed bank account must be put back with `replace`, or
        // the books would keep the old one; its id stays the same, so entries made from the copy
        // still match.
        Account bank = books.accounts[0];
        bank.isBank = true;
        bank.currencies = {CurrencyCode::usd()};
        books.accounts.replace(0, bank);
        const Account sales = books.accounts[3];
        const Account rent = books.accounts[4];
        const Account other = books.accounts[5];
        std::mt19937 random(5);
        std::uniform_int_distribution<int> cents(1, 1'000'000);
        const LocalDate start(2024, 1, 1);
        for (int i = 0; i < entryCount; ++i) {
            const Decimal amount = Decimal::fromParts(false, static_cast<unsigned>(cents(random)), -2);
            const bool onBank = i % (entryCount / bankLines) == 0;
            JournalEntry entry = bench::makeSale(i, start, amount, onBank ? bank : rent, onBank ? sales : other);
            // Multiplied before dividing, since i / entryCount would be 0 throughout; the largest
            // product, 99,999,000, still fits an int. This spreads 100 entries a day over 1,000
            // days, up to 2026-09-26, before the statement date.
            entry.date = start.addingDays(i * 1000 / entryCount);
            books.entries.append(std::move(entry));
        }
        result.session.id = Uuid::random();
        result.session.accountID = bank.id;
        result.session.currency = CurrencyCode::usd();
        result.session.statementDate = LocalDate(2026, 11, 30);
        // Worked out after all entries are in and before any line is ticked, to learn which lines
        // the statement lists. The loop then ticks the first, third, fifth and so on.
        const ReconciliationStatus status = reconciliationStatus(books, result.session);
        for (std::size_t i = 0; i < status.items.size(); i += 2) result.session.clearedLineIDs.insert(status.items[i].line.id);
        result.session.statementBalance = Decimal(1);
        // Stored last, because the list takes a copy: ticks or a balance set later would be
        // missing from the books.
        books.reconciliations = {result.session};
        return result;
    }();
    return made;
}

// The order of the members matters. They are destroyed from last to first, so the page goes before
// the context and store it was given, and the store before the preferences it points to.
struct Page {
    Preferences preferences{std::filesystem::temp_directory_path() / "kelvo-reconciliation-bench-preferences.json"};
    std::unique_ptr<AppStore> store;
    ViewContext context;
    std::unique_ptr<ReconciliationView> page;
    Page() {
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        store = std::make_unique<AppStore>(largeBooks().books, std::nullopt, options);
        store->setToday(today);
        store->setScreen(Screen::reconciliation);
        context.setContentWidth(1200);
    }
    // Kept apart from the constructor so that a case can time the page without the store. Showing
    // a widget only queues work; processing the events carries out the pending layout and drawing
    // within the call.
    void open() {
        page = std::make_unique<ReconciliationView>(*store, context);
        page->resize(1200, 900);
        page->show();
        QApplication::processEvents();
    }
};

void BM_ReconciliationSessionOpens(benchmark::State& state) {
    Theme::setSnapshot(true);
    for (auto _ : state) {
        // Making the store, and on the first turn the books, is left out of the time, as is
        // tearing the page down. The timer must run again at the end of the turn, as the loop
        // expects.
        state.PauseTiming();
        auto page = std::make_unique<Page>();
        state.ResumeTiming();
        page->open();
        state.counters["rows"] = page->page->list()->rows().rowCount();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReconciliationSessionOpens)->Unit(benchmark::kMillisecond);

// One page serves all turns, so the ticks are real changes that build on each other.
void BM_ReconciliationOneTick(benchmark::State& state) {
    Theme::setSnapshot(true);
    Page page;
    page.open();
    StatementListView* list = page.page->list();
    int row = 1;
    for (auto _ : state) {
        // A row that holds no line gives no id and is passed over.
        const std::optional<Uuid> line = list->lineAt(row);
        if (line) list->onToggle(*line);
        QApplication::processEvents();
        // Goes through rows 1 to 200 and back to 1 (200 % 200 + 1), so a second round unticks what
        // the first ticked, and the reverse.
        row = row % 200 + 1;
    }
}
BENCHMARK(BM_ReconciliationOneTick)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is made, so the variable must be set
    // before it. The object must also exist before the first widget and outlive the benchmarks,
    // which is why this program has its own main.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
