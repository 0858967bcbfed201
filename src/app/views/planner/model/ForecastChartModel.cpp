/*
 * Turns forecast figures into what a cash chart draws: month points, a forecast line, one series
 * per applied scenario, hover tooltips and a rounded value axis. Actual and forecast months share
 * one point list, split by the count of actual months, so the actual ones must be added first. The
 * chart is built from the books and the forecast data, and the label lookups and the axis then
 * read that chart. The tooltip needs the same forecast data again, because it takes the scenario
 * rows from there.
 */
#include "app/views/planner/model/ForecastChartModel.h"

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "app/views/planner/model/ScenarioColors.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/BooksStart.h"

namespace kelvo::ForecastChartModel {

// Books without a start date fall back to today, so the chart then drops every month before the
// current one.
LocalDate startDay(const PlannerBooks& books) {
    return booksStart(books.books()).value_or(books.today());
}

Chart chart(const PlannerBooks& books, const ForecastData& data) {
    Chart result;
    const LocalDate first = startDay(books).startOfMonth();
    for (const MonthFigures& figures : monthlyHistory(books.analytics(), 3, books.today())) {
        // The comparison is with the first of the start month, so books that start on the 15th
        // still show that month.
        if (figures.month < first) continue;
        result.points.push_back({figures.month, PlannerText::monthLabel(figures.month), figures.endingCash,
                                 figures.cashIn, figures.cashOut, false});
    }
    // Taken before any forecast month is appended, since this count is the only border between the
    // two kinds in the list's order.
    result.actualCount = result.points.size();
    if (result.actualCount > 0) {
        // This reference into the points must not outlive the block: the appends below may
        // reallocate the vector.
        const Point& last = result.points.back();
        // Starting at the last actual month joins the forecast to the actual line instead of
        // leaving a break between them.
        result.forecastLine.push_back({last.label, last.ending});
        result.todayNote = kelvo::tr("Today · %@", PlannerText::date(books.today(), "MMMd", false));
    }
    for (const ForecastMonth& month : data.forecast) {
        const QString label = PlannerText::monthLabel(month.month);
        result.points.push_back({month.month, label, month.endingCash, month.cashIn(), month.cashOut(), true});
        result.forecastLine.push_back({label, month.endingCash});
    }
    const Decimal baseEnd = data.forecast.empty() ? Decimal() : data.forecast.back().endingCash;
    for (const AppliedScenario& applied : data.applied) {
        Series series;
        series.id = applied.scenario.id;
        series.name = QString::fromStdString(applied.scenario.name);
        series.color = scenarioColor(data.compareIDs, applied.scenario.id);
        const Decimal end = applied.months.empty() ? Decimal() : applied.months.back().endingCash;
        // Only the final months decide the colour, and a tie counts as `chartIn`.
        series.gapColor = end < baseEnd ? ColorRole::chartOut : ColorRole::chartIn;
        for (const ForecastMonth& month : applied.months)
            series.line.push_back({PlannerText::monthLabel(month.month), month.endingCash});
        // Months are paired by position, and the shorter list sets the length, so neither index
        // can run past its end.
        const std::size_t pairs = std::min(applied.months.size(), data.forecast.size());
        for (std::size_t i = 0; i < pairs; ++i)
            series.gap.push_back({PlannerText::monthLabel(data.forecast[i].month), data.forecast[i].endingCash,
                                  applied.months[i].endingCash});
        result.series.push_back(std::move(series));
    }
    return result;
}

std::optional<QString> todayLabel(const Chart& chart) {
    if (chart.actualCount == 0) return std::nullopt;
    return chart.points[chart.actualCount - 1].label;
}

std::optional<std::size_t> indexOf(const Chart& chart, const QString& label) {
    for (std::size_t i = 0; i < chart.points.size(); ++i)
        if (chart.points[i].label == label) return i;
    return std::nullopt;
}

Tooltip tooltip(const Chart& chart, const ForecastData& data, std::size_t index, const CurrencyCode& currency) {
    // `at` throws `std::out_of_range` for an index beyond the points, so an `indexOf` result
    // belongs with the chart it came from.
    const Point& point = chart.points.at(index);
    Tooltip tip;
    tip.title = PlannerText::date(point.month, "yMMMM", true) + BidiText::separator() +
                (point.forecast ? kelvo::tr("Forecast") : kelvo::tr("Actual"));
    tip.rows.push_back({kelvo::tr("Ending cash"), PlannerText::money(point.ending, currency), std::nullopt});
    tip.rows.push_back({kelvo::tr("Money in"), PlannerText::money(point.in, currency), ColorRole::chartIn});
    tip.rows.push_back({kelvo::tr("Money out"), PlannerText::money(point.out, currency), ColorRole::chartOut});
    for (const AppliedScenario& applied : data.applied) {
        // Scenarios are matched by month, not by `index`, because the points also hold actual
        // months. A scenario without this month adds no row.
        const auto month = std::ranges::find_if(applied.months, [&](const ForecastMonth& m) { return m.month == point.month; });
        if (month == applied.months.end()) continue;
        tip.rows.push_back({QString::fromStdString(applied.scenario.name),
                            PlannerText::money(month->endingCash, currency) + QStringLiteral("  ") +
                                PlannerText::compact(month->endingCash - point.ending, currency, true),
                            scenarioColor(data.compareIDs, applied.scenario.id)});
    }
    // With 7 points the half is 3, so indexes 3 to 6 flip.
    tip.flip = index >= chart.points.size() / 2;
    return tip;
}

QString compareTitle(std::size_t count) {
    return count == 0 ? kelvo::tr("Compare") : kelvo::tr("Compare · %ld", static_cast<std::int64_t>(count));
}

// For 0 to 900 the raw step is 225 and the magnitude 100. The first factor that reaches it is 2.5,
// giving steps of 250 and ticks from 0 to 1000.
Axis axis(double low, double high) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    // After both clamps this holds only when low and high are zero; without it the logarithm below
    // would be taken of zero.
    if (high - low <= 0) high = low + 1;
    const double raw = (high - low) / 4;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * magnitude >= raw) {
            step = factor * magnitude;
            break;
        }
    // The labels are compact whole amounts: a step under one currency unit would label two grid
    // lines alike ("£0, £0, £1") over books with little or no cash.
    step = std::max(step, 1.0);
    Axis result;
    result.low = std::floor(low / step) * step;
    result.high = std::ceil(high / step) * step;
    // The half step of slack keeps the top tick when repeated addition drifts slightly above
    // `high`.
    for (double tick = result.low; tick <= result.high + step / 2; tick += step) result.ticks.push_back(tick);
    return result;
}

Axis axis(const Chart& chart) {
    double low = 0;
    double high = 0;
    const auto take = [&](const Decimal& value) {
        low = std::min(low, value.toDouble());
        high = std::max(high, value.toDouble());
    };
    // The gaps need no pass of their own: their values are the forecast points' and the series
    // lines'.
    for (const Point& point : chart.points) take(point.ending);
    for (const Series& series : chart.series)
        for (const Mark& mark : series.line) take(mark.value);
    return axis(low, high);
}

} // namespace kelvo::ForecastChartModel
