/*
 * Proposes new goals from the present state of the books. Each suggestion values its metric today,
 * is dropped if an unarchived goal already uses that metric, and records today's value as its
 * starting point. Nothing is stored here: the goals are returned to the caller with fresh ids.
 * Growth and follow-up targets take their figure from the rounding helper, while the guardrails
 * use fixed limits.
 */
#include "core/planning/GoalSuggestions.h"

#include <algorithm>
#include <cmath>

#include "core/planning/GoalValues.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {
namespace {

Goal proposed(Goal::Kind kind, GoalMetric metric, Goal::Direction direction, Decimal target,
              std::optional<LocalDate> deadline, Decimal startValue, LocalDate today) {
    Goal goal;
    goal.id = Uuid::random();
    goal.kind = kind;
    goal.metric = std::move(metric);
    goal.direction = direction;
    goal.target = target;
    goal.deadline = deadline;
    goal.startValue = startValue;
    goal.startDate = today;
    return goal;
}

} // namespace

// The step is half the power of ten at or below the value's size. For 1234 the step is 500, giving
// 1500 upwards and 1000 downwards. A value already on a step moves a whole step, so 1000 becomes
// 1500 or 500; a goal set from it is therefore not met at once.
Decimal roundStep(const Decimal& value, bool up) {
    const double x = value.toDouble();
    // Zero has no logarithm, so it is answered before the step is worked out.
    if (x == 0 || !std::isfinite(x)) return Decimal(up ? 1 : 0);
    const auto k = static_cast<std::int64_t>(std::floor(std::log10(std::fabs(x))));
    Decimal step = *Decimal::parse("0.5");
    // Just one of these two loops runs: the first for values of 10 and more, the second for those
    // below 1, where 0.03 gets a step of 0.005.
    for (std::int64_t i = 0; i < k; ++i) step *= Decimal(10);
    for (std::int64_t i = 0; i > k; --i) step /= Decimal(10);
    Decimal q = (value / step).rounded(0, RoundingMode::down);
    if (up) {
        q += Decimal(1);
    } else if (q * step >= value) {
        q -= Decimal(1);
    }
    const Decimal result = q * step;
    return result < Decimal() ? Decimal() : result;
}

Goal nextTarget(const AnalyticsBooks& books, const Goal& goal, LocalDate today) {
    const Decimal current = goalValue(books, goal.metric, today);
    // The goal's direction picks the rounding, so the new target is harder than the current value
    // whether the metric should rise or fall.
    return proposed(Goal::Kind::target, goal.metric, goal.direction,
                    roundStep(current, goal.direction == Goal::Direction::atLeast), today.addingMonths(12).endOfMonth(),
                    current, today);
}

std::vector<Goal> goalSuggestions(const AnalyticsBooks& books, LocalDate today) {
    std::vector<GoalMetric> used;
    for (const Goal& g : books.books().goals) {
        if (!g.isArchived) used.push_back(g.metric);
    }
    auto isUsed = [&](const GoalMetric& m) { return std::find(used.begin(), used.end(), m) != used.end(); };
    std::vector<Goal> suggestions;

    const GoalMetric cover(GoalMetric::CashCoverMonths{});
    const Decimal months = goalValue(books, cover, today);
    // A metric with no runway is valued at 0, so no cover goal is proposed then. Otherwise 4
    // months of cover suggests a floor of 3, and 8 months a floor of 6.
    if (months > Decimal() && !isUsed(cover)) {
        suggestions.push_back(proposed(Goal::Kind::guardrail, cover, Goal::Direction::atLeast,
                                       Decimal(months < Decimal(6) ? 3 : 6), std::nullopt, months, today));
    }

    const GoalMetric overdue(GoalMetric::OverdueShare{});
    const auto& documents = books.books().documents;
    // Without an open invoice the share would have nothing to measure, so the guardrail waits for
    // one.
    const bool anyOpen = std::any_of(documents.begin(), documents.end(), [&](const BusinessDocument& d) {
        return d.kind == DocumentKind::invoice && d.status == DocumentStatus::issued && !d.isCreditNote() &&
               books.documentBalance(d) > Decimal();
    });
    if (anyOpen && !isUsed(overdue)) {
        suggestions.push_back(proposed(Goal::Kind::guardrail, overdue, Goal::Direction::atMost, *Decimal::parse("0.15"),
                                       std::nullopt, overdueShare(books, today), today));
    }

    const GoalMetric mrrMetric(GoalMetric::MonthlyRecurringRevenue{});
    const Decimal mrr = goalValue(books, mrrMetric, today);
    // The metric is chosen before the check for use: with recurring revenue present, an existing
    // cash goal does not hold back the growth target.
    const GoalMetric growth = mrr > Decimal() ? mrrMetric : GoalMetric(GoalMetric::Cash{});
    // Books with no recurring revenue and no cash (new, or overdrawn) have nothing to grow from:
    // a target of the next round number above nothing would read "Cash above 1".
    const Decimal v = mrr > Decimal() ? mrr : goalValue(books, growth, today);
    if (!isUsed(growth) && v > Decimal()) {
        suggestions.push_back(proposed(Goal::Kind::target, growth, Goal::Direction::atLeast, roundStep(v, true),
                                       today.addingMonths(6).endOfMonth(), v, today));
    }
    return suggestions;
}

} // namespace kelvo
