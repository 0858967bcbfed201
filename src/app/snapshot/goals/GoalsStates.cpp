/*
 * Renders the goals page and the goal editor in their various states as image files, from the demo
 * books with two goals added. Those base books are copied into variants with reached, archived or
 * no goals, and a table of shots pairs each set of books with a tab, a selected goal and a height.
 * Every page shot gets a store of its own, so no state passes from one to the next, while the
 * editor shots share one store. A window narrower than 1200 gets a short table of its own and no
 * editor shots.
 */
#include "app/snapshot/goals/GoalsStates.h"

#include <cstdio>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/views/goals/GoalEditor.h"
#include "app/views/goals/GoalsView.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/planning/GoalSuggestions.h"
#include "core/planning/GoalValues.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// Builds a goal that is met at or above `amount`. The start date is fixed at 1 January 2026, so
// `start` should be the value the metric had when that year began.
Goal target(std::string name, GoalMetric metric, Decimal amount, LocalDate deadline, Decimal start) {
    Goal goal;
    goal.id = Uuid::random();
    goal.name = std::move(name);
    goal.kind = Goal::Kind::target;
    goal.metric = metric;
    goal.direction = Goal::Direction::atLeast;
    goal.target = amount;
    goal.deadline = deadline;
    goal.startValue = start;
    goal.startDate = LocalDate::make(2026, 1, 1).value();
    return goal;
}

// Returns a copy of the first goal with exactly this name, so the result doesn't depend on the
// books. An unknown name gives an empty result.
std::optional<Goal> named(const Workspace& books, std::string_view name) {
    for (const Goal& goal : books.goals)
        if (goal.name == name) return goal;
    return std::nullopt;
}

// Holds plain pointers and owns nothing: the books and the texts must outlive the shot. The tables
// below point to string literals and to locals of `renderGoalsStates`.
struct PageShot {
    const char* file;
    const Workspace* books;
    const char* selected; ///< the name of the goal selected; none: no selection
    const char* tab;
    double height;
};

void pageShot(const PageShot& shot, const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> shotStore = store(*shot.books);
    shotStore->setScreen(Screen::goals);
    if (shotStore->isSidebarCollapsed()) shotStore->toggleSidebar(false);
    // Stays empty both when the shot names no goal and when the books don't hold the name; in the
    // second case the page is still rendered, without a selection.
    std::optional<Uuid> selected;
    if (shot.selected)
        if (const std::optional<Goal> goal = named(*shot.books, shot.selected)) selected = goal->id;
    const std::string tab = shot.tab;
    // The selection and the tab are captured by value, so the factory doesn't lean on the locals
    // of this function.
    PageFactory page = [selected, tab](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
        return new GoalsView(books, context, GoalsServices{}, selected, tab);
    };
    render(rootView(*shotStore, Screen::goals, std::move(page)), QSizeF(windowSize().width, shot.height),
           folder / shot.file);
}

// An empty `goal` opens the editor for a new goal, a filled one opens it on that goal.
void editorShot(AppStore& editors, const std::optional<Goal>& goal, const std::filesystem::path& file) {
    render([&editors, goal](ViewContext& context) -> QWidget* {
        return new GoalEditor(editors, context, goal, editors.today(), [] {});
    },
           std::nullopt, file);
}

// Brings the targets down to a rounded step of the current value. The values are measured on
// `base`, which stays as it is while the goals of the copy are replaced.
Workspace allReachedBooks(const Workspace& base) {
    Workspace books = base;
    const AnalyticsBooks analytics(base);
    for (std::size_t i = 0; i < books.goals.size(); ++i) {
        Goal goal = books.goals[i];
        if (goal.kind != Goal::Kind::target) continue;
        const Decimal value = goalValue(analytics, goal.metric, SampleData::demoToday());
        const Decimal step = roundStep(value, false);
        // Targets are only ever lowered. With a step of 40,000 a target of 100,000 becomes 40,000,
        // while with a step of 120,000 it is left alone.
        if (!(step < goal.target)) continue;
        goal.target = step;
        books.goals.replace(i, std::move(goal));
    }
    return books;
}

// Archives one goal the books already have and adds a second one that is archived from the start.
// Either part is skipped without a word if its goal or account isn't found.
Workspace archivedBooks(const Workspace& base) {
    Workspace books = base;
    for (std::size_t i = 0; i < books.goals.size(); ++i) {
        if (books.goals[i].name != "Cash covers 6 months of costs") continue;
        Goal goal = books.goals[i];
        goal.isArchived = true;
        books.goals.replace(i, std::move(goal));
        break;
    }
    for (const Account& account : books.accounts) {
        if (account.name != "Hosting") continue;
        Goal goal;
        goal.id = Uuid::random();
        goal.name = "Keep hosting under $400 a month";
        goal.kind = Goal::Kind::guardrail;
        // The metric carries the id of the account, which is why the goal can only be built once
        // the account is found.
        goal.metric = GoalMetric(GoalMetric::SpendingThisMonth{account.id});
        goal.direction = Goal::Direction::atMost;
        goal.target = Decimal(400);
        goal.startDate = LocalDate::make(2026, 1, 1).value();
        goal.isArchived = true;
        books.goals.append(std::move(goal));
        break;
    }
    return books;
}

} // namespace

Workspace goalsBooks() {
    Workspace books = SampleData::demo();
    // Inserted at the front, so it comes before the demo goals; the cash goal below goes to the
    // end.
    books.goals.insert(0, target("$50K net income a month", GoalMetric(GoalMetric::NetIncomeThisMonth{}), Decimal(50000),
                                 LocalDate::make(2027, 3, 31).value(), Decimal(0)));
    // The cash on 31 December 2025, the day before the goal's start date, serves as its start
    // value. The lambda also ends the life of the analytics before the books are changed again.
    const Decimal cash = [&] {
        const AnalyticsBooks analytics(books);
        return goalValue(analytics, GoalMetric(GoalMetric::Cash{}), LocalDate::make(2025, 12, 31).value());
    }();
    books.goals.append(target("Cash above $100K", GoalMetric(GoalMetric::Cash{}), Decimal(100000),
                              LocalDate::make(2026, 12, 31).value(), cash));
    return books;
}

void renderGoalsStates(const std::filesystem::path& folder) {
    // Turns off buffering, so each printed line appears at once and none is lost if the process
    // ends abruptly.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Workspace base = goalsBooks();
    const double width = windowSize().width;
    // A width of 1199 takes this branch and writes three files; 1200 goes on to the full set.
    if (width < 1200) {
        const PageShot shots[] = {
            {"goals-narrow.png", &base, nullptr, "Active", 900},
            {"goals-narrow-detail.png", &base, "$25K monthly recurring revenue", "Active", 1000},
            {"goals-narrow-breached.png", &base, "Overdue invoices under 15% of receivables", "Active", 1000},
        };
        for (const PageShot& shot : shots) pageShot(shot, folder);
        return;
    }
    const Workspace reached = allReachedBooks(base);
    // Only the goals are cleared; the accounts and entries stay, so suggestions can still be drawn
    // from these books further down.
    Workspace empty = base;
    empty.goals.clear();
    const Workspace archived = archivedBooks(base);
    // The table points to `base`, `reached`, `empty` and `archived`, so all four must stay alive
    // until the loop is done.
    const PageShot shots[] = {
        {"goals-screen.png", &base, nullptr, "Active", 900},
        {"goals-target-detail.png", &base, "$25K monthly recurring revenue", "Active", 1000},
        {"goals-target-behind.png", &base, "$50K net income a month", "Active", 1000},
        {"goals-guardrail-breached.png", &base, "Overdue invoices under 15% of receivables", "Active", 1000},
        {"goals-guardrail-healthy.png", &base, "Cash covers 6 months of costs", "Active", 1000},
        {"goals-achieved.png", &base, "Cash above $100K", "Achieved", 1000},
        {"goals-all-reached.png", &reached, nullptr, "Active", 900},
        {"goals-empty.png", &empty, nullptr, "Active", 900},
        {"goals-archived.png", &archived, nullptr, "Archived", 900},
    };
    for (const PageShot& shot : shots) pageShot(shot, folder);

    const std::unique_ptr<AppStore> editors = store(base);
    const LocalDate today = editors->today();
    editorShot(*editors, std::nullopt, folder / "goals-editor-new.png");
    // If no goal had this name, the editor would open as for a new goal.
    editorShot(*editors, named(base, "Keep software under $150 a month"), folder / "goals-editor-edit.png");
    std::optional<Goal> next;
    // The next target is worked out from the cash goal in the base books; without that goal `next`
    // stays empty.
    if (const std::optional<Goal> cash = named(base, "Cash above $100K")) {
        const AnalyticsBooks analytics(base);
        next = nextTarget(analytics, *cash, today);
    }
    editorShot(*editors, next, folder / "goals-editor-next-target.png");
    std::optional<Goal> suggestion;
    {
        const AnalyticsBooks analytics(empty);
        const std::vector<Goal> suggestions = goalSuggestions(analytics, today);
        // The last suggestion is taken, and the check comes first because `back` on an empty
        // vector is undefined.
        if (!suggestions.empty()) suggestion = suggestions.back();
    }
    editorShot(*editors, suggestion, folder / "goals-editor-suggestion.png");
}

} // namespace kelvo::Snapshot
