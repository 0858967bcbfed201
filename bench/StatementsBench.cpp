// Registers and statements of large books: 100,000 posted entries over 200 accounts. Each
// statement must be one walk over the posted lines, so the cost per entry stays flat as the
// books grow; the "ns_per_entry" counter is the figure to compare.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerRegister.h"
#include "core/ledger/LedgerStatements.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace {

using namespace kelvo;

constexpr int accountCount = 200;

// The books: 40 accounts of each type, entries spread over five years, each moving an amount
// with cents from one account to another, one in twenty left as a draft.
const Ledger& largeBooks(std::int64_t entryCount) {
    // Only one size is kept. Repeated calls with that size return at once; another size deletes
    // the ledger and builds a new one, which ends any reference handed out before. A benchmark
    // should therefore take its ledger once, before its loop.
    static std::int64_t builtFor = -1;
    static Ledger* ledger = nullptr;
    if (builtFor == entryCount) return *ledger;
    std::vector<Account> accounts;
    for (int i = 0; i < accountCount; ++i) {
        Account account;
        account.id = Uuid::random();
        account.code = std::to_string(1000 + i * 10);
        account.name = "Account " + std::to_string(i);
        // The types rotate, so accounts 0, 5, 10 and so on share one type.
        account.type = accountTypes[static_cast<std::size_t>(i % 5)];
        accounts.push_back(std::move(account));
    }
    std::vector<JournalEntry> entries;
    entries.reserve(static_cast<std::size_t>(entryCount));
    const LocalDate first(2020, 1, 1);
    std::uint64_t seed = 42;
    // Advances a linear congruential generator, with unsigned wrap-around as its modulus, and
    // returns the upper 31 bits, since the low bits of such a generator repeat after short cycles.
    // The order of the calls below decides the books: date, amount, then the two accounts.
    auto next = [&] { return seed = seed * 6364136223846793005ULL + 1442695040888963407ULL, seed >> 33; };
    for (std::int64_t i = 0; i < entryCount; ++i) {
        JournalEntry entry;
        entry.id = Uuid::random();
        entry.number = std::to_string(i + 1);
        entry.date = first.addingDays(static_cast<std::int64_t>(next() % 1826));
        entry.memo = "Entry";
        entry.status = i % 20 == 0 ? EntryStatus::draft : EntryStatus::posted;
        // 100 to 100,099 cents, so 1.00 to 1,000.99 and never zero.
        const Decimal amount = Decimal::fromParts(false, 100 + next() % 100000, -2);
        const std::size_t a = next() % accountCount;
        // The offset from a is 1 to 199, so b can never equal a. With a = 199, a draw of 0 gives
        // 200 % 200 = 0 and a draw of 198 gives 398 % 200 = 198.
        const std::size_t b = (a + 1 + next() % (accountCount - 1)) % accountCount;
        // The first pass writes the debit line and the second the credit line with the same
        // amount, which keeps the entry balanced.
        for (const auto& [index, debit] : {std::pair{a, true}, std::pair{b, false}}) {
            JournalLine line;
            line.id = Uuid::random();
            line.accountID = accounts[index].id;
            line.debit = debit ? amount : Decimal();
            line.credit = debit ? Decimal() : amount;
            line.currency = CurrencyCode::usd();
            line.rate = Decimal(1);
            entry.lines.push_back(std::move(line));
        }
        entries.push_back(std::move(entry));
    }
    delete ledger;
    ledger = new Ledger(std::move(accounts), std::move(entries), CurrencyCode::usd(), std::nullopt, 4);
    builtFor = entryCount;
    return *ledger;
}

void perEntry(benchmark::State& state, std::int64_t entryCount) {
    state.counters["entries"] = static_cast<double>(entryCount);
    // The library multiplies the value by the iterations, divides by the time and then inverts the
    // result; the factor 1e-9 turns seconds into nanoseconds. For 100,000 entries the value is
    // 0.0001: ten iterations in 0.05 s give 0.02, inverted 50 ns per entry. Drafts count as
    // entries too.
    state.counters["ns_per_entry"] =
        benchmark::Counter(static_cast<double>(entryCount) * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// These 366 days lie inside the five years of entries, so a report over the period covers about a
// fifth of them. Reports that take only the end date reach back to the first entry.
const LocalDate from(2023, 4, 1);
const LocalDate to(2024, 3, 31);

void BM_Register(benchmark::State& state) {
    const Ledger& ledger = largeBooks(state.range(0));
    // Any fixed account will do, as the draws spread evenly: about one entry in a hundred touches
    // it. The counter still divides by all entries of the books, not by the lines of this
    // register.
    const Account& account = ledger.accounts()[7];
    for (auto _ : state) benchmark::DoNotOptimize(registerOf(ledger, account, from, to));
    perEntry(state, state.range(0));
}
BENCHMARK(BM_Register)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_AllRegisters(benchmark::State& state) {
    const Ledger& ledger = largeBooks(state.range(0));
    // One call covers all 200 accounts; set beside BM_Register, it shows whether the cost grows
    // with the number of accounts.
    for (auto _ : state) benchmark::DoNotOptimize(registers(ledger, from, to));
    perEntry(state, state.range(0));
}
BENCHMARK(BM_AllRegisters)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_TrialBalance(benchmark::State& state) {
    const Ledger& ledger = largeBooks(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(trialBalance(ledger, to));
    perEntry(state, state.range(0));
}
BENCHMARK(BM_TrialBalance)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ProfitAndLoss(benchmark::State& state) {
    const Ledger& ledger = largeBooks(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(profitAndLoss(ledger, from, to));
    perEntry(state, state.range(0));
}
BENCHMARK(BM_ProfitAndLoss)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_BalanceSheet(benchmark::State& state) {
    const Ledger& ledger = largeBooks(state.range(0));
    // Takes a single day, like the trial balance, where the profit and loss takes a period.
    for (auto _ : state) benchmark::DoNotOptimize(balanceSheet(ledger, to));
    perEntry(state, state.range(0));
}
BENCHMARK(BM_BalanceSheet)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
