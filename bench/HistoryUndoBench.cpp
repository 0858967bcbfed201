// Undo in large books: 100,000 posted entries and 3,000 change sets, each set the edit of one
// entry's memo, plus one import set of 500 entries. Times the undo test and the undo of one set;
// both should cost one pass over the entries' pointers, not one pass per record of the set.
#include <benchmark/benchmark.h>

#include <string>

#include "core/HistoryRecording.h"
#include "core/HistoryUndo.h"
#include "core/Workspace.h"

namespace {

using namespace kelvo;

constexpr int kEntries = 100'000;
constexpr int kChangeSets = 3'000;
constexpr int kImported = 500;
constexpr double kStart = 800'000'000;

JournalEntry makeEntry(const Workspace& books, int i) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = "JE-" + std::to_string(i + 1);
    entry.date = LocalDate(2020, 1, 1).addingDays(i / 50);
    entry.memo = "Sale";
    entry.status = EntryStatus::posted;
    for (int side = 0; side < 2; ++side) {
        JournalLine line;
        line.id = Uuid::random();
        line.accountID = books.accounts[static_cast<std::size_t>(side)].id;
        (side == 0 ? line.debit : line.credit) = Decimal::fromParts(false, 1000 + i, -2);
        line.currency = CurrencyCode::usd();
        entry.lines.push_back(line);
    }
    return entry;
}

struct LargeBooks {
    Workspace books;
    Uuid memoSet;   // one set in the middle of the history
    Uuid importSet; // the import of kImported entries
    double now = kStart;
};

const LargeBooks& largeBooks() {
    static const LargeBooks built = [] {
        LargeBooks large;
        Workspace& books = large.books;
        books = Workspace::empty("Large books", CurrencyCode::usd());
        RecordList<JournalEntry> entries;
        entries.reserve(kEntries);
        for (int i = 0; i < kEntries; ++i) entries.append(makeEntry(books, i));
        books.entries = std::move(entries);

        const ChangeAuthor user = ChangeAuthor::user();
        for (int i = 0; i < kChangeSets - 1; ++i) {
            const Workspace before = books;
            const std::size_t at = static_cast<std::size_t>(i) * 33 % kEntries;
            JournalEntry changed = books.entries[at];
            changed.memo = "Sale " + std::to_string(i);
            books.entries.replace(at, std::move(changed));
            large.now += 60;
            const auto set = recordChange(books, before, user, large.now);
            if (i == kChangeSets / 2) large.memoSet = set->id;
        }
        const Workspace before = books;
        for (int i = 0; i < kImported; ++i) books.entries.append(makeEntry(books, kEntries + i));
        large.now += 60;
        large.importSet = recordChange(books, before, user, large.now)->id;
        return large;
    }();
    return built;
}

const ChangeSet& setWithID(const Workspace& books, const Uuid& id) {
    for (const ChangeSet& set : books.history) {
        if (set.id == id) return set;
    }
    std::abort();
}

void BM_UndoProblemOneSet(benchmark::State& state) {
    const LargeBooks& large = largeBooks();
    const ChangeSet& set = setWithID(large.books, large.memoSet);
    for (auto _ : state) benchmark::DoNotOptimize(undoProblem(large.books, set));
}
BENCHMARK(BM_UndoProblemOneSet)->Unit(benchmark::kMillisecond);

void undoSet(benchmark::State& state, bool imported) {
    const LargeBooks& large = largeBooks();
    const Uuid id = imported ? large.importSet : large.memoSet;
    for (auto _ : state) {
        Workspace books = large.books; // shares every list; the undo copies what it changes
        benchmark::DoNotOptimize(undo(books, id, ChangeAuthor::user(), false, large.now + 60));
    }
}

void BM_UndoOneSet(benchmark::State& state) { undoSet(state, false); }
BENCHMARK(BM_UndoOneSet)->Unit(benchmark::kMillisecond);

void BM_UndoImportOf500Entries(benchmark::State& state) { undoSet(state, true); }
BENCHMARK(BM_UndoImportOf500Entries)->Unit(benchmark::kMillisecond);

} // namespace
