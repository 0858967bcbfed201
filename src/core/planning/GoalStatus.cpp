/*
 * Judges goals on a day and sorts them for display. A goal's metric value is compared with its
 * target first; only an unmet target goes on to be measured against the straight path from its
 * start to its deadline. The same comparison is repeated on earlier days to find when the present
 * condition began.
 */
#include "core/planning/GoalStatus.h"

#include <algorithm>

#include "core/planning/GoalValues.h"

namespace kelvo {
namespace {

Decimal clamped(const Decimal& value) { return std::clamp(value, Decimal(), Decimal(1)); }

void byNeed(std::vector<GoalStatus>& statuses) {
    // The partition is stable, so goals keep their stored order within the two groups.
    std::stable_partition(statuses.begin(), statuses.end(), [](const GoalStatus& s) { return s.needsYou(); });
}

} // namespace

bool holds(const Goal& goal, const Decimal& value) {
    return goal.direction == Goal::Direction::atLeast ? value >= goal.target : value <= goal.target;
}

std::vector<GoalStatus> GoalLists::active() const {
    std::vector<GoalStatus> all = targets;
    all.insert(all.end(), guardrails.begin(), guardrails.end());
    return all;
}

GoalStatus goalStatus(const AnalyticsBooks& books, const Goal& goal, LocalDate today) {
    GoalStatus status;
    status.goal = goal;
    status.current = goalValue(books, goal.metric, today);
    const bool met = holds(goal, status.current);
    if (goal.kind == Goal::Kind::guardrail) {
        status.state = met ? GoalStatus::State::healthy : GoalStatus::State::breached;
        status.progress = met ? Decimal(1) : Decimal();
        return status;
    }
    // Picks the point where progress counts as 0. With a start of 400, a target of 1000 and a
    // value of 700, progress is 0.7 from zero but 0.5 when counted from the start.
    const bool fromZero = goal.direction == Goal::Direction::atLeast && !goal.countFromStart && goal.target > Decimal();
    const Decimal base = fromZero ? Decimal() : goal.startValue;
    const Decimal span = goal.target - base;
    status.progress = span.isZero() ? Decimal() : clamped((status.current - base) / span);
    if (met) {
        status.state = GoalStatus::State::met;
        status.progress = Decimal(1);
        return status;
    }
    status.state = GoalStatus::State::onPace;
    // Without a usable deadline the target stays on pace and both expected fields stay empty.
    if (!goal.deadline || goal.startDate >= *goal.deadline) return status;
    const std::int64_t totalDays = goal.startDate.daysUntil(*goal.deadline);
    // Before the start date no days have elapsed, so the path still asks for the start value.
    const std::int64_t elapsed = std::max<std::int64_t>(goal.startDate.daysUntil(today), 0);
    const Decimal fraction = clamped(Decimal(elapsed) / Decimal(totalDays));
    const Decimal expectedValue = goal.startValue + (goal.target - goal.startValue) * fraction;
    const bool behind =
        goal.direction == Goal::Direction::atLeast ? status.current < expectedValue : status.current > expectedValue;
    if (behind) status.state = GoalStatus::State::behind;
    status.expectedValue = expectedValue;
    // The path runs from the start value even when progress counts from zero, so the expected
    // value is converted with the same base as progress to keep the two comparable. Halfway from
    // 400 to 1000 is 700, shown as 0.7 from zero.
    status.expected = span.isZero() ? Decimal(1) : clamped((expectedValue - base) / span);
    return status;
}

GoalLists goalLists(const AnalyticsBooks& books, LocalDate today) {
    GoalLists lists;
    for (const Goal& goal : books.books().goals) {
        GoalStatus status = goalStatus(books, goal, today);
        // Archived is tested first, so an archived goal stays out of the other lists whatever its
        // state.
        if (goal.isArchived) {
            lists.archived.push_back(std::move(status));
        } else if (goal.kind == Goal::Kind::guardrail) {
            lists.guardrails.push_back(std::move(status));
        } else if (status.state == GoalStatus::State::met) {
            lists.achieved.push_back(std::move(status));
        } else {
            lists.targets.push_back(std::move(status));
        }
    }
    byNeed(lists.targets);
    byNeed(lists.guardrails);
    return lists;
}

std::optional<LocalDate> stateSince(const AnalyticsBooks& books, const Goal& goal, LocalDate today) {
    // Searches in two stages to limit the number of valuations: back over month ends until one has
    // the other truth value, then day by day from the earliest matching date. On 20 May, if 30
    // April matches and 31 March does not, the daily walk goes back from 30 April and stops at 1
    // April at the latest.
    auto holdsOn = [&](LocalDate day) { return holds(goal, goalValue(books, goal.metric, day, today)); };
    const bool now = holdsOn(today);
    LocalDate upper = today;
    for (int k = 0; k < 24; ++k) {
        const LocalDate check = monthStart(today, -k).addingDays(-1);
        if (holdsOn(check) == now) {
            upper = check;
            continue;
        }
        while (check.addingDays(1) < upper && holdsOn(upper.addingDays(-1)) == now) upper = upper.addingDays(-1);
        // A target's state is not dated earlier than the goal itself.
        if (goal.kind == Goal::Kind::target && upper < goal.startDate) upper = goal.startDate;
        return upper;
    }
    return std::nullopt;
}

} // namespace kelvo
