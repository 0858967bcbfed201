/*
 * Judges the forecast by running it again as of the day before the last complete month and setting
 * its first month against the cash that moved. Money in and money out are scored apart and then
 * averaged.
 */
#include "core/planning/ForecastAccuracy.h"

#include "core/books/BooksStart.h"
#include "core/planning/CashForecast.h"
#include "core/planning/MonthFigures.h"

namespace kelvo {

Decimal ForecastAccuracy::sideScore(const Decimal& forecast, const Decimal& actual) {
    // Against an actual of 100, a forecast of 80 scores 0.8, while 250 would give -0.5 and is
    // raised to 0.
    if (actual > Decimal()) {
        const Decimal score = Decimal(1) - (forecast - actual).magnitude() / actual;
        return score < Decimal() ? Decimal() : score;
    }
    return forecast.isZero() ? Decimal(1) : Decimal();
}

Decimal ForecastAccuracy::score() const { return roundedTo((inScore() + outScore()) / Decimal(2), 2); }

std::optional<ForecastAccuracy> forecastAccuracy(const AnalyticsBooks& books, LocalDate today) {
    // On a month's last day that month already counts as complete.
    const LocalDate month = today == today.endOfMonth() ? today.startOfMonth() : monthStart(today, -1);
    const LocalDate forecastDate = month.addingDays(-1);
    const Workspace& w = books.books();
    const std::optional<LocalDate> start = booksStart(w);
    // A forecast date one day before the books start is still accepted, so books starting on the
    // 1st can have their first month judged.
    if (start && forecastDate < start->addingDays(-1)) return std::nullopt;
    const std::vector<ForecastMonth> months = forecast(books, 1, forecastDate);
    if (months.empty()) return std::nullopt;
    const ForecastMonth& f = months.front();
    const MonthFigures actual = monthFigures(books, month);
    return ForecastAccuracy{month, f.cashIn(), actual.cashIn, f.cashOut(), actual.cashOut};
}

} // namespace kelvo
