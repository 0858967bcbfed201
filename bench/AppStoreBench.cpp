// The store's edit path and saving on books of 100,000 posted entries: one edit of one record
// through `perform` (copy, change history, publish, undo step), `saveNow` after such an edit
// (the whole file written through the guarded save), and a save that finds one change of an
// agent's process on disk and merges it first (read the file, three-way merge, write).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

#include "BenchBooks.h"
#include "app/store/AppStore.h"
#include "core/books/StarterBooks.h"
#include "core/history/HistoryRecording.h"
#include "core/preferences/Preferences.h"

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

Workspace largeBooks() {
    std::mt19937 random(7);
    Workspace books = emptyBooks("Large", CurrencyCode::usd());
    books.accounts = bench::makeChart(60);
    books.entries = bench::makeSales(entryCount, books.accounts, random);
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

    StoreOnDisk() {
        ensureApplication();
        writeBooksFile(largeBooks(), booksPath);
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

void BM_SaveMergingOneAgentChange(benchmark::State& state) {
    StoreOnDisk setup;
    WorkspaceFile agentFile(setup.booksPath);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        setup.store->update([&](Workspace& books) { renameContact(books, round % 250, round); });
        // The agent's process renames another contact and saves between the edit and its save.
        Workspace agentBooks = agentFile.load();
        const Workspace before = agentBooks;
        renameContact(agentBooks, 250 + round % 250, round);
        (void)recordChange(agentBooks, before, ChangeAuthor::agent("Helper", "mcp"), 1.0e9 + round * 10.0);
        agentFile.save(agentBooks);
        state.ResumeTiming();
        benchmark::DoNotOptimize(setup.store->saveNow());
    }
}
BENCHMARK(BM_SaveMergingOneAgentChange)->Unit(benchmark::kMillisecond);

} // namespace
