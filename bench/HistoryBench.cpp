// The change history over large books: 10,000 and 100,000 posted entries over 200 accounts
// and 3,000 change sets. Times what one edit costs to record (the diff of the two states, the summary,
// the append with retention and cap) and to undo, which must grow with what the edit touched,
// not with what the books hold.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BenchBooks.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryDiff.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordPlace.h"
#include "core/ledger/JournalIndex.h"

namespace {

using namespace kelvo;

constexpr int kAccounts = 200;
constexpr int kChangeSets = 3'000;
// The time of the recorded edit: a minute after the last stored set, so it never folds.
constexpr double kLastSetDate = 750'000'000.0;
constexpr double kNow = kLastSetDate + 60;

Workspace buildLargeBooks(int entries) {
    std::mt19937 random(42);
    Workspace books = emptyBooks("Large books", CurrencyCode::usd());
    const RecordList<Account> accounts = bench::makeAccounts(kAccounts);
    books.accounts = accounts;
    books.entries = bench::makeSales(entries, accounts, random);
    // The store's journal carries its id index, found by a second look-up; the edits below
    // keep it as the store's edit path does.
    for (int round = 0; round < 2; ++round) (void)JournalIndex::firstPosition(books.entries, books.entries[0].id);

    RecordList<ChangeSet> history;
    history.reserve(kChangeSets);
    for (int i = 0; i < kChangeSets; ++i) {
        const JournalEntry& entry = books.entries[static_cast<std::size_t>(i)];
        ChangeSummary summary{ChangeSummary::Action::posted, entry.number + " \u00B7 Sale", 1, "entries"};
        history.append(ChangeSet::make(Uuid::random(), kLastSetDate - (kChangeSets - i) * 60.0, ChangeAuthor::user(),
                                       std::move(summary),
                                       {RecordChange{"entries", entry.id.toString(), std::nullopt,
                                                     R"({"memo":"Sale","number":")" + entry.number + R"("})"}}));
    }
    books.history = std::move(history);
    return books;
}

const Workspace& largeBooks(int entries) {
    static std::map<int, const Workspace> built;
    auto found = built.find(entries);
    if (found == built.end()) found = built.emplace(entries, buildLargeBooks(entries)).first;
    return found->second;
}

// The books after the user changed the memo of one entry in the middle of the journal.
Workspace editedBooks(int entries) {
    Workspace books = largeBooks(entries);
    const auto at = static_cast<std::size_t>(entries / 2);
    JournalEntry entry = books.entries[at];
    entry.memo = "Sale to Acme";
    JournalIndex::replace(books.entries, at, std::move(entry));
    return books;
}

void BM_DiffOneEdit(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(0));
    const Workspace& before = largeBooks(entries);
    const Workspace after = editedBooks(entries);
    for (auto _ : state) {
        benchmark::DoNotOptimize(changes(before, after));
    }
}
BENCHMARK(BM_DiffOneEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Each round starts from the same edited books (a copy costs one reference per part), so the
// history holds 3,000 sets every time and the append prunes and caps.
void BM_RecordOneEdit(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(0));
    const Workspace& before = largeBooks(entries);
    const Workspace after = editedBooks(entries);
    for (auto _ : state) {
        Workspace books = after;
        benchmark::DoNotOptimize(recordChange(books, before, ChangeAuthor::user(), kNow));
    }
}
BENCHMARK(BM_RecordOneEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Undo of a recorded set over these books (3,000 sets in the history), from a copy of the
// books each round: the test and the put-backs find the set's records through the journal's id
// index and put them back in place, so the cost is the chunks they touch, whatever the size of
// the journal.
void undoRecorded(benchmark::State& state, const Workspace& edited, int entries) {
    Workspace recorded = edited;
    const Uuid id = recordChange(recorded, largeBooks(entries), ChangeAuthor::user(), kNow)->id;
    for (auto _ : state) {
        Workspace books = recorded;
        benchmark::DoNotOptimize(undo(books, id, ChangeAuthor::user(), false, kNow + 60));
    }
}

void BM_UndoOneSet(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(0));
    undoRecorded(state, editedBooks(entries), entries);
}
BENCHMARK(BM_UndoOneSet)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The undo of an import of 500 entries: 500 records of one list in one set.
void BM_UndoImportOf500Entries(benchmark::State& state) {
    constexpr int entries = 100'000;
    Workspace imported = largeBooks(entries);
    for (int i = 0; i < 500; ++i) {
        JournalEntry entry = imported.entries[static_cast<std::size_t>(i)];
        entry.id = Uuid::random();
        entry.number = "IMP-" + std::to_string(i + 1);
        for (JournalLine& line : entry.lines) line.id = Uuid::random();
        JournalIndex::append(imported.entries, std::move(entry));
    }
    undoRecorded(state, imported, entries);
}
BENCHMARK(BM_UndoImportOf500Entries)->Unit(benchmark::kMillisecond);

// The undo of a delete of 500 entries spread over the journal, each put back at its place: the
// places are read once and the put-backs go in one after another without an index each, so the
// cost is the chunks they touch, not the journal's length for each entry.
void BM_UndoDeleteOf500Entries(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(0));
    const Workspace& before = largeBooks(entries);
    Workspace recorded = before;
    const std::size_t step = static_cast<std::size_t>(entries) / 500;
    std::size_t at = 0;
    recorded.entries.eraseIf([&](const JournalEntry&) { return at++ % step == step / 2; });
    const std::optional<ChangeSet> set = recordChange(recorded, before, ChangeAuthor::user(), kNow);
    const std::vector<RecordPlace> places = removedPlaces(before, *set);
    for (auto _ : state) {
        Workspace books = recorded;
        benchmark::DoNotOptimize(undo(books, set->id, ChangeAuthor::user(), false, kNow + 60, places));
    }
}
BENCHMARK(BM_UndoDeleteOf500Entries)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
