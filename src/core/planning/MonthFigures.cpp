/*
 * Sums the posted entries of a calendar month into income, expenses and cash flow, and builds
 * series and burn rates on those sums. `burn` takes up to three months from `recentMonths`, runs
 * `monthFigures` on them and divides today's cash by the averages. No figure is kept between
 * calls, so each call reads the books again.
 */
#include "core/planning/MonthFigures.h"

#include "core/investments/HoldingPositions.h"

namespace kelvo {

MonthFigures monthFigures(const AnalyticsBooks& books, LocalDate date) {
    MonthFigures figures;
    figures.month = date.startOfMonth();
    const LocalDate last = date.endOfMonth();
    for (const EntryFacts& f : books.posted(figures.month, last)) {
        figures.income += f.revenue;
        figures.expenses += f.costs;
        // Investment entries have already counted towards income and expenses here; only their
        // cash is left out. The ending cash comes from the books, not from these flows, so it need
        // not change by the net cash flow.
        if (f.investment) continue;
        if (f.cash > Decimal()) {
            figures.cashIn += f.cash;
        } else {
            figures.cashOut -= f.cash;
        }
    }
    figures.endingCash = books.cashOn(last);
    return figures;
}

std::vector<LocalDate> recentMonths(const AnalyticsBooks& books, std::int64_t count, LocalDate today) {
    std::vector<LocalDate> months;
    const std::optional<LocalDate>& start = books.booksStart();
    const LocalDate floor = start ? start->startOfMonth() : LocalDate(1900, 1, 1);
    for (std::int64_t back = 0; back < count; ++back) {
        const LocalDate month = monthStart(today, -back);
        if (month < floor) break;
        months.push_back(month);
    }
    return months;
}

std::vector<MonthFigures> monthlyHistory(const AnalyticsBooks& books, std::int64_t count, LocalDate today) {
    std::vector<MonthFigures> history;
    // Unlike `recentMonths`, this does not stop at the books start, so the series has `count`
    // entries even for young books.
    for (std::int64_t i = count - 1; i >= 0; --i) history.push_back(monthFigures(books, monthStart(today, -i)));
    return history;
}

BurnFigures burn(const AnalyticsBooks& books, LocalDate today) {
    Decimal net;
    Decimal spend;
    const std::vector<LocalDate> months = recentMonths(books, 3, today);
    for (const LocalDate& month : months) {
        const MonthFigures f = monthFigures(books, month);
        net += f.netCashFlow();
        spend += f.cashOut;
    }
    // When today lies before the books start's month the list is empty; dividing by 1 then gives
    // averages of 0.
    const Decimal n(static_cast<std::int64_t>(std::max<std::size_t>(months.size(), 1)));
    const Decimal averageNet = net / n;
    const Decimal averageSpend = spend / n;
    const Decimal cash = books.cashOn(today);
    const MonthFigures current = monthFigures(books, today);
    const Decimal investments =
        books.books().holdings.empty() ? Decimal() : investmentSummary(books.books(), today).value;
    BurnFigures figures;
    figures.monthlySpend = current.cashOut;
    figures.netCashFlow = current.netCashFlow();
    figures.averageNetCashFlow = roundedTo(averageNet, 2);
    // The sign is tested before rounding. With cash of 9000 and an average net of -1500 the runway
    // is 6.0 months; at zero or above it stays unset.
    if (averageNet < Decimal()) figures.runwayMonths = roundedTo(cash / -averageNet, 1);
    if (averageSpend > Decimal()) {
        figures.zeroRevenueRunwayMonths = roundedTo(cash / averageSpend, 1);
        if (investments > Decimal()) figures.withInvestmentsMonths = roundedTo((cash + investments) / averageSpend, 1);
    }
    return figures;
}

} // namespace kelvo
