// The store's edit path and saving on books of 100,000 posted entries: one edit of one record
// through `perform` (copy, change history, publish, undo step), `saveNow` after such an edit
// (the whole file written through the guarded save), and a save that finds one change of an
// agent's process on disk and merges it first (read the file, three-way merge, write). Then
// the watch of the open file: a quiet tick, a tick that takes in one change an agent's process
// wrote, and a switch between two such books files. Last, what lists ask per row, the account
// that stands for an entry and its cash effect, over every entry, and the approval of twenty
// changes an agent left waiting.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <unistd.h>

#include "BenchBooks.h"
#include "app/services/BooksMerge.h"
#include "app/store/AppStoreCore.h"
#include "core/agent/AgentToolbox.h"
#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/history/HistoryRecording.h"
#include "core/preferences/Preferences.h"
#include "core/records/PendingChange.h"

namespace {

using namespace kelvo;

constexpr int entryCount = 100'000;

// Qt's timers need an application object; one for the whole program.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "AppStoreBench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

Workspace largeBooks(int entries = entryCount) {
    std::mt19937 random(7);
    Workspace books = emptyBooks("Large", CurrencyCode::usd());
    books.accounts = bench::makeChart(60);
    books.entries = bench::makeSales(entries, books.accounts, random);
    for (int i = 0; i < 500; ++i) {
        Contact contact;
        contact.id = Uuid::random();
        contact.name = "Customer " + std::to_string(i);
        books.contacts.append(contact);
    }
    return books;
}

// Renames the contact at `index` to a new name each call.
void renameContact(Workspace& books, std::size_t index, int round) {
    Contact contact = books.contacts[index];
    contact.name = "Customer renamed " + std::to_string(round);
    books.contacts.replace(index, contact);
}

struct StoreOnDisk {
    BenchFolder folder;
    Preferences preferences{folder.path / "preferences.json"};
    std::filesystem::path booksPath = folder.path / "Large.kelvo";
    std::unique_ptr<AppStore> store;

    explicit StoreOnDisk(int entries = entryCount) {
        ensureApplication();
        writeBooksFile(largeBooks(entries), booksPath);
        WorkspaceFile file(booksPath);
        Workspace books = file.load();
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::move(file), options);
    }
};

void BM_PerformOneRecord(benchmark::State& state) {
    StoreOnDisk setup;
    int round = 0;
    for (auto _ : state) {
        ++round;
        setup.store->perform("Couldn’t rename", [&](Workspace& books) { renameContact(books, round % 500, round); });
    }
}
BENCHMARK(BM_PerformOneRecord)->Unit(benchmark::kMicrosecond);

// The road of the journal's editor: one entry's memo changed through `perform`, in books of
// 10,000 and 100,000 entries. The cost must not grow with the books.
void BM_PerformEntryMemoEdit(benchmark::State& state) {
    StoreOnDisk setup(static_cast<int>(state.range(0)));
    const std::size_t count = setup.store->workspace().entries.size();
    int round = 0;
    for (auto _ : state) {
        ++round;
        const std::size_t at = (count / 2 + static_cast<std::size_t>(round) * 7919) % count;
        setup.store->perform("Couldn’t save the entry", [&](Workspace& books) {
            JournalEntry edited = books.entries[at];
            edited.memo = "Memo " + std::to_string(round);
            editEntry(books, std::move(edited));
        });
    }
}
BENCHMARK(BM_PerformEntryMemoEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_SaveNow(benchmark::State& state) {
    StoreOnDisk setup;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        setup.store->update([&](Workspace& books) { renameContact(books, round % 500, round); });
        state.ResumeTiming();
        benchmark::DoNotOptimize(setup.store->saveNow());
    }
}
BENCHMARK(BM_SaveNow)->Unit(benchmark::kMillisecond);

// The agent's process renames one contact, records the change as the agent's and saves.
void agentRenames(WorkspaceFile& agentFile, int contact, int round) {
    Workspace agentBooks = agentFile.load();
    const Workspace before = agentBooks;
    renameContact(agentBooks, contact, round);
    (void)recordChange(agentBooks, before, ChangeAuthor::agent("Helper", "mcp"), 1.0e9 + round * 10.0);
    agentFile.save(agentBooks);
}

void BM_SaveMergingOneAgentChange(benchmark::State& state) {
    StoreOnDisk setup(static_cast<int>(state.range(0)));
    WorkspaceFile agentFile(setup.booksPath);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        setup.store->update([&](Workspace& books) { renameContact(books, round % 250, round); });
        // The agent's process renames another contact and saves between the edit and its save.
        agentRenames(agentFile, 250 + round % 250, round);
        state.ResumeTiming();
        benchmark::DoNotOptimize(setup.store->saveNow());
    }
}
BENCHMARK(BM_SaveMergingOneAgentChange)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// What a save off the main thread leaves to the main thread when an agent wrote meanwhile: the
// merge of the books it read into the open ones (the read and the writes run on the worker).
void BM_MergeOneAgentChangeOnTheMainThread(benchmark::State& state) {
    StoreOnDisk setup(static_cast<int>(state.range(0)));
    const Workspace base = setup.store->workspace();
    Workspace ours = base;
    renameContact(ours, 1, 1);
    WorkspaceFile agentFile(setup.booksPath);
    agentRenames(agentFile, 300, 1);
    const Workspace theirs = WorkspaceFile(setup.booksPath).load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mergeBooks(base, ours, theirs));
    }
}
BENCHMARK(BM_MergeOneAgentChangeOnTheMainThread)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_WatchTickWithoutChange(benchmark::State& state) {
    StoreOnDisk setup;
    // Past the few seconds in which a fresh write's status cannot prove it unchanged (then a
    // tick compares the content instead).
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    setup.store->reloadIfChangedOnDisk();
    for (auto _ : state) {
        setup.store->reloadIfChangedOnDisk();
    }
}
BENCHMARK(BM_WatchTickWithoutChange)->Unit(benchmark::kMicrosecond);

void BM_ReloadWithOneAgentChange(benchmark::State& state) {
    StoreOnDisk setup;
    WorkspaceFile agentFile(setup.booksPath);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        agentRenames(agentFile, round % 500, round);
        state.ResumeTiming();
        setup.store->reloadIfChangedOnDisk();
    }
}
BENCHMARK(BM_ReloadWithOneAgentChange)->Unit(benchmark::kMillisecond);

void BM_SwitchTo(benchmark::State& state) {
    StoreOnDisk setup;
    const std::filesystem::path otherPath = setup.folder.path / "Other.kelvo";
    writeBooksFile(largeBooks(), otherPath);
    bool toOther = true;
    for (auto _ : state) {
        state.PauseTiming();
        WorkspaceFile file(toOther ? otherPath : setup.booksPath);
        Workspace books = file.load();
        toOther = !toOther;
        state.ResumeTiming();
        benchmark::DoNotOptimize(setup.store->switchTo(std::move(books), std::move(file)));
    }
}
BENCHMARK(BM_SwitchTo)->Unit(benchmark::kMillisecond);

// The large books with every fifth account a money account, in a store without a file.
struct StoreInMemory {
    BenchFolder folder;
    Preferences preferences{folder.path / "preferences.json"};
    std::unique_ptr<AppStore> store;

    explicit StoreInMemory(Workspace books) {
        ensureApplication();
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
    }
};

Workspace largeBooksWithBanks() {
    Workspace books = largeBooks();
    for (std::size_t i = 0; i < books.accounts.size(); i += 5) {
        Account bank = books.accounts[i];
        bank.isBank = true;
        books.accounts.replace(i, bank);
    }
    return books;
}

void BM_MainAccountAndCashEffectOfEveryEntry(benchmark::State& state) {
    StoreInMemory setup(largeBooksWithBanks());
    const AppStore& store = *setup.store;
    for (auto _ : state) {
        std::size_t found = 0;
        Decimal cash;
        for (const JournalEntry& entry : store.workspace().entries) {
            found += store.mainAccount(entry) != nullptr ? 1 : 0;
            if (const std::optional<Decimal> effect = store.cashEffect(entry)) cash = cash + *effect;
        }
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(cash);
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_MainAccountAndCashEffectOfEveryEntry)->Unit(benchmark::kMillisecond);

void BM_ApprovePendingTwenty(benchmark::State& state) {
    Workspace books = largeBooks();
    std::vector<Uuid> ids;
    for (int i = 0; i < 20; ++i) {
        JournalEntry draft = books.entries[static_cast<std::size_t>(i)];
        draft.id = Uuid::random();
        draft.number = "D-" + std::to_string(i + 1);
        draft.status = EntryStatus::draft;
        books.entries.append(draft);
        (void)AgentToolbox::run("post_entry", JSONValue::makeObject({{"number", draft.number}}), books,
                                LocalDate(2026, 3, 10), "Helper", AgentPermission::ask);
        ids.push_back(books.pending.back().id);
    }
    for (auto _ : state) {
        state.PauseTiming();
        StoreInMemory setup(books);
        state.ResumeTiming();
        benchmark::DoNotOptimize(setup.store->approvePending(ids));
    }
}
BENCHMARK(BM_ApprovePendingTwenty)->Unit(benchmark::kMillisecond);

} // namespace
