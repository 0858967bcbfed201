/*
 * Builds the profit figures of single date ranges and of runs of months or quarters. For a run,
 * each start is counted back from the period asked for, the range is cut at today, and the
 * single-period function fills in the figures. That function takes all flows from one totals call
 * and the ending cash from a separate lookup on the last day.
 */
#include "core/analytics/ProfitPeriods.h"
#include "core/records/RecurringItem.h"

#include <algorithm>

namespace kelvo {

LocalDate cutAtToday(LocalDate start, LocalDate last, LocalDate today) {
    // The maximum is taken first so that a future period shrinks to its first day instead of
    // ending before it starts. For 1 to 31 May, a today of 10 May gives 10 May, 3 June gives 31
    // May and 20 April gives 1 May.
    return std::min(std::max(start, today), last);
}

std::vector<RevenueRow> revenueByEntry(const AnalyticsBooks& books, LocalDate from, LocalDate to) {
    std::vector<std::pair<std::size_t, RevenueRow>> rows;
    for (const EntryFacts& f : books.posted(from, to)) {
        if (f.revenue.isZero()) continue;
        // The row borrows the entry, so it must not outlive the entry's owner.
        rows.push_back({f.order, RevenueRow{f.entry.get(), f.revenue, f.recurringRevenue}});
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RevenueRow> result;
    result.reserve(rows.size());
    for (auto& row : rows) result.push_back(row.second);
    return result;
}

Decimal recurringRevenue(const AnalyticsBooks& books, LocalDate from, LocalDate to) {
    return books.totals(from, to).recurringRevenue;
}

ProfitPeriod profitPeriod(const AnalyticsBooks& books, LocalDate from, LocalDate to) {
    ProfitPeriod period;
    period.start = from;
    period.end = to;
    // From the books start, as every figure of a period counts.
    const EntryFactsTable::Totals totals = books.totals(from, to);
    period.revenue = totals.revenue;
    period.costs = totals.costs;
    period.cashIn = totals.cashIn;
    period.cashOut = totals.cashOut;
    // With revenue of 800 and a recurring total of 1000, the result is 800 and `oneOff()` is 0,
    // not negative.
    period.recurring = std::min(std::max(period.revenue, Decimal()), std::max(totals.recurringRevenue, Decimal()));
    period.endingCash = books.cashOn(to);
    const std::optional<LocalDate> analyticsStart = books.analyticsStart();
    period.inBooks = analyticsStart && *analyticsStart <= to;
    return period;
}

std::vector<ProfitPeriod> profitMonths(const AnalyticsBooks& books, LocalDate endingWith, std::int64_t count,
                                       LocalDate today) {
    std::vector<ProfitPeriod> periods;
    // A count of 3 gives the offsets -2, -1 and 0, hence oldest first.
    for (std::int64_t i = -(count - 1); i <= 0 && count > 0; ++i) {
        const LocalDate start = monthStart(endingWith, i);
        periods.push_back(profitPeriod(books, start, cutAtToday(start, start.endOfMonth(), today)));
    }
    return periods;
}

std::vector<ProfitPeriod> profitQuarters(const AnalyticsBooks& books, LocalDate endingWith, std::int64_t count,
                                         LocalDate today) {
    std::vector<ProfitPeriod> periods;
    // Integer division finds the quarter's first month: August gives 3 * (7 / 3) + 1 = 7, so July.
    const LocalDate last = LocalDate(endingWith.year(), 3 * ((endingWith.month() - 1) / 3) + 1, 1);
    for (std::int64_t k = count - 1; k >= 0; --k) {
        const LocalDate start = last.addingMonths(-3 * k);
        periods.push_back(profitPeriod(books, start, cutAtToday(start, start.addingMonths(2).endOfMonth(), today)));
    }
    return periods;
}

} // namespace kelvo
