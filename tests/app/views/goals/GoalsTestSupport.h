/*
 * Builds goals and statuses from short literals and opens a store on the goals screen. Amounts are
 * passed as text and go through dec, so a test states them exactly. The fixture owns the store and
 * lends it out by reference, so it must outlive any view built on that store.
 */
#pragma once

// Goals and statuses typed in one call, and a store over books for the goal actions' tests.

#include <memory>
#include <optional>

#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/planning/GoalStatus.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo::goals_test {

using namespace test;

// The id is random, so two goals made from equal arguments still have different ids.
inline Goal goal(Goal::Kind kind, GoalMetric metric, Goal::Direction direction, const char* target) {
    Goal made;
    made.id = Uuid::random();
    made.kind = kind;
    made.metric = metric;
    made.direction = direction;
    made.target = dec(target);
    made.startDate = day("2026-01-01");
    return made;
}

// Nothing is worked out from the goal: state, current and progress are stored as given, even if
// they disagree.
inline GoalStatus status(Goal of, const char* current, GoalStatus::State state, const char* progress = "0",
                         std::optional<const char*> expected = std::nullopt) {
    GoalStatus made;
    made.goal = std::move(of);
    made.current = dec(current);
    made.state = state;
    made.progress = dec(progress);
    if (expected) made.expected = dec(*expected);
    return made;
}

inline const GoalMetric cash{GoalMetric::Cash{}};
inline const GoalMetric mrr{GoalMetric::MonthlyRecurringRevenue{}};
inline const GoalMetric overdue{GoalMetric::OverdueShare{}};
inline const GoalMetric cover{GoalMetric::CashCoverMonths{}};
inline const GoalMetric days{GoalMetric::AverageDaysToPay{}};

/// A store over books with preferences of its own in a temporary folder and today pinned.
class StoreFixture {
public:
    // Another call destroys the earlier store, so references from previous calls dangle.
    AppStore& over(Workspace books, LocalDate today) {
        preferences_ = std::make_unique<Preferences>(folder_.path() / "preferences.json");
        AppStoreOptions options;
        options.preferences = preferences_.get();
        options.snapshotRun = true;
        store_ = std::make_unique<AppStore>(std::move(books), std::nullopt, std::move(options));
        store_->setToday(today);
        store_->setScreen(Screen::goals);
        return *store_;
    }

private:
    // Members are destroyed in reverse order: the store goes before the preferences it got by raw
    // pointer, and the folder goes last.
    TempFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AppStore> store_;
};

} // namespace kelvo::goals_test
