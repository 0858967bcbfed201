// The activity log on large books: 100,000 posted sales and a full history of 3,000 change
// sets (the most the history keeps), a third of them agents' changes made for chat requests in
// runs of three, one an import of 500 entries. The page's facts are read once per state of the
// books; a refresh picks the shown sets, groups them by request and day and makes the rows; a
// keystroke of the search reruns the pick over the texts the first search made; the panel of the
// import holds back all but twelve cards; the screen offscreen takes a typed search.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchBooks.h"
#include "app/store/AppStore.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/activity/model/ActivityPage.h"
#include "app/views/activity/model/ActivityRows.h"
#include "app/views/activity/model/ChangePanelModel.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/SearchField.h"
#include "core/books/StarterBooks.h"
#include "core/history/RecordImage.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

constexpr double start = 789'000'000.0;

RecordChange memoChange(const JournalEntry& entry, int n) {
    JournalEntry after = entry;
    after.memo = "Sale · corrected " + std::to_string(n);
    return RecordChange{"entries", entry.id.toString(), recordImage(entry), recordImage(after)};
}

const Workspace& largeBooks() {
    static const Workspace books = [] {
        const FixedClock clock(start);
        Workspace made = emptyBooks("Large", CurrencyCode::usd());
        const Account bank = bench::named(made, "Bank account");
        const Account sales = bench::named(made, "Sales");
        for (int i = 0; i < 100'000; ++i)
            made.entries.append(bench::makeSale(i, LocalDate(2021, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2),
                                                bank, sales));
        std::vector<RecordChange> imported;
        for (int i = 0; i < 500; ++i)
            imported.push_back(RecordChange{"entries", made.entries[99'000 + i].id.toString(), std::nullopt,
                                            recordImage(made.entries[99'000 + i])});
        made.history.append(ChangeSet::make(Uuid::random(), start, ChangeAuthor::agent("Importer", "mcp"),
                                            ChangeSummary{ChangeSummary::Action::imported, "", 500, "entries"},
                                            std::move(imported)));
        for (int n = 1; n < 3'000; ++n) {
            const JournalEntry& entry = made.entries[static_cast<std::size_t>(n * 31)];
            const bool agent = n % 3 != 0;
            const ChangeAuthor author = agent ? ChangeAuthor::agent(n % 2 ? "Claude Code" : "Codex", "chat") : ChangeAuthor::user();
            std::optional<std::string> prompt;
            if (agent) prompt = "Request " + std::to_string(n / 6);
            made.history.append(ChangeSet::make(Uuid::random(), start + 600.0 * n, author,
                                                ChangeSummary{ChangeSummary::Action::edited, entry.number, 1, "entries"},
                                                {memoChange(entry, n)}, !agent, prompt));
        }
        return made;
    }();
    return books;
}

void BM_ActivityBasis(benchmark::State& state) {
    for (auto _ : state) {
        ActivityBasis basis(largeBooks());
        benchmark::DoNotOptimize(basis.authorOptions().data());
    }
}
BENCHMARK(BM_ActivityBasis)->Unit(benchmark::kMillisecond);

// Books whose history is 1,500 issued documents, each undone: every "issued" title names the
// document's kind and every "undid" title names the set it undid, over 20,000 documents.
const Workspace& issuedAndUndoneBooks() {
    static const Workspace books = [] {
        const FixedClock clock(start);
        Workspace made = emptyBooks("Issued", CurrencyCode::usd());
        for (int i = 0; i < 20'000; ++i) {
            BusinessDocument document;
            document.id = Uuid::random();
            document.kind = i % 2 ? DocumentKind::bill : DocumentKind::invoice;
            document.number = "DOC-" + std::to_string(i);
            document.currency = CurrencyCode::usd();
            made.documents.append(document);
        }
        for (int n = 0; n < 1'500; ++n) {
            const std::string number = "DOC-" + std::to_string(n * 13);
            const ChangeSet issued = ChangeSet::make(Uuid::random(), start + 600.0 * n, ChangeAuthor::user(),
                                                     ChangeSummary{ChangeSummary::Action::issued, number, 1, "documents"}, {});
            made.history.append(issued);
            ChangeSet undo = ChangeSet::make(Uuid::random(), start + 600.0 * n + 300, ChangeAuthor::user(),
                                             ChangeSummary{ChangeSummary::Action::undid, number, 1, "documents"}, {});
            undo.undoes = issued.id;
            made.history.append(undo);
        }
        return made;
    }();
    return books;
}

// The facts of every row of that history, as the first search reads them: one index of the
// books for all titles, not a walk of the documents or the history per set.
void BM_ActivityIssuedAndUndoneTitles(benchmark::State& state) {
    for (auto _ : state) {
        const ActivityBasis basis(issuedAndUndoneBooks());
        for (const ChangeSet* set : basis.newestFirst()) benchmark::DoNotOptimize(basis.facts(*set).title.size());
    }
}
BENCHMARK(BM_ActivityIssuedAndUndoneTitles)->Unit(benchmark::kMillisecond);

// One refresh of the list: the shown sets, their rows grouped by request and day, every line.
void BM_ActivityListRefresh(benchmark::State& state) {
    const ActivityBasis basis(largeBooks());
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::vector<ActivityItem> items = activityItems(ActivityPage::shownSets(basis, {}));
        const std::vector<ActivityLine> made =
            ActivityRows::lines(basis, ActivityPage::days(items), LocalDate(2026, 1, 1), std::nullopt, {}, {});
        lines = made.size();
        benchmark::DoNotOptimize(made.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ActivityListRefresh)->Unit(benchmark::kMillisecond);

// The first search makes every set's searchable text once.
void BM_ActivityFirstSearch(benchmark::State& state) {
    for (auto _ : state) {
        const ActivityBasis basis(largeBooks());
        benchmark::DoNotOptimize(ActivityPage::shownSets(basis, {.query = "JE-9"}).data());
    }
}
BENCHMARK(BM_ActivityFirstSearch)->Unit(benchmark::kMillisecond);

// Each further keystroke only compares texts.
void BM_ActivitySearchKeystroke(benchmark::State& state) {
    const ActivityBasis basis(largeBooks());
    (void)ActivityPage::shownSets(basis, {.query = "J"});
    std::size_t shown = 0;
    for (auto _ : state) {
        const std::vector<const ChangeSet*> sets = ActivityPage::shownSets(basis, {.query = "corrected 12"});
        shown = sets.size();
        benchmark::DoNotOptimize(sets.data());
    }
    state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_ActivitySearchKeystroke)->Unit(benchmark::kMillisecond);

// The panel of the import of 500 entries: twelve cards and the undo tests of the set.
void BM_ActivityImportPanel(benchmark::State& state) {
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-activity-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    const AppStore store(largeBooks(), std::nullopt, std::move(options));
    const ChangeSet& import = store.workspace().history[0];
    for (auto _ : state) {
        const ChangePanelView view = ChangePanelModel::panel(store.workspace(), store.accountIndex(), {&import}, false);
        benchmark::DoNotOptimize(view.cards.data());
    }
}
BENCHMARK(BM_ActivityImportPanel)->Unit(benchmark::kMillisecond);

// The screen offscreen: a search typed and cleared, each a whole refresh of the page.
void BM_ActivityScreenSearch(benchmark::State& state) {
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-activity-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(largeBooks(), std::nullopt, std::move(options));
    ViewContext context;
    context.setContentWidth(1300);
    ActivityView view(store, context);
    view.resize(1300, 900);
    view.show();
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        view.edit([typed](ActivityPageState& s) { s.query = typed ? "corrected 12" : ""; });
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ActivityScreenSearch)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
