// The general ledger and transactions screens on books of 100,000 posted entries and 60
// accounts, 20,000 of them through one bank account: the all-accounts ledger over all dates
// without and with a search, its CSV text, the transactions list of all dates with a search
// (its sorted base list kept, as the page keeps it), the row data of one screenful of each
// list, and the transactions page refreshing after one edit of the books. Posting one entry and
// the refresh of each screen that follows, and the general ledger after an old entry's amount
// changed, run on 10,000 and 100,000 entries side by side, so the growth of an edit's cost is
// read in one run.
#include <QApplication>
#include <QKeyEvent>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchBooks.h"
#include "app/store/AccountIndex.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/ledger/GeneralLedgerView.h"
#include "app/views/ledger/LedgerTable.h"
#include "app/views/ledger/TransactionsView.h"
#include "app/views/ledger/model/LedgerExport.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/LedgerRows.h"
#include "app/views/ledger/model/TransactionRows.h"
#include "app/views/ledger/model/TransactionsList.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/JournalIndex.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

constexpr int entryCount = 100'000;
const LocalDate today(2026, 6, 30);

// Books of `count` entries shaped as the large books, a fifth of them through the bank.
const Workspace& sizedBooks(int count) {
    static std::map<int, Workspace> made;
    auto at = made.find(count);
    if (at == made.end()) at = made.emplace(count, bench::salesThroughABank(count, count / 5)).first;
    return at->second;
}

const Workspace& largeBooks() { return sizedBooks(entryCount); }

const LedgerNames& names() {
    static const LedgerNames made(largeBooks());
    return made;
}

LedgerModel allAccounts(std::string_view query) {
    return LedgerModel(largeBooks(), names(), {std::nullopt, LocalDate(2020, 1, 1), today, query, today});
}

void BM_AllAccountsLedger(benchmark::State& state, const char* query) {
    for (auto _ : state) benchmark::DoNotOptimize(allAccounts(query));
}
BENCHMARK_CAPTURE(BM_AllAccountsLedger, no_search, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AllAccountsLedger, search, "sale 12")->Unit(benchmark::kMillisecond);

void BM_AllAccountsCSV(benchmark::State& state) {
    const LedgerModel model = allAccounts("");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            LedgerExport::csvText(LedgerExport::rows(largeBooks(), names(), model, LocalDate(2020, 1, 1), today)));
    }
}
BENCHMARK(BM_AllAccountsCSV)->Unit(benchmark::kMillisecond);

void BM_TransactionsSearch(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const AccountIndex index(books.accounts);
    TransactionsList::Filters filters;
    filters.period = PeriodChoice::ofPreset(DatePreset::allTime);
    filters.query = "sale 12";
    const ListPeriod::BooksDates dates{today, 1, 2, LocalDate(2020, 1, 1)};
    const std::vector<TransactionsList::Entry> base =
        TransactionsList::sorted(TransactionsList::inPeriod(books, filters, dates));
    for (auto _ : state) benchmark::DoNotOptimize(TransactionsList::shown(base, filters, index, names()));
}
BENCHMARK(BM_TransactionsSearch)->Unit(benchmark::kMillisecond);

void BM_TransactionsBaseList(benchmark::State& state) {
    const Workspace& books = largeBooks();
    TransactionsList::Filters filters;
    filters.period = PeriodChoice::ofPreset(DatePreset::allTime);
    const ListPeriod::BooksDates dates{today, 1, 2, LocalDate(2020, 1, 1)};
    for (auto _ : state)
        benchmark::DoNotOptimize(TransactionsList::sorted(TransactionsList::inPeriod(books, filters, dates)));
}
BENCHMARK(BM_TransactionsBaseList)->Unit(benchmark::kMillisecond);

void BM_ScreenfulOfRows(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const LedgerModel model = allAccounts("");
    TransactionRows::Inputs inputs;
    inputs.accounts = std::make_shared<const AccountIndex>(books.accounts);
    inputs.names = std::make_shared<const LedgerNames>(names());
    inputs.reporting = books.reporting;
    for (auto _ : state) {
        int lines = 0;
        for (std::size_t i = 5000; lines < 20 && i < model.items().size(); ++i) {
            const LedgerItem& item = model.items()[i];
            if (item.kind != LedgerItem::Kind::line) continue;
            benchmark::DoNotOptimize(LedgerRows::lineView(
                item, model.sections()[static_cast<std::size_t>(item.section)].account, names(), books.reporting, false));
            ++lines;
        }
        for (std::size_t i = 0; i < 20; ++i)
            benchmark::DoNotOptimize(TransactionRows::rowView(books.entries[i], false, 720, inputs));
    }
}
BENCHMARK(BM_ScreenfulOfRows)->Unit(benchmark::kMicrosecond);

// A store on `books` for the screen benchmarks, in a snapshot run (fixed theme and week).
struct BenchStore {
    explicit BenchStore(const Workspace& books, Screen screen)
        : preferences(std::filesystem::temp_directory_path() / "kelvo-ledger-bench-preferences.json"),
          store(books, std::nullopt, options(preferences)) {
        store.setToday(today);
        store.setScreen(screen);
    }
    static AppStoreOptions options(Preferences& preferences) {
        Theme::setSnapshot(true);
        AppStoreOptions made;
        made.preferences = &preferences;
        made.snapshotRun = true;
        return made;
    }
    // Posts a copy of the books' eighth entry, dated today.
    void postOne(int round) {
        store.update([&](Workspace& books) { bench::recordACopy(books, round, today); });
    }
    // Gives one of the first entries posted through the bank a new amount, as the entry sheet
    // edits one (the entry is recorded again at the end): every later running balance of the
    // bank moves.
    void editOld(int round) {
        store.update([&](Workspace& books) {
            if (!edited) edited = books.entries[7].id;
            JournalEntry entry = books.entries[*JournalIndex::firstPosition(books.entries, *edited)];
            const Decimal amount = Decimal::fromParts(false, static_cast<unsigned>(1000 + round % 997), -2);
            entry.lines[0].debit = amount;
            entry.lines[1].credit = amount;
            editEntry(books, std::move(entry));
        });
    }
    std::optional<Uuid> edited;
    Preferences preferences;
    AppStore store;
    ViewContext context;
    const EntryPanelParts parts;
};

// Shows `page` at 1200 × 900 and lets it build.
void showPage(QWidget& page) {
    page.resize(1200, 900);
    page.show();
    QApplication::processEvents();
}

// Shows the transactions page over all dates.
void showAllDates(TransactionsView& page) {
    TransactionsList::Filters filters = page.filters();
    filters.period = PeriodChoice::ofPreset(DatePreset::allTime);
    page.setFilters(filters);
    showPage(page);
}

void BM_TransactionsRefreshAfterOneEdit(benchmark::State& state) {
    BenchStore bench(largeBooks(), Screen::transactions);
    TransactionsView page(bench.store, bench.context, bench.parts, "All", "");
    showAllDates(page);
    int round = 0;
    for (auto _ : state) {
        const std::string memo = "Edited " + std::to_string(++round);
        bench.store.update([&](Workspace& books) {
            JournalEntry entry = books.entries[7];
            entry.memo = memo;
            books.entries.replace(7, entry);
        });
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TransactionsRefreshAfterOneEdit)->Unit(benchmark::kMillisecond);

void BM_TransactionsPostOneEntry(benchmark::State& state) {
    BenchStore bench(sizedBooks(static_cast<int>(state.range(0))), Screen::transactions);
    TransactionsView page(bench.store, bench.context, bench.parts, "All", "");
    showAllDates(page);
    int round = 0;
    for (auto _ : state) {
        bench.postOne(++round);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TransactionsPostOneEntry)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The bank's ledger over all dates, refreshed after each of a run of edits of one kind.
enum class LedgerEdit { post, amountOfAnOldEntry };
void generalLedgerAfterEdits(benchmark::State& state, LedgerEdit edit) {
    const Workspace& books = sizedBooks(static_cast<int>(state.range(0)));
    BenchStore bench(books, Screen::generalLedger);
    const Uuid bank = books.accounts[0].id;
    bench.store.editState<LedgerState>([&](LedgerState& ledger) {
        ledger.ledgerAccountID = bank;
        ledger.ledgerPeriod = PeriodChoice::ofPreset(DatePreset::allTime);
    });
    GeneralLedgerView page(bench.store, bench.context, bench.parts);
    showPage(page);
    int round = 0;
    for (auto _ : state) {
        if (edit == LedgerEdit::post) {
            bench.postOne(++round);
        } else {
            bench.editOld(++round);
        }
        QApplication::processEvents();
    }
}

void BM_GeneralLedgerPostOneEntry(benchmark::State& state) { generalLedgerAfterEdits(state, LedgerEdit::post); }
BENCHMARK(BM_GeneralLedgerPostOneEntry)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_GeneralLedgerEditAnOldEntry(benchmark::State& state) { generalLedgerAfterEdits(state, LedgerEdit::amountOfAnOldEntry); }
BENCHMARK(BM_GeneralLedgerEditAnOldEntry)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Ctrl+End in the general ledger of every account over all dates, its rows of many heights (an
// account's heading, lines, a year's turn, a closing balance): from its first row (Ctrl+Home)
// to its last, the keys on its last line and the last row wholly in sight. A run that does not
// reach the end stops with an error.
void BM_GeneralLedgerToItsEnd(benchmark::State& state) {
    BenchStore bench(largeBooks(), Screen::generalLedger);
    bench.store.editState<LedgerState>([](LedgerState& ledger) {
        ledger.ledgerAccountID.reset();
        ledger.ledgerPeriod = PeriodChoice::ofPreset(DatePreset::allTime);
    });
    GeneralLedgerView page(bench.store, bench.context, bench.parts);
    showPage(page);
    auto* list = page.findChild<LedgerListView*>(QStringLiteral("ledgerRows"));
    if (!list) {
        state.SkipWithError("the ledger shows no rows");
        return;
    }
    const auto press = [list](Qt::Key key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(list, &down);
        QApplication::processEvents();
    };
    for (auto _ : state) {
        press(Qt::Key_Home);
        press(Qt::Key_End);
    }
    const int rows = list->model()->rowCount();
    const QRect last = list->visualRect(list->model()->index(rows - 1, 0));
    if (rows < 100'000 || !list->viewport()->rect().contains(last)) state.SkipWithError("Ctrl+End left the last row out of sight");
}
BENCHMARK(BM_GeneralLedgerToItsEnd)->Unit(benchmark::kMillisecond);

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
