// Recording and numbering entries one after another in large books: 10,000 calls of `record`
// (each with a fresh number from `nextEntryNumber`, or without numbering) into books of
// 100,000 posted entries over 200 accounts. Each run starts from a copy of the books, so the
// first record copies the journal's list of pointers once; the rest must be amortised O(1).
// Compare the 100,000-entry figures with the 10,000-entry ones: they should differ by the one
// O(n) pass, not by a factor of ten.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BenchBooks.h"

#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"

namespace {

using namespace kelvo;

constexpr int kAccounts = 200;
constexpr int kRecords = 10'000;

using bench::makeLine;

JournalEntry makeEntry(std::mt19937& random, const RecordList<Account>& accounts, std::string number, LocalDate date) {
    std::uniform_int_distribution<int> pickAccount(0, kAccounts - 1);
    std::uniform_int_distribution<int> pickCents(1, 1'000'000);
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = std::move(number);
    entry.date = date;
    entry.memo = "Sale";
    entry.status = EntryStatus::posted;
    const Decimal amount = Decimal::fromParts(false, pickCents(random), -2);
    entry.lines = {makeLine(accounts[pickAccount(random)], amount, Decimal()),
                   makeLine(accounts[pickAccount(random)], Decimal(), amount)};
    return entry;
}

Workspace buildBooks(int entryCount) {
    std::mt19937 random(7);
    Workspace books = emptyBooks("Large books", CurrencyCode::usd());
    const RecordList<Account> accounts = bench::makeChart(kAccounts);
    books.accounts = accounts;
    RecordList<JournalEntry> entries;
    entries.reserve(static_cast<std::size_t>(entryCount));
    const LocalDate start(2020, 1, 1);
    for (int i = 0; i < entryCount; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "JE-%04d", i + 1);
        entries.append(makeEntry(random, books.accounts, number, start.addingDays(i / 50)));
    }
    books.entries = std::move(entries);
    return books;
}

const Workspace& books(int entryCount) {
    static const Workspace small = buildBooks(10'000);
    static const Workspace large = buildBooks(100'000);
    return entryCount == 100'000 ? large : small;
}

// New entries made before the timing, so only recording is measured.
std::vector<JournalEntry> newEntries(const Workspace& into) {
    std::mt19937 random(11);
    std::vector<JournalEntry> made;
    made.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) made.push_back(makeEntry(random, into.accounts, "", LocalDate(2026, 6, 1)));
    return made;
}

void BM_Record(benchmark::State& state) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    const std::vector<JournalEntry> made = newEntries(base);
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base;
        std::vector<JournalEntry> batch = made;
        state.ResumeTiming();
        for (JournalEntry& entry : batch) record(copy, std::move(entry));
        benchmark::DoNotOptimize(copy.entries.size());
    }
    state.counters["records/s"] = benchmark::Counter(kRecords, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Record)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_NumberAndRecord(benchmark::State& state) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    const std::vector<JournalEntry> made = newEntries(base);
    const LocalDate on(2026, 6, 1);
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base;
        std::vector<JournalEntry> batch = made;
        state.ResumeTiming();
        for (JournalEntry& entry : batch) {
            entry.number = nextEntryNumber(copy, on);
            record(copy, std::move(entry));
        }
        benchmark::DoNotOptimize(copy.entries.size());
    }
    state.counters["records/s"] = benchmark::Counter(kRecords, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_NumberAndRecord)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_NextEntryNumber(benchmark::State& state) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    const LocalDate on(2026, 6, 1);
    for (auto _ : state) {
        for (int i = 0; i < kRecords; ++i) benchmark::DoNotOptimize(nextEntryNumber(base, on));
    }
}
BENCHMARK(BM_NextEntryNumber)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
