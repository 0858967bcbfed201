// What agents leave waiting, at their largest: a setup proposal of 200 accounts and 1,000
// opening lines worked out on a copy of the books (the preview), turned into the review's
// tables, and its review sheet built, shown on the opening balances and scrolled through; and
// twenty waiting changes approved on books of 100,000 posted entries, saved once.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

#include "BenchBooks.h"
#include "app/snapshot/agents/AgentsStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/agents/PartTable.h"
#include "app/views/agents/ProposalReviewSheet.h"
#include "app/views/agents/model/ProposalParts.h"
#include "app/views/kit/ViewContext.h"
#include "core/agent/AgentToolbox.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "core/records/PendingChange.h"

namespace {

using namespace kelvo;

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

const Workspace& proposalBooks() {
    static const Workspace books = Snapshot::largeProposalBooks(200, 1000);
    return books;
}

void BM_LargeProposalPreview(benchmark::State& state) {
    const Workspace& books = proposalBooks();
    for (auto _ : state) benchmark::DoNotOptimize(preview(books, books.proposals[0]));
}
BENCHMARK(BM_LargeProposalPreview)->Unit(benchmark::kMillisecond);

void BM_LargeProposalTables(benchmark::State& state) {
    const Workspace& books = proposalBooks();
    const ProposalPreview shown = preview(books, books.proposals[0]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProposalParts::accounts(shown, books.reporting));
        benchmark::DoNotOptimize(ProposalParts::opening(shown, *shown.after));
    }
}
BENCHMARK(BM_LargeProposalTables)->Unit(benchmark::kMillisecond);

// The store over the proposal's books, in memory.
struct ReviewStore {
    BenchFolder folder;
    Preferences preferences{folder.path / "preferences.json"};
    std::unique_ptr<AppStore> store;
    ViewContext context;
    ReviewStore() {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(proposalBooks(), std::nullopt, options);
    }
};

// Opening the sheet on the opening balances and drawing it, as the window shows it first.
void BM_LargeProposalSheetOpens(benchmark::State& state) {
    ReviewStore review;
    for (auto _ : state) {
        ProposalReviewSheet sheet(*review.store, review.context, review.store->workspace().proposals[0], [] {});
        sheet.selectTab("Opening balances");
        sheet.resize(sheet.sizeHint());
        benchmark::DoNotOptimize(sheet.grab());
    }
}
BENCHMARK(BM_LargeProposalSheetOpens)->Unit(benchmark::kMillisecond);

// One step of scrolling through the 1,000 opening lines: the new part of the view drawn.
void BM_LargeProposalSheetScrolls(benchmark::State& state) {
    ReviewStore review;
    ProposalReviewSheet sheet(*review.store, review.context, review.store->workspace().proposals[0], [] {});
    sheet.selectTab("Opening balances");
    sheet.resize(sheet.sizeHint());
    sheet.show();
    QApplication::processEvents();
    auto* scroll = sheet.findChild<QScrollArea*>(QStringLiteral("proposalContent"));
    QScrollBar* bar = scroll->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->setValue((step++ * 40) % std::max(1, bar->maximum()));
        scroll->viewport()->repaint();
    }
    state.counters["lines"] = 1000;
}
BENCHMARK(BM_LargeProposalSheetScrolls)->Unit(benchmark::kMicrosecond);

// Books of 100,000 posted sales and twenty drafts an agent asked to post, in a file.
Workspace waitingBooks(std::vector<Uuid>& ids) {
    std::mt19937 random(7);
    Workspace books = emptyBooks("Large", CurrencyCode::usd());
    books.accounts = bench::makeChart(60);
    books.entries = bench::makeSales(100'000, books.accounts, random);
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
    return books;
}

// "Approve all" on the sheet: twenty approvals, one publication, and the one save they ask for.
void BM_ApproveTwentyAndSaveOnce(benchmark::State& state) {
    std::vector<Uuid> ids;
    const Workspace books = waitingBooks(ids);
    BenchFolder folder;
    const std::filesystem::path path = folder.path / "Large.kelvo";
    Preferences preferences(folder.path / "preferences.json");
    int saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeBooksFile(books, path);
        WorkspaceFile file(path);
        Workspace opened = file.load();
        AppStoreOptions options;
        options.preferences = &preferences;
        AppStore store(std::move(opened), std::move(file), options);
        QObject::connect(&store, &AppStore::saveStatusChanged, [&store, &saves] {
            if (store.saveStatus() == SaveStatus::saved()) ++saves;
        });
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.approvePending(ids));
        benchmark::DoNotOptimize(store.saveNow());
    }
    state.counters["saves per approval of 20"] = static_cast<double>(saves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ApproveTwentyAndSaveOnce)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made and ended in main, as the program's is: one left to the exit handlers outlives the
    // parts of Qt it needs to end.
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
