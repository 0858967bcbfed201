// Merging two large books: each holds N posted entries (N up to 50,000) and N / 10 change sets.
// Of the other books' entries, half are equal copies of entries here (separately allocated, so
// they are compared field by field), a quarter share an id with different content, and a
// quarter are new. The merge works on a fresh copy of these books in each round (cheap: the
// lists are shared until the merge appends). The complexity fit should read O(N).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "BenchBooks.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceMerge.h"
#include "core/records/ChangeSet.h"

namespace {

using namespace kelvo;
using bench::makeLine;

JournalEntry makeEntry(const Workspace& books, std::mt19937& random, int number) {
    std::uniform_int_distribution<std::size_t> pickAccount(0, books.accounts.size() - 1);
    std::uniform_int_distribution<int> pickCents(1, 1'000'000);
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = "JE-" + std::to_string(number);
    entry.date = LocalDate(2020, 1, 1).addingDays(number / 50);
    entry.memo = "Sale";
    entry.status = EntryStatus::posted;
    const Decimal amount = Decimal::fromParts(false, pickCents(random), -2);
    entry.lines = {makeLine(books.accounts[pickAccount(random)], amount, Decimal()),
                   makeLine(books.accounts[pickAccount(random)], Decimal(), amount)};
    return entry;
}

ChangeSet makeChangeSet(int number) {
    ChangeSet set;
    set.id = Uuid::random();
    set.date = 725846400.0 + number * 60.5;
    set.author = ChangeAuthor::agent("Scribe", "mcp");
    set.summary = ChangeSummary{ChangeSummary::Action::posted, "JE-" + std::to_string(number), 1, "entries"};
    return set;
}

struct BooksPair {
    Workspace mine;
    Workspace other;
};

BooksPair buildPair(int entries) {
    std::mt19937 random(7);
    BooksPair pair{emptyBooks("Mine", CurrencyCode::usd()), emptyBooks("Other", CurrencyCode::usd())};
    pair.other.accounts = pair.mine.accounts;
    RecordList<JournalEntry> mine;
    RecordList<JournalEntry> other;
    mine.reserve(static_cast<std::size_t>(entries));
    other.reserve(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        const JournalEntry entry = makeEntry(pair.mine, random, i + 1);
        mine.append(entry);
        if (i % 2 == 0) {
            other.append(entry); // a separate copy: equal, not shared
        } else if (i % 4 == 1) {
            JournalEntry changed = entry;
            changed.memo = "Sale, corrected";
            other.append(std::move(changed));
        } else {
            other.append(makeEntry(pair.mine, random, entries + i + 1));
        }
    }
    pair.mine.entries = std::move(mine);
    pair.other.entries = std::move(other);
    for (int i = 0; i < entries / 10; ++i) {
        pair.mine.history.append(makeChangeSet(2 * i));
        pair.other.history.append(makeChangeSet(2 * i + 1));
    }
    return pair;
}

void BM_Merge(benchmark::State& state) {
    const BooksPair pair = buildPair(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Workspace books = pair.mine;
        benchmark::DoNotOptimize(merge(books, pair.other));
    }
    state.SetComplexityN(state.range(0));
    state.counters["entries"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_Merge)
    ->RangeMultiplier(2)
    ->Range(12'500, 50'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
