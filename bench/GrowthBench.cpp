// Operations a screen, an import or an agent calls once per row, timed per call in books of
// 10,000 and of 100,000 entries (the argument). Each builds what it needs once per state of
// the books (an index by id, a collator) or touches only its own records, so the figure per
// call should stay flat as the books grow tenfold; a figure that grows tenfold is a walk of
// the whole books per call.
//
// The books: 200 accounts, the entries, one invoice per ten entries (its issue entry and a
// payment entry), one trade per twenty entries on one of 20 holdings, finished
// reconciliations ticking the lines of every other entry, one contact per ten entries and
// 3,000 change sets; each contact is named on ten entries in a row.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BenchBooks.h"

#include "core/banking/CategorySuggestion.h"
#include "core/books/AccountRole.h"
#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/history/HistoryDiff.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/PostedAmounts.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Reconciliation.h"

namespace {

using namespace kelvo;

constexpr int kAccounts = 200;
constexpr int kHoldings = 20;
constexpr int kChangeSets = 3'000;

Workspace buildBooks(int entryCount) {
    std::mt19937 random(11);
    Workspace books = emptyBooks("Large books", CurrencyCode::usd());
    books.accounts = bench::makeChart(kAccounts);
    RecordList<Contact> contacts;
    for (int i = 0; i < entryCount / 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Contact %06d", i);
        contacts.append(Contact(Uuid::random(), name, Contact::Kind::customer));
    }
    books.contacts = contacts;
    // Each contact has the ten entries in a row.
    std::vector<JournalEntry> entries = bench::makeSales(entryCount, books.accounts, random).toVector();
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].contactID = contacts[i / 10].id;
    books.entries = RecordList<JournalEntry>(std::move(entries));

    RecordList<BusinessDocument> documents;
    for (int i = 0; i + 1 < entryCount; i += 10) {
        BusinessDocument invoice;
        invoice.id = Uuid::random();
        invoice.number = "INV-" + std::to_string(i / 10 + 1);
        invoice.status = DocumentStatus::issued;
        invoice.currency = CurrencyCode::usd();
        invoice.entryID = books.entries[static_cast<std::size_t>(i)].id;
        Payment payment;
        payment.id = Uuid::random();
        payment.entryID = books.entries[static_cast<std::size_t>(i + 1)].id;
        payment.amount = Decimal(1);
        payment.rate = Decimal(1);
        invoice.payments = {payment};
        documents.append(std::move(invoice));
    }
    books.documents = std::move(documents);

    RecordList<Holding> holdings;
    for (int i = 0; i < kHoldings; ++i) {
        Holding holding;
        holding.id = Uuid::random();
        holding.name = "Fund " + std::to_string(i);
        holding.accountID = books.accounts[static_cast<std::size_t>(i)].id;
        holdings.append(std::move(holding));
    }
    books.holdings = holdings;
    RecordList<InvestmentTrade> trades;
    for (int i = 2; i < entryCount; i += 20) {
        InvestmentTrade trade;
        trade.id = Uuid::random();
        trade.holdingID = holdings[static_cast<std::size_t>(i % kHoldings)].id;
        trade.entryID = books.entries[static_cast<std::size_t>(i)].id;
        trades.append(std::move(trade));
    }
    books.trades = std::move(trades);

    // Twelve finished reconciliations of the first account share the ticked lines.
    RecordList<Reconciliation> reconciliations;
    for (int month = 0; month < 12; ++month) {
        Reconciliation reconciliation;
        reconciliation.id = Uuid::random();
        reconciliation.accountID = books.accounts[0].id;
        reconciliation.currency = CurrencyCode::usd();
        reconciliation.statementDate = LocalDate(2020, month + 1, 28);
        reconciliation.completedOn = reconciliation.statementDate;
        for (int i = month * 2; i < entryCount; i += 24) {
            reconciliation.clearedLineIDs.insert(books.entries[static_cast<std::size_t>(i)].lines[0].id);
        }
        reconciliations.append(std::move(reconciliation));
    }
    books.reconciliations = std::move(reconciliations);

    RecordList<ChangeSet> history;
    for (int i = 0; i < kChangeSets; ++i) {
        const JournalEntry& entry = books.entries[static_cast<std::size_t>(i * 3 + 3)];
        ChangeSummary summary{ChangeSummary::Action::posted, entry.number, 1, "entries"};
        history.append(
            ChangeSet::make(Uuid::random(), 700'000'000.0 + i * 60.0, ChangeAuthor::user(), std::move(summary),
                            {RecordChange{"entries", entry.id.toString(), std::nullopt, recordImage(entry)}}));
    }
    books.history = std::move(history);
    return books;
}

const Workspace& books(int entryCount) {
    static const Workspace small = buildBooks(10'000);
    static const Workspace large = buildBooks(100'000);
    return entryCount == 10'000 ? small : large;
}

// The row `i` of a list of all entries, spread over the journal.
const JournalEntry& row(const Workspace& b, std::int64_t i) {
    return b.entries[static_cast<std::size_t>((i * 7919) % static_cast<std::int64_t>(b.entries.size()))];
}

// MARK: Per row of a list

void BM_EntryLockPerRow(benchmark::State& state) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    const EntryLocks locks(b);
    std::int64_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(locks.of(row(b, i++)));
}
BENCHMARK(BM_EntryLockPerRow)->Arg(10'000)->Arg(100'000);

void BM_AccountRolePerRow(benchmark::State& state) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    const AccountRoles roles(b);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(roles.of(b.accounts[i++ % b.accounts.size()].id));
}
BENCHMARK(BM_AccountRolePerRow)->Arg(10'000)->Arg(100'000);

void BM_UndoProblemPerSet(benchmark::State& state) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    UndoChecks checks(b);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(checks.problem(b.history[i++ % b.history.size()]));
}
BENCHMARK(BM_UndoProblemPerSet)->Arg(10'000)->Arg(100'000);

// A statement import suggesting the usual category of the contact each line names.
void BM_UsualCategoryPerLine(benchmark::State& state) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    const UsualCategories usual(b);
    std::int64_t i = 0;
    for (auto _ : state) {
        const bool incoming = i % 2 == 0;
        benchmark::DoNotOptimize(usual.of(row(b, i++).contactID, incoming));
    }
}
BENCHMARK(BM_UsualCategoryPerLine)->Arg(10'000)->Arg(100'000);

// MARK: Walks

// A pass over the whole journal (a report's), timed per entry: by iterator and by position.
void BM_WalkJournal(benchmark::State& state) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t lines = 0;
        for (const JournalEntry& entry : b.entries) lines += entry.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(b.entries.size()));
}
BENCHMARK(BM_WalkJournal)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_WalkJournalByPosition(benchmark::State& state) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t lines = 0;
        for (std::size_t i = 0; i < b.entries.size(); ++i) lines += b.entries[i].lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(b.entries.size()));
}
BENCHMARK(BM_WalkJournalByPosition)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The pass the ledger's balances make over the valued posted lines laid out by date: every
// account's sum through the middle of the books' dates, which reads about half the rows; timed
// per row read. The table is made once, before the timing.
void BM_WalkPostedAmounts(benchmark::State& state) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    const std::shared_ptr<const PostedAmounts> table = PostedAmounts::of(b.entries, b.reporting.minorUnits());
    LocalDate first = b.entries[0].date;
    LocalDate last = first;
    for (const JournalEntry& entry : b.entries) {
        first = std::min(first, entry.date);
        last = std::max(last, entry.date);
    }
    const LocalDate middle = first.addingDays(first.daysUntil(last) / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(table->sums(std::nullopt, middle));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(table->size() / 2));
}
BENCHMARK(BM_WalkPostedAmounts)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Making that table for a state of the books no reader has asked about: one conversion of
// every posted line.
void BM_MakePostedAmounts(benchmark::State& state) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PostedAmounts(b.entries, b.reporting.minorUnits()).size());
    }
}
BENCHMARK(BM_MakePostedAmounts)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The entry sheet's balance hint after each edit: an account's balance in one currency through
// the last day of the books, on books one entry longer each time (the account's totals follow
// the edit instead of a walk of every posted line). The hint was shown on the books before the
// first edit too, so their totals are there when the timing starts.
void BM_AccountBalanceAfterAnEdit(benchmark::State& state) {
    Workspace b = books(static_cast<int>(state.range(0)));
    const Ledger chart = ledgerOf(b);
    const Account account = *chart.account(b.entries[b.entries.size() / 2].lines[0].accountID);
    LocalDate last = b.entries[0].date;
    for (const JournalEntry& entry : b.entries) last = std::max(last, entry.date);
    benchmark::DoNotOptimize(chart.nativeBalance(account, b.reporting, last));
    JournalEntry added = b.entries[b.entries.size() / 2];
    for (auto _ : state) {
        added.id = Uuid::random();
        b.entries.append(added);
        benchmark::DoNotOptimize(ledgerOf(b).nativeBalance(account, b.reporting, last));
    }
}
BENCHMARK(BM_AccountBalanceAfterAnEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond)->Iterations(500);

// MARK: One edit

// Voiding and editing an entry ticked nowhere, each on a copy of the books (the copy shares
// every list; the edit copies the journal's pointers once).
template <typename Edit>
void editCopies(benchmark::State& state, Edit edit) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    const JournalEntry& entry = b.entries[b.entries.size() / 2 + 5];
    for (auto _ : state) {
        Workspace copy = b;
        edit(copy, entry);
        benchmark::DoNotOptimize(copy);
    }
}

void BM_VoidEntry(benchmark::State& state) {
    editCopies(state, [](Workspace& copy, const JournalEntry& entry) { voidEntry(copy, entry.id, "Mistake"); });
}
BENCHMARK(BM_VoidEntry)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_EditEntry(benchmark::State& state) {
    editCopies(state, [](Workspace& copy, const JournalEntry& entry) {
        JournalEntry edited = entry;
        edited.memo = "Corrected";
        editEntry(copy, std::move(edited));
    });
}
BENCHMARK(BM_EditEntry)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Voiding entries one after another, each on a copy of the books before it (as the window
// does, keeping the state before for undo).
void BM_VoidEntriesInTurn(benchmark::State& state) {
    Workspace b = books(static_cast<int>(state.range(0)));
    // Odd positions other than 1 in each ten: owned by no invoice, trade or reconciliation.
    constexpr std::size_t free[] = {3, 5, 7, 9};
    std::size_t k = 0;
    for (auto _ : state) {
        Workspace copy = b;
        voidEntry(copy, b.entries[(k / 4) * 10 + free[k % 4]].id, "Mistake");
        b = std::move(copy);
        ++k;
    }
}
BENCHMARK(BM_VoidEntriesInTurn)->Arg(10'000)->Arg(100'000)->Iterations(2'000)->Unit(benchmark::kMicrosecond);

// The history's diff of an edit of an old entry, which moves it to the end of the journal.
void BM_DiffOfAnOldEntryEdited(benchmark::State& state) {
    const Workspace& before = books(static_cast<int>(state.range(0)));
    Workspace after = before;
    JournalEntry edited = after.entries[13];
    edited.memo = "Corrected";
    editEntry(after, edited);
    for (auto _ : state) benchmark::DoNotOptimize(changes(before, after));
}
BENCHMARK(BM_DiffOfAnOldEntryEdited)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Saving one new contact (one per ten entries are stored) on a copy of the books.
void BM_SaveContact(benchmark::State& state) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    const Contact added(Uuid::random(), "Contact 003333x", Contact::Kind::vendor);
    for (auto _ : state) {
        Workspace copy = b;
        save(copy, added);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_SaveContact)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// MARK: A run of edits on one books value

// Recording new entries one after another into books with holdings (none on their accounts).
void BM_RecordWithHoldings(benchmark::State& state) {
    Workspace b = books(static_cast<int>(state.range(0)));
    const Account& debit = b.accounts[kAccounts - 1];
    const Account& credit = b.accounts[kAccounts - 2];
    int i = 0;
    for (auto _ : state) {
        record(b, bench::makeSale(i++, LocalDate(2024, 1, 1), Decimal(5), debit, credit));
    }
}
BENCHMARK(BM_RecordWithHoldings)->Arg(10'000)->Arg(100'000)->Iterations(20'000);

// Posting drafts of a ledger one after another: each re-records a stored id.
void BM_LedgerPostDraft(benchmark::State& state) {
    const Workspace& b = books(static_cast<int>(state.range(0)));
    std::vector<JournalEntry> entries = b.entries.toVector();
    for (std::size_t i = 0; i < entries.size(); i += 2) entries[i].status = EntryStatus::draft;
    Ledger ledger(b.accounts.toVector(), entries, CurrencyCode::usd(), std::nullopt, 1);
    std::size_t i = 0;
    for (auto _ : state) {
        ledger.post(entries[i].id);
        i = (i + 2) % entries.size();
    }
}
BENCHMARK(BM_LedgerPostDraft)->Arg(10'000)->Arg(100'000)->Iterations(2'000);

// MARK: History growth per recorded change

// Books with a rate table of 20,000 rates (20 currencies, 1,000 days) and a profile holding a
// 4 MB logo.
const Workspace& booksWithLargeValues(int entryCount) {
    static std::map<int, Workspace> made;
    auto found = made.find(entryCount);
    if (found != made.end()) return found->second;
    Workspace b = books(entryCount);
    std::vector<ExchangeRate> rates;
    const char* codes[] = {"EUR", "GBP", "JPY", "CHF", "CAD", "AUD", "NZD", "SEK", "NOK", "DKK",
                           "PLN", "CZK", "HUF", "SGD", "HKD", "MXN", "BRL", "ZAR", "INR", "KRW"};
    for (int day = 0; day < 1'000; ++day) {
        for (const char* code : codes) {
            rates.push_back(ExchangeRate{CurrencyCode(code), LocalDate(2020, 1, 1).addingDays(day),
                                         Decimal::parse("1.2345").value()});
        }
    }
    b.rates = RateTable(CurrencyCode::usd(), std::move(rates));
    std::mt19937 random(5);
    std::vector<std::uint8_t> logo(4'000'000);
    for (std::uint8_t& byte : logo) byte = static_cast<std::uint8_t>(random());
    b.profile.logoPNG = BinaryData(std::move(logo));
    b.profile.legalName = "Large Books Ltd";
    return made.emplace(entryCount, std::move(b)).first->second;
}

// Records `edit` on a copy of the books per iteration, timing only the recording, and reports
// how many bytes the books file grows by (measured once, on the whole encoded books).
template <typename Edit>
void recordEdits(benchmark::State& state, Edit edit) {
    const Workspace& b = booksWithLargeValues(static_cast<int>(state.range(0)));
    // A day after the last stored set: nothing folds and nothing is old enough to be pruned.
    double now = 700'300'000.0;
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = b;
        edit(copy);
        now += 60;
        state.ResumeTiming();
        benchmark::DoNotOptimize(recordChange(copy, b, ChangeAuthor::user(), now));
    }
    static std::map<std::pair<void*, int>, double> grown;
    const auto key = std::make_pair(reinterpret_cast<void*>(&recordEdits<Edit>), static_cast<int>(state.range(0)));
    if (!grown.contains(key)) {
        // One set fewer, so that the cap of 3,000 sets removes none from the measured file.
        Workspace base = b;
        base.history.erase(0);
        Workspace copy = base;
        edit(copy);
        (void)recordChange(copy, base, ChangeAuthor::user(), now + 60);
        grown[key] = static_cast<double>(copy.encoded().size()) - static_cast<double>(base.encoded().size());
    }
    state.counters["file_bytes_added"] = grown[key];
}

void BM_RecordOneRateAdded(benchmark::State& state) {
    recordEdits(state, [](Workspace& copy) {
        copy.rates.set(ExchangeRate{CurrencyCode::eur(), LocalDate(2023, 6, 1), Decimal::parse("1.1").value()});
    });
}
BENCHMARK(BM_RecordOneRateAdded)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_RecordProfileTextEdit(benchmark::State& state) {
    recordEdits(state, [](Workspace& copy) { copy.profile.legalName = "Large Books Limited"; });
}
BENCHMARK(BM_RecordProfileTextEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_RecordEntryMemoEdit(benchmark::State& state) {
    recordEdits(state, [](Workspace& copy) {
        JournalEntry edited = copy.entries[copy.entries.size() / 2 + 5];
        edited.memo = "Corrected";
        editEntry(copy, std::move(edited));
    });
}
BENCHMARK(BM_RecordEntryMemoEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
