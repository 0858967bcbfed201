/*
 * Turns one holding's trades and prices into dated pairs of value and cost, then derives a chart's
 * vertical range and month labels from them. The dates are gathered first, sorted and freed of
 * duplicates, so a single replay of the holding's history can serve them all. The two axis
 * functions work only on the finished points, and the label one relies on their ascending order.
 */
#include "app/views/investments/model/ValueVsCostPoints.h"

#include <algorithm>

#include "core/investments/HoldingReplay.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/Holdings.h"

namespace kelvo::ValueVsCost {

std::vector<ValueCostPoint> points(const Workspace& books, const Holding& holding, LocalDate today) {
    std::vector<LocalDate> tradeDates;
    for (const InvestmentTrade& trade : books.trades)
        if (trade.holdingID == holding.id) tradeDates.push_back(trade.date);
    const LocalDate first = tradeDates.empty() ? today : *std::min_element(tradeDates.begin(), tradeDates.end());
    // Eleven months back plus the current month makes twelve: with today in May, the window opens
    // on 1 June of the year before, or in the first trade's month if that is later.
    const LocalDate windowStart = std::max(first.startOfMonth(), today.startOfMonth().addingMonths(-11));
    std::vector<LocalDate> dates;
    for (LocalDate month = windowStart; month <= today.startOfMonth(); month = month.addingMonths(1))
        dates.push_back(std::min(month.endOfMonth(), today));
    const LocalDate from = std::max(first, windowStart);
    for (const PricePoint& price : holding.prices)
        if (price.date >= from && price.date <= today) dates.push_back(price.date);
    for (const LocalDate& day : tradeDates)
        if (day >= from) dates.push_back(day);
    dates.push_back(first);
    std::erase_if(dates, [first](LocalDate day) { return day < first; });
    std::sort(dates.begin(), dates.end());
    // Unique drops only neighbouring repeats, so it needs the sort before it.
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    // The holding's history is found once and replayed once over all the points.
    const Holding* stored = kelvo::holding(books, holding.id);
    const Holding& shown = stored ? *stored : holding;
    const std::vector<HoldingLedger> ledgers =
        replayThrough(ReplayTerms::of(books, shown), holdingHistory(books, shown.id), dates);
    std::vector<ValueCostPoint> result;
    result.reserve(dates.size());
    // Ledgers and dates pair up by index, so the dates must not change after the replay.
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const HoldingPosition on = positionOn(books, shown, ledgers[i], dates[i]);
        result.push_back({dates[i], on.value.toDouble(), on.cost.toDouble()});
    }
    return result;
}

std::pair<double, double> yDomain(const std::vector<ValueCostPoint>& points) {
    if (points.empty()) return {0, 1};
    double lo = points.front().value;
    double hi = lo;
    for (const ValueCostPoint& point : points)
        for (double y : {point.value, point.cost}) {
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
    if (hi <= 0) return {0, 1};
    // Values from 100 to 200 get a pad of 15, giving 85 to 215; a flat 100 gets 2, so the range
    // never collapses to zero height.
    const double pad = std::max((hi - lo) * 0.15, hi * 0.02);
    return {std::max(lo - pad, 0.0), hi + pad};
}

std::vector<LocalDate> monthStarts(const std::vector<ValueCostPoint>& points) {
    if (points.empty()) return {};
    const LocalDate first = points.front().date;
    const LocalDate last = points.back().date;
    std::vector<LocalDate> candidates;
    // A first point on 15 March skips 1 March, so labels begin at 1 April.
    for (LocalDate month = first.startOfMonth(); month <= last; month = month.addingMonths(1))
        if (month >= first) candidates.push_back(month);
    if (candidates.empty()) return {first};
    if (candidates.size() < 7) return candidates;
    std::vector<LocalDate> every;
    // Twelve candidates leave four labels, at indexes 0, 3, 6 and 9.
    for (std::size_t i = 0; i < candidates.size(); i += 3) every.push_back(candidates[i]);
    return every;
}

} // namespace kelvo::ValueVsCost
