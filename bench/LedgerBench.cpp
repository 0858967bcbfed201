// Posting into and reading balances from large books: 100,000 posted entries over 200 accounts,
// two to four lines each, one entry in twenty with a line in euros.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "core/ledger/Ledger.h"

namespace {

using namespace kelvo;

// Posts entries into, and reads balances from, ledgers that all start from one large generated set
// of books. largeBooks() makes accounts and entries once from a fixed seed, and makeLedger() opens
// a new Ledger over them for each benchmark, or for each pass where the benchmark changes it. Most
// results are reported through setPerEntry as time per stored entry, which shows whether an
// operation's cost follows the size of the books.
constexpr int kEntries = 100'000;
constexpr int kAccounts = 200;

struct LargeBooks {
    RecordList<Account> accounts;
    RecordList<JournalEntry> entries;
};

JournalLine makeLine(const Account& account, Decimal debit, Decimal credit, const CurrencyCode& currency,
                     Decimal rate) {
    JournalLine line;
    line.id = Uuid::random();
    line.accountID = account.id;
    line.debit = debit;
    line.credit = credit;
    line.currency = currency;
    line.rate = rate;
    return line;
}

// Draws one to three debit lines in dollars and closes them with a single credit, so the entry
// balances. Debits of 10.00 and 2.50 give a credit of 12.50 USD, or 11.25 EUR at rate 0.9, which
// is again 12.50. The list must hold kAccounts accounts, because the index is drawn from that
// whole range.
JournalEntry makeEntry(const RecordList<Account>& accounts, std::mt19937& random, LocalDate date) {
    static const CurrencyCode usd = CurrencyCode::usd();
    static const CurrencyCode eur = CurrencyCode::eur();
    static const Decimal rate = Decimal::parse("0.9").value();
    std::uniform_int_distribution<int> pick(0, kAccounts - 1);
    // Whole cents, turned into amounts from 0.01 to 10000.00 by the exponent -2 below.
    std::uniform_int_distribution<int> cents(1, 1'000'000);
    std::uniform_int_distribution<int> extra(0, 2);
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = "1";
    entry.date = date;
    entry.memo = "Sale";
    entry.status = EntryStatus::posted;
    const int debits = 1 + extra(random);
    Decimal total;
    for (int i = 0; i < debits; ++i) {
        const Decimal amount = Decimal::fromParts(false, cents(random), -2);
        // The total is summed from the very amounts put on the lines, so the closing credit
        // matches them to the cent.
        total += amount;
        entry.lines.push_back(makeLine(accounts[pick(random)], amount, Decimal(), usd, Decimal(1)));
    }
    // The odds are one in twenty for each entry, so the share of euro entries is close to 5%
    // rather than exact.
    if (random() % 20 == 0) {
        // A euro line worth exactly the total: total * 0.9 EUR at 0.9 EUR per dollar.
        entry.lines.push_back(makeLine(accounts[pick(random)], Decimal(), total * rate, eur, rate));
    } else {
        entry.lines.push_back(makeLine(accounts[pick(random)], Decimal(), total, usd, Decimal(1)));
    }
    return entry;
}

// The static is filled on the first call and shared by every benchmark afterwards. Ledgers are
// built from its lists, so it is handed out as const.
const LargeBooks& largeBooks() {
    static const LargeBooks books = [] {
        // The fixed seed repeats the amounts, line counts and account choices from run to run. The
        // ids come from Uuid::random and do not depend on it.
        std::mt19937 random(42);
        RecordList<Account> accounts;
        const AccountType types[] = {AccountType::asset, AccountType::liability, AccountType::equity,
                                     AccountType::income, AccountType::expense};
        for (int i = 0; i < kAccounts; ++i) {
            Account account;
            account.id = Uuid::random();
            account.code = std::to_string(1000 + i * 10);
            account.name = "Account " + account.code;
            // The five types take turns, which gives 40 accounts of each.
            account.type = types[i % 5];
            // Marks eight accounts, at indexes 0, 25 and so on up to 175. These are all multiples
            // of five, so each of them is an asset.
            account.isBank = i % 25 == 0;
            accounts.append(account);
        }
        RecordList<JournalEntry> entries;
        entries.reserve(kEntries);
        LocalDate date(2015, 1, 1);
        for (int i = 0; i < kEntries; ++i) {
            // Moves on one day with every thirtieth entry, so entries are appended in date order.
            // The 100,000 entries take 3,333 steps, from 2015-01-01 to 2024-02-16; the dates
            // passed to the benchmarks below are chosen against this span.
            if (i % 30 == 29) date = date.addingDays(1);
            entries.append(makeEntry(accounts, random, date));
        }
        return LargeBooks{accounts, entries};
    }();
    return books;
}

Ledger makeLedger() {
    const LargeBooks& books = largeBooks();
    return Ledger(books.accounts, books.entries, CurrencyCode::usd(), std::nullopt, 1);
}

// Reports seconds per entry: the rate flag divides the count by the time and the invert flag turns
// the result over. Ten passes over 100,000 entries in 0.5 s show as 500 ns. Call it after the
// loop, when the iteration count is complete.
void setPerEntry(benchmark::State& state, std::int64_t perIteration) {
    state.counters["perEntry"] = benchmark::Counter(static_cast<double>(state.iterations() * perIteration),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One edit as the books make it: a fresh view over the shared list, one entry recorded (the
// first record copies the list once).
void BM_RecordOneIntoLargeBooks(benchmark::State& state) {
    // Fetching the books here builds them before the loop, so the first pass does not pay for it.
    const LargeBooks& books = largeBooks();
    std::mt19937 random(7);
    const JournalEntry entry = makeEntry(books.accounts, random, LocalDate(2030, 1, 1));
    for (auto _ : state) {
        // A new ledger for each pass keeps the entry new to it. In a reused ledger the same id
        // would already be stored, which is the case BM_ReRecordStoredEntry times.
        Ledger ledger = makeLedger();
        ledger.record(entry);
        benchmark::DoNotOptimize(ledger.entries().size());
    }
    setPerEntry(state, kEntries);
}
BENCHMARK(BM_RecordOneIntoLargeBooks)->Unit(benchmark::kMillisecond);

// Many entries recorded in sequence into one view: after the first copy each costs its own lines.
void BM_RecordManyInSequence(benchmark::State& state) {
    const LargeBooks& books = largeBooks();
    std::mt19937 random(7);
    std::vector<JournalEntry> batch;
    // The batch is made up front, so drawing entries is not timed. Its date lies after all stored
    // entries.
    for (int i = 0; i < 1000; ++i) batch.push_back(makeEntry(books.accounts, random, LocalDate(2030, 1, 1)));
    for (auto _ : state) {
        Ledger ledger = makeLedger();
        for (const JournalEntry& e : batch) ledger.record(e);
        benchmark::DoNotOptimize(ledger.entries().size());
    }
    // Counts recorded entries, so opening the ledger and the one list copy are spread over the
    // 1,000 records of each pass.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(batch.size()));
}
BENCHMARK(BM_RecordManyInSequence)->Unit(benchmark::kMillisecond);

// Re-recording a stored entry (an edit of an existing entry): removal and a fresh id index.
void BM_ReRecordStoredEntry(benchmark::State& state) {
    // One ledger serves all passes, because recording an entry whose id is already stored leaves
    // the number of entries unchanged.
    Ledger ledger = makeLedger();
    JournalEntry edited = largeBooks().entries[kEntries / 2];
    for (auto _ : state) {
        // Switches the memo between "A" and "B", so each record differs from the stored entry. The
        // first pass turns "Sale" into "A".
        edited.memo = edited.memo == "A" ? "B" : "A";
        ledger.record(edited);
        benchmark::DoNotOptimize(ledger.entry(edited.id));
    }
    setPerEntry(state, kEntries);
}
BENCHMARK(BM_ReRecordStoredEntry)->Unit(benchmark::kMillisecond);

void BM_AllBalances(benchmark::State& state) {
    const Ledger ledger = makeLedger();
    // The date is later than the last stored entry, so none is left out for its date.
    for (auto _ : state) benchmark::DoNotOptimize(ledger.balances(LocalDate(2030, 1, 1)));
    setPerEntry(state, kEntries);
}
BENCHMARK(BM_AllBalances)->Unit(benchmark::kMillisecond);

void BM_AllYearBalances(benchmark::State& state) {
    const Ledger ledger = makeLedger();
    // This date falls inside the stored span, so entries lie both before and after it.
    for (auto _ : state) benchmark::DoNotOptimize(ledger.yearBalances(LocalDate(2020, 6, 30)));
    setPerEntry(state, kEntries);
}
BENCHMARK(BM_AllYearBalances)->Unit(benchmark::kMillisecond);

void BM_OneBalance(benchmark::State& state) {
    const Ledger ledger = makeLedger();
    const Account account = ledger.accounts()[17];
    for (auto _ : state) benchmark::DoNotOptimize(ledger.balance(account, LocalDate(2030, 1, 1)));
    // Divides by all stored entries, not just those touching this account, so the figure compares
    // directly with BM_AllBalances.
    setPerEntry(state, kEntries);
}
BENCHMARK(BM_OneBalance)->Unit(benchmark::kMillisecond);

void BM_BuildView(benchmark::State& state) {
    for (auto _ : state) {
        const Ledger ledger = makeLedger();
        // Looks up one account, so the time covers opening the ledger, a lookup by id and letting
        // the ledger go.
        benchmark::DoNotOptimize(ledger.account(ledger.accounts()[3].id));
    }
}
BENCHMARK(BM_BuildView)->Unit(benchmark::kMicrosecond);

} // namespace
