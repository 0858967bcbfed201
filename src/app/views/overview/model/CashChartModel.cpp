/*
 * Turns the monthly cash history into the chart's bars, header figures, tooltips, click targets
 * and y axis. The stored span picks how many months chart() loads, and the resulting Chart is then
 * passed to the other functions, which read it without going back to the books. Its months and
 * history lists run in parallel, so one index serves both.
 */
#include "app/views/overview/model/CashChartModel.h"

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/overview/model/OverviewBooks.h"
#include "app/views/overview/model/OverviewText.h"
#include "core/preferences/Preferences.h"

namespace kelvo::CashChartModel {

int storedSpan(const Preferences& preferences) {
    // The card offers 6M and 12M only: any other stored value (0, a hand-edited 37) shows six
    // months, so one of the two is always chosen and the chart never empty.
    const std::optional<std::int64_t> stored = preferences.value(spanKey).integer();
    // An empty optional compares unequal to 12, so a missing value also ends up as 6.
    return stored == 12 ? 12 : 6;
}

void storeSpan(Preferences& preferences, int span) { preferences.set(spanKey, JSONValue(span)); }

Chart chart(const OverviewBooks& books, int span) {
    Chart result;
    result.span = span;
    result.barWidth = span == 6 ? 30 : 14;
    result.history = monthlyHistory(books.analytics(), span, books.today());
    // Books without a start date get a floor of 1900, so their months are not marked as before the
    // books. Rounding to the start of the month keeps the opening month itself clickable: books
    // started on 20 March have March inside, February before.
    const LocalDate first = books.analytics().booksStart().value_or(LocalDate(1900, 1, 1)).startOfMonth();
    for (const MonthFigures& figures : result.history)
        result.months.push_back({figures.month, OverviewText::date(figures.month, "LLL", true), figures.cashIn.toDouble(),
                                 figures.cashOut.toDouble(), false, figures.month < first});
    // Must come before the calls to back(), which are undefined on an empty vector.
    if (result.history.empty()) return result;
    result.months.back().isCurrent = true;
    const MonthFigures& current = result.history.back();
    const CurrencyCode& currency = books.reporting();
    const Decimal net = current.cashIn - current.cashOut;
    result.currentName = OverviewText::date(current.month, "LLLL", true);
    // Money out is stored as a positive amount, so it is negated for the header, while the bars
    // and the tooltip use it as it is.
    result.figures = {
        {kelvo::tr("In"), OverviewText::compact(current.cashIn, currency), ColorRole::chartIn, ColorRole::textPrimary},
        {kelvo::tr("Out"), OverviewText::compact(-current.cashOut, currency), ColorRole::chartOut, ColorRole::negative},
        {kelvo::tr("Net"), OverviewText::compact(net, currency, true), std::nullopt,
         net.signum() < 0 ? ColorRole::negative : ColorRole::positive},
    };
    return result;
}

double opacity(const Month& month, const std::optional<QString>& hovered) {
    return month.isCurrent || (hovered && *hovered == month.label) ? 1.0 : 0.35;
}

std::optional<std::size_t> indexOf(const Chart& chart, const QString& label) {
    for (std::size_t i = 0; i < chart.months.size(); ++i)
        if (chart.months[i].label == label) return i;
    return std::nullopt;
}

Tooltip tooltip(const Chart& chart, std::size_t index, const CurrencyCode& currency) {
    Tooltip tip;
    // at() throws on an index outside the chart; pass one obtained from indexOf() on the same
    // chart.
    const Month& month = chart.months.at(index);
    const MonthFigures& figures = chart.history.at(index);
    // The later half flips: with 6 months, indexes 3 to 5.
    tip.flip = index >= chart.months.size() / 2;
    tip.title = OverviewText::date(month.month, "yMMMM", true);
    // These months get one explaining row and no click hint, in step with clickTarget(), which
    // returns none for them.
    if (month.beforeBooks) {
        tip.rows = {{QString(), kelvo::tr("Before your books started"), std::nullopt, false}};
        return tip;
    }
    tip.rows = {
        {kelvo::tr("Money in"), OverviewText::money(figures.cashIn, currency), ColorRole::chartIn, false},
        {kelvo::tr("Money out"), OverviewText::money(figures.cashOut, currency), ColorRole::chartOut, false},
        {kelvo::tr("Net"), OverviewText::money(figures.cashIn - figures.cashOut, currency, true), std::nullopt, true},
    };
    tip.hint = kelvo::tr("Click to see transactions");
    return tip;
}

std::optional<LocalDate> clickTarget(const Chart& chart, const QString& label) {
    const std::optional<std::size_t> index = indexOf(chart, label);
    if (!index || chart.months[*index].beforeBooks) return std::nullopt;
    return chart.months[*index].month;
}

Axis axis(const Chart& chart) {
    double high = 0;
    for (const Month& month : chart.months) high = std::max({high, month.in, month.out});
    Axis result;
    // The logarithm below needs a positive value. Without any money the axis has the single tick 0
    // and keeps its default top of 1.
    if (high <= 0) {
        result.ticks = {0};
        return result;
    }
    // A step of 1, 2 or 5 times a power of ten giving at most five lines.
    const double raw = high / 4;
    // The largest power of ten not above raw. A high of 90 gives raw 22.5 and power 10; factors 1
    // and 2 fall short, so 2.5 makes the step 25. Factor 10 catches whatever the smaller ones
    // miss.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * power >= raw) {
            step = factor * power;
            break;
        }
    // The bound admits one tick past a high that lies between steps, but no extra one when it lies
    // on a step: with step 25, highs of 90 and 100 both end at 100.
    for (double value = 0; value < high + step * 0.999; value += step) result.ticks.push_back(value);
    result.top = result.ticks.back();
    return result;
}

} // namespace kelvo::CashChartModel
