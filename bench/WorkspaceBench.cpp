// The books file of large books: 100,000 posted entries over 200 accounts, 5,000 invoices with
// their lines and payments, and 3,000 change sets. Times encoding, decoding, a save (guarded,
// atomic, streamed through a temporary file; the digest of what was written is left to its
// first use), a load (read and decode; the digest is left to its first use), a load whose
// digest is then asked for, as a save's guard does when the file's status cannot prove it
// unchanged, the day's backup after a load, and letting loaded books go before and after asking
// for their digest; a save after a save at two sizes, and the first save after a load.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "BenchBooks.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/FileIO.h"
#include "core/records/BusinessDocument.h"
#include "core/records/ChangeSet.h"

namespace {

using namespace kelvo;
using bench::makeLine;

constexpr int kEntries = 100'000;
constexpr int kAccounts = 200;
constexpr int kDocuments = 5'000;
constexpr int kChangeSets = 3'000;

Decimal cents(std::mt19937& random) {
    std::uniform_int_distribution<int> pick(1, 1'000'000);
    return Decimal::fromParts(false, pick(random), -2);
}

Workspace buildLargeBooks() {
    std::mt19937 random(42);
    Workspace books = emptyBooks("Large books", CurrencyCode::usd());
    const RecordList<Account> accounts = bench::makeChart(kAccounts);
    books.accounts = accounts;
    std::uniform_int_distribution<int> pickAccount(0, kAccounts - 1);
    const LocalDate start(2020, 1, 1);
    books.entries = bench::makeSales(kEntries, accounts, random);

    RecordList<BusinessDocument> documents;
    documents.reserve(kDocuments);
    for (int i = 0; i < kDocuments; ++i) {
        BusinessDocument document;
        document.id = Uuid::random();
        document.number = "INV-" + std::to_string(i + 1);
        document.issueDate = start.addingDays(i / 5);
        document.dueDate = document.issueDate.addingDays(30);
        document.currency = CurrencyCode::usd();
        document.status = DocumentStatus::issued;
        for (int l = 0; l < 3; ++l) {
            DocumentLine line;
            line.id = Uuid::random();
            line.description = "Consulting";
            line.quantity = Decimal(l + 1);
            line.unitPrice = cents(random);
            line.accountID = accounts[pickAccount(random)].id;
            document.lines.push_back(line);
        }
        document.payments = {
            Payment{Uuid::random(), document.dueDate, cents(random), Decimal(1), accounts[0].id, Uuid::random()}};
        documents.append(std::move(document));
    }
    books.documents = std::move(documents);

    RecordList<ChangeSet> history;
    history.reserve(kChangeSets);
    for (int i = 0; i < kChangeSets; ++i) {
        ChangeSet set;
        set.id = Uuid::random();
        set.date = 725846400.0 + i * 60.5;
        set.author = ChangeAuthor::agent("Scribe", "mcp");
        set.summary = ChangeSummary{ChangeSummary::Action::reopenedBooks, "JE-" + std::to_string(i + 1), 1, "entries"};
        set.changes = {RecordChange{"entries", books.entries[i].id.toString(), std::nullopt,
                                    R"({"memo":"Sale","number":"JE-)" + std::to_string(i + 1) + R"("})"}};
        history.append(std::move(set));
    }
    books.history = std::move(history);
    return books;
}

// Books of `entries` sales over `kAccounts` accounts and nothing else, the same each time.
Workspace salesBooks(int entries) {
    std::mt19937 random(7);
    Workspace books = emptyBooks("Sales", CurrencyCode::usd());
    books.accounts = bench::makeChart(kAccounts);
    books.entries = bench::makeSales(entries, books.accounts, random);
    return books;
}

const Workspace& largeBooks() {
    static const Workspace books = buildLargeBooks();
    return books;
}

const std::string& largeText() {
    static const std::string text = largeBooks().encoded();
    return text;
}

void report(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["bytes/entry"] = static_cast<double>(bytes) / kEntries;
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_Encode(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        benchmark::DoNotOptimize(books.encoded());
    }
    report(state, largeText().size());
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

// Encoding as a save streams it: in pieces handed on, never one large string.
void BM_EncodeStreamed(benchmark::State& state) {
    struct Discard final : JsonSink {
        void consume(std::string& piece) override { benchmark::DoNotOptimize(piece.data()); }
    } sink;
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        books.encode(sink);
    }
    report(state, largeText().size());
}
BENCHMARK(BM_EncodeStreamed)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state) {
    const std::string& text = largeText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Workspace::decode(text));
    }
    report(state, text.size());
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

// The run's folder of books files, in TMPDIR (else /tmp), removed when the run ends, whichever
// benchmarks it ran.
std::filesystem::path benchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    static const int removed = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    (void)removed;
    return folder;
}

void BM_Save(benchmark::State& state) {
    const Workspace& books = largeBooks();
    WorkspaceFile file(benchFolder() / "Large.kelvo");
    // The harness may run this function more than once: a file left by an earlier run was never
    // seen by this `file`, and a guarded save would rightly refuse it.
    std::error_code ignored;
    std::filesystem::remove(file.path(), ignored);
    for (auto _ : state) {
        file.save(books, WorkspaceFile::SaveMode::guarded);
    }
    report(state, largeText().size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// One edit's save after another, as the window app saves a run of edits: the guard knows the
// file by the save before it, so it reads nothing back, and the save copies the text of every
// chunk of records the save before wrote (only the books' name changes here), so what is left
// is writing the file. 10,000 and 100,000 sales over 200 accounts side by side: the save must
// grow with the books' text alone. Against `BM_EncodeStreamed`, the save's part beyond the
// writing shows best with TMPDIR on a memory file system, where writing is no disk's flush.
void BM_SaveAfterSave(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    Workspace books = salesBooks(entries);
    WorkspaceFile file(benchFolder() / ("Sales-" + std::to_string(entries) + ".kelvo"));
    file.save(books, WorkspaceFile::SaveMode::overwrite);
    int edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        books.name = "Sales " + std::to_string(++edit);
        state.ResumeTiming();
        file.save(books, WorkspaceFile::SaveMode::guarded);
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file.path())) / 1e6;
}
BENCHMARK(BM_SaveAfterSave)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The device's own part of `BM_SaveAfterSave`: the same file's bytes, already in memory, written
// as a save writes them (a temporary file in pieces, flushed, renamed over the file, the folder
// flushed) and nothing else. On a disk this is the floor under any save that replaces the file
// whole; `BM_SaveAfterSave` beyond it is what the save itself costs.
void BM_WriteSavedBytes(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const std::string bytes = salesBooks(entries).encoded();
    const std::filesystem::path path = benchFolder() / ("Bytes-" + std::to_string(entries) + ".kelvo");
    writeFileAtomically(path, bytes);
    constexpr std::size_t piece = std::size_t{1} << 20;
    for (auto _ : state) {
        AtomicFileWriter file(path);
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            file.append(std::string_view(bytes).substr(at, piece));
        }
        file.commit();
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_WriteSavedBytes)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The first save after a load, as the window app saves the first edit after opening large
// books: the load (not timed) has the books encoded beside a moment later, so a save made a
// second after the load copies the text of every chunk of records the edit left alone. The
// file is left to settle before the load, as books opened are, so the guard trusts its status.
void BM_SaveAfterLoad(benchmark::State& state) {
    const Workspace made = salesBooks(100'000);
    const std::filesystem::path path = benchFolder() / "Loaded.kelvo";
    WorkspaceFile(path).save(made, WorkspaceFile::SaveMode::overwrite);
    int edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::seconds(BooksFileState::settledSeconds + 1));
        WorkspaceFile file(path);
        Workspace books = file.load();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        books.name = "Sales " + std::to_string(++edit);
        state.ResumeTiming();
        file.save(books, WorkspaceFile::SaveMode::guarded);
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_SaveAfterLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// The day's backup at launch, just after the books' load: Arg(0) of a settled file, whose status
// proves it still holds what the load read, so the backup copies those bytes; Arg(1) of books
// loaded by another object, so the backup reads the file again. The loads are not timed.
void BM_BackUpAfterLoad(benchmark::State& state) {
    const std::filesystem::path path = benchFolder() / "BackedUp.kelvo";
    WorkspaceFile(path).save(largeBooks(), WorkspaceFile::SaveMode::overwrite);
    std::this_thread::sleep_for(std::chrono::seconds(BooksFileState::settledSeconds + 1));
    LocalDate day(2030, 1, 1);
    for (auto _ : state) {
        state.PauseTiming();
        WorkspaceFile file(path);
        WorkspaceFile other(path);
        benchmark::DoNotOptimize((state.range(0) == 0 ? file : other).load());
        day = day.addingDays(1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(file.backUpIfNeeded(day, 2));
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_BackUpAfterLoad)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// Letting books go once loaded: Arg(0) before their digest is asked for, which ends the digest
// thread's pause at once; Arg(1) after asking for it within the pause, which hashes at once.
// Both stay far below the pause of a quarter second. The loads are not timed; a few iterations,
// as each load takes long against what is timed.
void BM_LetGoAfterLoad(benchmark::State& state) {
    const std::filesystem::path path = benchFolder() / "LetGo.kelvo";
    WorkspaceFile(path).save(largeBooks(), WorkspaceFile::SaveMode::overwrite);
    for (auto _ : state) {
        state.PauseTiming();
        auto file = std::make_unique<WorkspaceFile>(path);
        benchmark::DoNotOptimize(file->load());
        state.ResumeTiming();
        if (state.range(0) == 1) benchmark::DoNotOptimize(file->lastSeen()->sha256.hex());
        file.reset();
    }
    state.counters["MB"] = static_cast<double>(largeText().size()) / 1e6;
}
BENCHMARK(BM_LetGoAfterLoad)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg(0): the load alone; Arg(1): the load, then its digest.
void BM_Load(benchmark::State& state) {
    WorkspaceFile file(benchFolder() / "Large.kelvo");
    file.save(largeBooks(), WorkspaceFile::SaveMode::overwrite);
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.load());
        if (state.range(0) == 1) benchmark::DoNotOptimize(file.lastSeen()->sha256.hex());
    }
    report(state, largeText().size());
}
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
