// The Banking screens on books of 100,000 posted entries and 30 money accounts (five of them
// also holding Singapore dollars): the journal's lines by account built once, every figure the
// page shows from it, and the page itself opened offscreen. Then a statement of 20,000 rows read
// from its file to the review step, and the review list scrolled a page at a time.
#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "BenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/BankingState.h"
#include "app/views/banking/BankingView.h"
#include "app/views/banking/ImportReviewList.h"
#include "app/views/banking/model/AccountRows.h"
#include "app/views/banking/model/BankingPage.h"
#include "app/views/banking/model/BankingStripModel.h"
#include "app/views/banking/model/ForeignActivity.h"
#include "app/views/banking/model/ImportReview.h"
#include "app/views/banking/model/ImportSheetModel.h"
#include "app/views/banking/model/StatementLoad.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/import/ImportCandidates.h"
#include "core/import/StatementColumns.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

// Measures the Banking code in layers, from the bare line index through the page's figures to the
// widgets, and then follows a statement from file to review list. `largeBooks` and `statementFile`
// each do their work once and keep the result for the run. The benchmarks that need a cold index
// take a `freshCopy` in every iteration with the timer paused; the statement benchmarks share the
// one set of books. The review list is fully prepared before its loop, so that only scrolling and
// painting are timed there.
constexpr int entryCount = 100'000;
constexpr int moneyAccounts = 30;
constexpr int statementRows = 20'000;
// Later than the last sale, which falls on 2025-06-22, and than every statement row, the latest of
// which is dated 2026-12-28.
const LocalDate today(2026, 12, 31);

// 100,000 sales over 90 accounts; the first 30 asset and liability accounts are money accounts,
// and every tenth entry moves one of the first five of them in Singapore dollars.
const Workspace& largeBooks() {
    static const Workspace books = [] {
        // The fixed seed repeats the same account picks and amounts on each run, so timings can be
        // compared.
        std::mt19937 random(11);
        Workspace made = emptyBooks("Large", CurrencyCode::usd());
        made.accounts = bench::makeChart(90);
        int marked = 0;
        // Types cycle in fives with asset and liability first, so two accounts in five qualify and
        // the thirtieth is found at index 71 of 90. A chart too short to hold 30 would simply end
        // the loop with fewer.
        for (std::size_t i = 0; i < made.accounts.size() && marked < moneyAccounts; ++i) {
            Account account = made.accounts[i];
            if (account.type != AccountType::asset && account.type != AccountType::liability) continue;
            account.isBank = true;
            account.currencies = {CurrencyCode::usd()};
            if (marked < 5) account.currencies.push_back(CurrencyCode::sgd());
            made.accounts.replace(i, account);
            ++marked;
        }
        made.entries = bench::makeSales(entryCount, made.accounts, random);
        for (std::size_t i = 0; i < made.entries.size(); i += 10) {
            // Edited as a copy and put back with `replace`. Both lines change currency together,
            // so the entry still has equal debit and credit within one currency.
            JournalEntry entry = made.entries[i];
            const Account& wallet = made.accounts[(i / 10) % 5 * 2];
            entry.lines[0].accountID = wallet.id;
            entry.lines[0].currency = CurrencyCode::sgd();
            entry.lines[0].rate = Decimal(1);
            entry.lines[1].currency = CurrencyCode::sgd();
            entry.lines[1].rate = Decimal(1);
            made.entries.replace(i, entry);
        }
        made.rates.set(ExchangeRate{CurrencyCode::sgd(), LocalDate(2026, 1, 1), Decimal::fromParts(false, 135, -2)});
        return made;
    }();
    return books;
}

// The same books whose journal is a list of its own, so its index is built afresh.
Workspace freshCopy() {
    Workspace books = largeBooks();
    // Copying the books is not enough to get a cold index; the journal has to be refilled into a
    // new list, which then takes the place of the copied one.
    RecordList<JournalEntry> entries;
    entries.reserve(books.entries.size());
    for (auto it = books.entries.begin(); it != books.entries.end(); ++it) entries.append(it.element());
    books.entries = std::move(entries);
    return books;
}

// Every figure the page shows: rows, group headers, strip and foreign-currency movements.
void pageFigures(const BankingBooks& figures) {
    // The lists hold pointers to accounts inside `figures`, so `figures` must outlive them. Each
    // result goes to `DoNotOptimize`, or the compiler could drop work whose result is unused.
    const BankingPage::Accounts listed = BankingPage::accounts(figures.books());
    for (const Account* account : listed.banks) benchmark::DoNotOptimize(AccountRows::row(figures, *account, std::nullopt));
    for (const Account* account : listed.cards) benchmark::DoNotOptimize(AccountRows::row(figures, *account, std::nullopt));
    benchmark::DoNotOptimize(BankingPage::bankGroup(figures, listed.banks));
    benchmark::DoNotOptimize(BankingPage::cardGroup(figures, listed.cards));
    benchmark::DoNotOptimize(BankingStripModel::strip(figures, listed.banks, 1200));
    benchmark::DoNotOptimize(ForeignActivity::pairs(figures));
}

void BM_BankingLinesIndex(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const Workspace books = freshCopy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(AccountLines::of(books.entries));
    }
}
BENCHMARK(BM_BankingLinesIndex)->Unit(benchmark::kMillisecond);

void BM_BankingPageFiguresFromFreshBooks(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Workspace books = freshCopy();
        state.ResumeTiming();
        // The books are moved in, so no further copy is timed. The temporary lives until
        // `pageFigures` returns.
        pageFigures(BankingBooks(std::move(books), today));
    }
}
BENCHMARK(BM_BankingPageFiguresFromFreshBooks)->Unit(benchmark::kMillisecond);

void BM_BankingPageOpens(benchmark::State& state) {
    Theme::setSnapshot(true);
    // Outlives every store made in the loop, as each receives the pointer held in `options`.
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-banking-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    for (auto _ : state) {
        state.PauseTiming();
        AppStore store(freshCopy(), std::nullopt, options);
        store.setToday(today);
        store.setScreen(Screen::banking);
        // The store and the context are declared before the page, which is built on both, so the
        // page is destroyed first.
        ViewContext context;
        state.ResumeTiming();
        BankingView page(store, context);
        page.resize(1200, 900);
        page.show();
        // `show` leaves layout and paint events in the queue; handling them here makes the first
        // display part of the measured time.
        QApplication::processEvents();
        state.PauseTiming();
        page.hide();
        // The timer has to run again before the next iteration, because `PauseTiming` expects a
        // running one.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BankingPageOpens)->Unit(benchmark::kMillisecond);

// A statement file of 20,000 rows of the books' bank.
std::filesystem::path statementFile() {
    // The stream closes when the lambda returns, so the file is complete before any caller gets
    // its path.
    static const std::filesystem::path path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "kelvo-banking-bench-statement.csv";
        std::ofstream out(file);
        out << "Date,Description,Amount,Balance\n";
        for (int i = 0; i < statementRows; ++i) {
            // Row 13 reads `2026-02-14,CARD PURCHASE SHOP 13 LONDON,-23.25,` with the balance left
            // empty. Days stop at 28, so each date exists in every month. Two rows in three are
            // negative. The cycles of 12, 28, 400, 3 and 900 only coincide after 25,200 rows, so
            // no two of the 20,000 are alike.
            out << "2026-" << (1 + i % 12 < 10 ? "0" : "") << 1 + i % 12 << "-" << (1 + i % 28 < 10 ? "0" : "")
                << 1 + i % 28 << ",CARD PURCHASE SHOP " << i % 400 << " LONDON," << (i % 3 ? "-" : "") << 10 + i % 900
                << ".25,\n";
        }
        return file;
    }();
    return path;
}

void BM_StatementToReview(benchmark::State& state) {
    const Workspace& books = largeBooks();
    // The first account of the chart is an asset, so it is always one of the marked money
    // accounts.
    const Uuid bank = books.accounts[0].id;
    for (auto _ : state) {
        const std::optional<StatementOutcome> outcome = StatementLoad::read(statementFile(), false, StatementEncoding::none);
        // The file must load: `std::get` throws if the outcome holds anything else. `loaded`
        // refers into `outcome`, which therefore has to stay alive while it is used.
        const StatementLoaded& loaded = std::get<StatementLoaded>(*outcome);
        const StatementLines read = lines(loaded.detected, loaded.read.table);
        const std::vector<ImportCandidate> candidates = importCandidates(books, read.lines, bank);
        benchmark::DoNotOptimize(ImportReview::choices(candidates));
        benchmark::DoNotOptimize(ImportReview::repeatedNumbers(books, candidates));
    }
}
BENCHMARK(BM_StatementToReview)->Unit(benchmark::kMillisecond);

void BM_ReviewListScrollsAPage(benchmark::State& state) {
    Theme::setSnapshot(true);
    const Workspace& books = largeBooks();
    const Uuid bank = books.accounts[0].id;
    const std::optional<StatementOutcome> outcome = StatementLoad::read(statementFile(), false, StatementEncoding::none);
    const StatementLoaded& loaded = std::get<StatementLoaded>(*outcome);
    const StatementLines read = lines(loaded.detected, loaded.read.table);
    const std::vector<ImportCandidate> candidates = importCandidates(books, read.lines, bank);
    const ImportReview::Choices rows = ImportReview::choices(candidates);
    const ImportReview::RepeatedNumbers repeated = ImportReview::repeatedNumbers(books, candidates);
    ImportReviewList list;
    list.resize(930, 600);
    // The list is given pointers to these locals. They are declared before it and so are destroyed
    // after it; they must not be changed or moved while it is in use.
    list.setProps({&candidates, &rows, &books, CurrencyCode::usd(), bank, &repeated});
    std::vector<std::size_t> shown(candidates.size());
    // Shows every candidate in its original order, with no filter.
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = i;
    list.setShown(shown);
    list.show();
    // Lets the pending layout and first paint finish, so the loop does not pay for them.
    QApplication::processEvents();
    QScrollBar* bar = list.verticalScrollBar();
    for (auto _ : state) {
        // Steps by the list's own height of 600 and returns to the top when the next step would
        // pass the end. With a maximum of 1,500 the values would run 0, 600, 1,200, 0.
        bar->setValue(bar->value() + 600 > bar->maximum() ? 0 : bar->value() + 600);
        // `repaint` paints at once, whereas `update` would only queue the work and leave it
        // outside the measurement.
        list.viewport()->repaint();
    }
}
BENCHMARK(BM_ReviewListScrollsAPage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets can only be created once this object exists, so it precedes the benchmarks and lives
    // until they have finished.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
