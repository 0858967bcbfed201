/*
 * Turns a goal's metric into a number for a given day, and builds histories and projections from
 * that. One switch sends each kind to its source: the indexed books, the analytics functions, the
 * investment summary or a sum over the month's entries so far. Measures that may have no result
 * count as 0. History and projection go through the same valuation, so charted and judged values
 * agree.
 */
#include "core/planning/GoalValues.h"

#include <cmath>

#include "core/analytics/Margins.h"
#include "core/analytics/RecurringRevenue.h"
#include "core/investments/HoldingPositions.h"
#include "core/planning/MonthFigures.h"

namespace kelvo {

Decimal overdueShare(const AnalyticsBooks& books, LocalDate today) {
    // The index walked the documents once; each day asked is a search in it.
    const Decimal& total = books.openReceivable();
    // Nothing receivable means nothing overdue, and returning here avoids dividing by 0.
    if (total <= Decimal()) return Decimal();
    return roundedTo(books.overdueReceivable(today) / total, 4);
}

Decimal goalValue(const AnalyticsBooks& books, const GoalMetric& metric, LocalDate today) {
    const LocalDate day1 = today.startOfMonth();
    // Sums from the 1st through the given day, so the figure starts over each month.
    auto monthToDate = [&](bool net) {
        Decimal total;
        for (const EntryFacts& f : books.posted(day1, today)) total += net ? f.revenue - f.costs : f.revenue;
        return total;
    };
    switch (metric.kind()) {
    case GoalMetricKind::cash: return books.cashOn(today);
    case GoalMetricKind::netWorth: return books.netWorthOn(today);
    case GoalMetricKind::monthlyRecurringRevenue: return monthlyRecurringRevenue(books, today, today);
    case GoalMetricKind::revenueThisMonth: return monthToDate(false);
    case GoalMetricKind::netIncomeThisMonth: return monthToDate(true);
    case GoalMetricKind::spendingThisMonth: {
        Decimal total;
        // The dereference relies on this kind of metric carrying an account id.
        const Uuid& id = *metric.spendingAccountID();
        for (const EntryFacts& f : books.posted(day1, today)) {
            for (const JournalLine& l : f.entry->lines) {
                // Credits to the account lower the total, so a refund reduces the month's
                // spending.
                if (l.accountID == id) total += l.reportingAmount(books.scale());
            }
        }
        return total;
    }
    case GoalMetricKind::overdueShare: return overdueShare(books, today);
    case GoalMetricKind::cashCoverMonths: return burn(books, today).zeroRevenueRunwayMonths.value_or(Decimal());
    case GoalMetricKind::grossMargin: return grossMargin(books, today).value_or(Decimal());
    case GoalMetricKind::averageDaysToPay: return averageDaysToPay(books, today).value_or(Decimal());
    case GoalMetricKind::netCashFlowAverage: return burn(books, today).averageNetCashFlow;
    case GoalMetricKind::investmentsValue: return investmentSummary(books.books(), today).value;
    case GoalMetricKind::investmentIncomeThisYear: return investmentSummary(books.books(), today).income;
    case GoalMetricKind::unrealizedGain: return investmentSummary(books.books(), today).unrealized();
    }
    return Decimal();
}

// Recurring revenue needs both the day measured and the real current day; the other kinds depend
// on the measured day alone.
Decimal goalValue(const AnalyticsBooks& books, const GoalMetric& metric, LocalDate on, LocalDate today) {
    if (metric.kind() == GoalMetricKind::monthlyRecurringRevenue) return monthlyRecurringRevenue(books, on, today);
    return goalValue(books, metric, on);
}

std::vector<Decimal> history(const AnalyticsBooks& books, const GoalMetric& metric, std::span<const LocalDate> months,
                             LocalDate today) {
    std::vector<Decimal> values;
    values.reserve(months.size());
    // A month's value is taken at its end, but no later than today, so the current month shows its
    // figure so far.
    for (const LocalDate& month : months)
        values.push_back(goalValue(books, metric, std::min(month.endOfMonth(), today), today));
    return values;
}

std::optional<LocalDate> projectedDate(const AnalyticsBooks& books, const Goal& goal, LocalDate today) {
    if (goal.kind == Goal::Kind::guardrail) return std::nullopt;
    const Decimal now = goalValue(books, goal.metric, today);
    const std::int64_t elapsed = goal.startDate.daysUntil(today);
    const Decimal progress = now - goal.startValue;
    const Decimal remaining = goal.target - now;
    // The pace can be used only if time has passed and the value has moved towards the target.
    // From 100 to 150 in 30 days with a target of 175, the remaining 25 takes 25 / 50 * 30 = 15
    // days.
    if (elapsed > 0 && !progress.isZero() && (progress > Decimal()) == (remaining > Decimal())) {
        const double days = (remaining / progress * Decimal(elapsed)).toDouble();
        // The finite and upper limit checks come before the cast, since converting a double too
        // large for the integer type is undefined. Partial days round up.
        if (std::isfinite(days) && days < 3650) return today.addingDays(static_cast<std::int64_t>(std::ceil(days)));
        return std::nullopt;
    }
    // A value exactly on target has nothing left to cover, so the date is today even without a
    // usable pace.
    if (remaining.isZero()) return today;
    return std::nullopt;
}

} // namespace kelvo
