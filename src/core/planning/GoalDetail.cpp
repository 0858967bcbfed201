/*
 * Assembles the chart and trend figures of one goal on top of its status. Guardrails take a short
 * path: twelve months of history and no projection. Targets get a window of past and future
 * months, where the past comes from the metric's history and the future is drawn from a monthly
 * rate. That rate has to be worked out before the points are built, and its method depends on
 * whether the metric is a monthly figure or a running value.
 */
#include "core/planning/GoalDetail.h"

#include <algorithm>
#include <cmath>

#include "core/planning/GoalValues.h"

namespace kelvo {
namespace {

// Ignores the day, so 31 January to 1 February is 1; the result is negative when the second date
// is in an earlier month.
std::int64_t calendarMonthsBetween(LocalDate from, LocalDate to) {
    return (std::int64_t{to.year()} - from.year()) * 12 + to.month() - from.month();
}

// Places the month's end on the straight line from start value to target by days. From 0 on 1
// January to 1000 on 11 April 2026 is 100 days, so the end of January, 30 days in, requires 300. A
// deadline not after the start has no path, which also keeps the divisor above 0.
std::optional<Decimal> requiredAt(const Goal& goal, LocalDate month) {
    if (!goal.deadline || goal.startDate >= *goal.deadline) return std::nullopt;
    const std::int64_t total = goal.startDate.daysUntil(*goal.deadline);
    const std::int64_t upTo = goal.startDate.daysUntil(std::min(*goal.deadline, month.endOfMonth()));
    const Decimal fraction = std::clamp(Decimal(upTo) / Decimal(total), Decimal(), Decimal(1));
    return goal.startValue + (goal.target - goal.startValue) * fraction;
}

std::vector<LocalDate> monthRun(LocalDate first, std::int64_t count) {
    std::vector<LocalDate> months;
    for (std::int64_t i = 0; i < count; ++i) months.push_back(first.addingMonths(i));
    return months;
}

} // namespace

Decimal slope(std::span<const Decimal> values) {
    const auto n = static_cast<std::int64_t>(values.size());
    if (n < 2) return Decimal();
    Decimal sumY;
    for (const Decimal& v : values) sumY += v;
    // The mean of the positions 0 to n - 1. For 10, 20, 30 the means are 1 and 20, the numerator
    // is 20 and the denominator 2, giving a slope of 10 per step.
    const Decimal meanX = Decimal(n * (n - 1) / 2) / Decimal(n);
    const Decimal meanY = sumY / Decimal(n);
    Decimal numerator;
    Decimal denominator;
    for (std::int64_t i = 0; i < n; ++i) {
        const Decimal dx = Decimal(i) - meanX;
        numerator += dx * (values[static_cast<std::size_t>(i)] - meanY);
        denominator += dx * dx;
    }
    return denominator.isZero() ? Decimal() : numerator / denominator;
}

GoalDetail goalDetail(const AnalyticsBooks& books, const Goal& goal, LocalDate today) {
    GoalDetail detail;
    detail.status = goalStatus(books, goal, today);
    const LocalDate thisMonth = today.startOfMonth();
    if (goal.kind == Goal::Kind::guardrail) {
        const std::vector<LocalDate> months = monthRun(thisMonth.addingMonths(-11), 12);
        const std::vector<Decimal> values = history(books, goal.metric, months, today);
        for (std::size_t i = 0; i < months.size(); ++i) detail.points.push_back({months[i], values[i], false, {}});
        // The run of twelve ends with the current month, hence index 11.
        detail.todayIndex = 11;
        if (detail.status.state == GoalStatus::State::breached) detail.since = stateSince(books, goal, today);
        return detail;
    }
    const bool met = detail.status.state == GoalStatus::State::met;
    const LocalDate end = goal.deadline ? *goal.deadline : today.addingMonths(6);
    LocalDate first = std::min(thisMonth, goal.startDate.startOfMonth());
    LocalDate last = met ? thisMonth : std::max(thisMonth, end.startOfMonth());
    // Keeps the chart to 24 points. The start is first moved up to at most 11 months back, and
    // only if that is not enough is the end cut. In June 2026, a goal running from January 2022 to
    // December 2030 shows July 2025 to June 2027.
    if (calendarMonthsBetween(first, last) >= 24) {
        first = std::max(first, thisMonth.addingMonths(-11));
        if (calendarMonthsBetween(first, last) >= 24) last = first.addingMonths(23);
    }
    const std::vector<LocalDate> months = monthRun(first, calendarMonthsBetween(first, last) + 1);
    // The current month belongs to the past part, so its point shows the value as of today and not
    // a projection.
    const auto pastCount = static_cast<std::size_t>(std::max<std::int64_t>(calendarMonthsBetween(first, thisMonth) + 1, 0));
    const std::span<const LocalDate> past(months.data(), std::min(pastCount, months.size()));
    const std::vector<Decimal> values = history(books, goal.metric, past, today);
    detail.todayIndex = static_cast<std::int64_t>(past.size()) - 1;
    const Decimal& current = detail.status.current;

    if (goal.metric.isMonthly()) {
        // A monthly figure for a month still running is only partial and would pull the trend off,
        // so the trend uses complete months; the current one qualifies on its last day.
        const LocalDate lastComplete = today == today.endOfMonth() ? thisMonth : thisMonth.addingMonths(-1);
        const LocalDate floor = books.booksStart() ? books.booksStart()->startOfMonth() : LocalDate(1900, 1, 1);
        std::vector<LocalDate> recent;
        for (const LocalDate& m : monthRun(lastComplete.addingMonths(-5), 6)) {
            if (m >= floor) recent.push_back(m);
        }
        const std::vector<Decimal> recentValues = history(books, goal.metric, recent, today);
        if (!recentValues.empty()) {
            Decimal sum;
            for (const Decimal& v : recentValues) sum += v;
            detail.average = roundedTo(sum / Decimal(static_cast<std::int64_t>(recentValues.size())), 2);
        }
        detail.rate = roundedTo(slope(recentValues), 2);
        if (goal.deadline && today < *goal.deadline) {
            // A deadline within the current month gives 0 months, so the divisor is held at 1 or
            // more.
            const std::int64_t m = calendarMonthsBetween(thisMonth, goal.deadline->startOfMonth());
            detail.needed = roundedTo((goal.target - current) / Decimal(std::max<std::int64_t>(m, 1)), 2);
        }
        if (!met && !recentValues.empty() && !detail.rate.isZero()) {
            const Decimal gap = goal.target - recentValues.back();
            // Projects only when the trend moves towards the target, that is when gap and rate
            // share a sign. A gap of 500 at 200 a month gives 2.5, rounded up to 3 months after
            // the last complete one. Trends needing 120 months or more get no date.
            if ((gap > Decimal()) == (detail.rate > Decimal())) {
                const double n = (gap / detail.rate).toDouble();
                if (std::isfinite(n) && n < 120) {
                    const auto ahead = std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(n)), 1);
                    detail.projected = lastComplete.addingMonths(ahead).endOfMonth();
                }
            }
        }
    } else {
        const std::int64_t d = goal.startDate.daysUntil(today);
        // Months are taken as 30 days here, and at least one, so that a goal a few days old does
        // not show an inflated rate. A gain of 300 over 45 days is 200 a month.
        const Decimal monthsSoFar = std::max(Decimal(d) / Decimal(30), Decimal(1));
        detail.rate = roundedTo((current - goal.startValue) / monthsSoFar, 2);
        if (goal.deadline && today < *goal.deadline) {
            const Decimal monthsLeft = std::max(Decimal(today.daysUntil(*goal.deadline)) / Decimal(30), Decimal(1));
            detail.needed = roundedTo((goal.target - current) / monthsLeft, 2);
        }
        if (!met) detail.projected = projectedDate(books, goal, today);
    }
    if (detail.status.expectedValue) {
        // The sign is turned for goals that must stay low, so a positive figure means better than
        // the path in both directions.
        detail.ahead = goal.direction == Goal::Direction::atLeast ? current - *detail.status.expectedValue
                                                                  : *detail.status.expectedValue - current;
    }
    if (met) detail.since = stateSince(books, goal, today);

    // A monthly metric is projected from its recent average, because the current value covers only
    // part of a month.
    const Decimal base = goal.metric.isMonthly() && detail.average ? *detail.average : current;
    for (std::size_t i = 0; i < months.size(); ++i) {
        GoalDetail::Point point{months[i], Decimal(), false, requiredAt(goal, months[i])};
        if (i < values.size()) {
            point.value = values[i];
        } else {
            // The first month after the current one is one step away from the base.
            const Decimal steps(static_cast<std::int64_t>(i) - *detail.todayIndex);
            point.value = roundedTo(base + detail.rate * steps, 2);
            point.isProjected = true;
        }
        detail.points.push_back(std::move(point));
    }
    return detail;
}

} // namespace kelvo
