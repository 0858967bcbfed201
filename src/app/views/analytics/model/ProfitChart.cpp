/*
 * Lays out the profit chart and its row of figures as finished texts and bar heights. card() first
 * finds the highest booked revenue or cost, rounds it up with niceTop(), and only then builds the
 * columns, because barHeight() measures each bar against that one axis top. Periods before the
 * books keep their column but get no bars, and a box explains the gap. The chart and months lists
 * must not be empty, and periods before the books are expected at the front of the chart.
 */
#include "app/views/analytics/model/ProfitChart.h"

#include <cmath>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/records/RecurringItem.h"
#include "core/money/Format.h"

namespace kelvo::ProfitChart {

namespace {

using AnalyticsText::money;

// Works for months and quarters alike: with May selected, a quarter from 1 April to 30 June
// matches, since 1 May lies between its ends. Taking the start of the month lets a period that
// begins mid-month match its own month.
bool isSelected(const AnalyticsModel& m, const ProfitPeriod& period) {
    return period.start.startOfMonth() <= m.month && m.month <= period.end;
}

ColumnTooltip tooltip(const AnalyticsModel& m, const ProfitPeriod& period, bool selected) {
    ColumnTooltip tip;
    tip.title = m.quarterly ? quarterLabel(period.start, false) : AnalyticsText::date(period.start, "yMMMM");
    // Returns before any figure or click hint is added, so such a column shows the note line
    // alone.
    if (!period.inBooks) {
        tip.rows.push_back({{}, kelvo::tr("Before your books started"), std::nullopt, false});
        return tip;
    }
    // The three series drawn as bars carry a swatch key; revenue and profit have no bar of their
    // own colour and go without.
    tip.rows = {{kelvo::tr("Revenue"), money(period.revenue, m.c), std::nullopt, false},
                {kelvo::tr("Recurring"), money(period.recurring, m.c), CardSwatch::recurring, false},
                {kelvo::tr("One-off"), money(period.oneOff(), m.c), CardSwatch::oneOff, false},
                {kelvo::tr("Costs"), money(period.costs, m.c), CardSwatch::cost, false},
                {kelvo::tr("Profit"), money(period.profit(), m.c, true), std::nullopt, true}};
    if (!selected)
        tip.hint = kelvo::tr("Click to open %@", m.quarterly ? quarterLabel(period.start, false)
                                                             : AnalyticsText::date(period.start, "LLLL", false));
    return tip;
}

} // namespace

Decimal niceTop(const Decimal& peak) {
    // Also keeps zero and negative values away from the logarithm below.
    if (peak.signum() <= 0) return Decimal(1);
    const double f = peak.toDouble();
    // The power of ten at or below the peak. For 2,300 it is 1,000; 1,000 and 2,000 are too low,
    // so 2.5 is chosen and the top is 2,500. A peak of 7,000 passes every step and keeps the
    // preset 10, giving 10,000.
    const double g = std::pow(10.0, std::floor(std::log10(f)));
    double step = 10;
    for (const double s : {1.0, 2.0, 2.5, 5.0}) {
        if (f <= g * s) {
            step = s;
            break;
        }
    }
    return Decimal::fromDouble(g * step);
}

// Half of the top fills half the band: 1,250 against 2,500 gives 90.
double barHeight(const Decimal& value, const Decimal& top) {
    if (top.signum() <= 0) return 0;
    return std::max(0.0, (value / top).toDouble() * barBand);
}

// A January that follows a column of the previous year also carries the year, as in "Jan ’26", to
// mark the turn. The first column has no predecessor and shows its month alone; testing the index
// first keeps the look at index - 1 in bounds. An index past the end throws from at().
QString label(const AnalyticsModel& m, std::size_t index) {
    const LocalDate start = m.chart.at(index).start;
    if (m.quarterly) return quarterLabel(start, true);
    const QString month = AnalyticsText::date(start, "LLL");
    if (index < 1 || start.month() != 1 || m.chart[index - 1].start.year() == start.year()) return month;
    // Where the year is written before the month, the locale's own pattern sets the order instead
    // of a suffix.
    if (Format::yearLeadsMonth()) return AnalyticsText::date(start, "yyMMM");
    return month + QStringLiteral(" \u2019") + QString::fromStdString(L10n::number(start.year() % 100));
}

// A profit of 250 on revenue of 1,000 gives 25.0%. Costs without revenue have no meaningful
// margin, and the early return avoids dividing by zero.
QString marginText(const ProfitPeriod& period) {
    if (period.revenue.signum() <= 0) return QStringLiteral("\u2014");
    return QString::fromStdString(
        Format::percentFigure(period.profit() / period.revenue * Decimal(100), 1, RoundingMode::plain));
}

Card card(const AnalyticsModel& m) {
    Card result;
    const ProfitPeriod& first = m.chart.front();
    const ProfitPeriod& last = m.chart.back();
    result.title = m.quarterly ? kelvo::tr("Profit by quarter") : kelvo::tr("Profit by month");
    result.note = m.quarterly ? quarterLabel(first.start, false) + QStringLiteral("\u2013") +
                                    quarterLabel(last.start, false) + BidiText::separator() + kelvo::tr("by quarter")
                              : analyticsRangeText(first.start, last.start);
    Decimal recurring;
    for (const ProfitPeriod& period : m.months) recurring = recurring + period.recurring;
    // Says "none" when both the selected period and the whole range lack recurring revenue; a
    // quiet selected month alone does not change the legend.
    result.recurringLegend = m.selected.recurring.isZero() && recurring.isZero() ? kelvo::tr("Recurring · none")
                                                                                 : kelvo::tr("Recurring");
    result.reportFrom = first.start;
    result.reportTo = std::min(last.end, m.today);

    const Decimal profit = m.selected.profit();
    result.figures = {{{kelvo::tr("Selected"),
                        m.quarterly ? quarterLabel(m.selected.start, false) : AnalyticsText::date(m.month, "LLLL"),
                        ColorRole::textPrimary, false},
                       {kelvo::tr("Revenue"), money(m.selected.revenue, m.c), ColorRole::textPrimary, true},
                       {kelvo::tr("Costs"), money(m.selected.costs, m.c), ColorRole::textPrimary, true},
                       {kelvo::tr("Profit"), money(profit, m.c, true), signRole(profit), true},
                       {kelvo::tr("Margin"), marginText(m.selected), ColorRole::textTertiary, true}}};

    // Starts at zero and takes in revenue and costs of booked periods. Profit is printed below the
    // columns rather than drawn, so it has no say in the axis. Without booked periods the peak
    // stays zero and niceTop() answers 1.
    Decimal peak;
    std::size_t preBooks = 0;
    for (const ProfitPeriod& period : m.chart) {
        if (!period.inBooks) {
            ++preBooks;
            continue;
        }
        peak = std::max({peak, period.revenue, period.costs});
    }
    const Decimal top = niceTop(peak);
    result.axisTop = AnalyticsText::compact(top, m.c);
    result.axisMiddle = AnalyticsText::compact(top / Decimal(2), m.c);
    result.axisZero = AnalyticsText::compact(Decimal(), m.c);

    for (std::size_t i = 0; i < m.chart.size(); ++i) {
        const ProfitPeriod& period = m.chart[i];
        Column column;
        column.period = period;
        column.label = label(m, i);
        column.selected = isSelected(m, period);
        // Other periods keep the bar heights at their default of 0 and show a dot, which sets them
        // apart from a booked period with a profit of zero.
        if (period.inBooks) {
            column.recurring = barHeight(period.recurring, top);
            column.oneOff = barHeight(period.oneOff(), top);
            column.costs = barHeight(period.costs, top);
            column.profit = AnalyticsText::compactNumber(period.profit(), true);
            column.profitRole = signRole(period.profit());
        } else {
            column.profit = QStringLiteral("·");
            column.profitRole = ColorRole::textTertiary;
        }
        column.tooltip = tooltip(m, period, column.selected);
        result.columns.push_back(std::move(column));
    }
    // Shown when some but not all periods lie before the books. The text names the first preBooks
    // columns as one run, which relies on their coming first; with 3 of them it spans columns 0 to
    // 2.
    if (preBooks > 0 && preBooks < m.chart.size()) {
        result.box = PreBooksBox{
            preBooks, kelvo::tr("%@ have no entries, so they’re left blank rather than drawn as %@.",
                                analyticsRangeText(m.chart.front().start, m.chart[preBooks - 1].start),
                                FigureText::piece(money(Decimal(), m.c)))};
    }

    // True when exactly one period is booked, which is then the last one, so its name can be
    // given. Adding 1 on the left avoids subtracting from an unsigned size.
    if (preBooks + 1 == m.chart.size())
        result.footnote = kelvo::tr("Only months with books are drawn. Click %@ to open it.",
                                    AnalyticsText::date(last.start, "LLLL", false));
    else if (m.quarterly)
        result.footnote = kelvo::tr(
            "24 months groups the bars by quarter so each stays readable. Click a quarter to open its months; hover for the figures.");
    else
        result.footnote = kelvo::tr(
            "Booked revenue split into recurring items and everything else. Click a month to open it; hover for the figures.");
    return result;
}

} // namespace kelvo::ProfitChart
