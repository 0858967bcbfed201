/*
 * Turns the months of an AnalyticsModel into the finished texts, colours and bar heights of the
 * cash card. card() first searches the booked months for the largest absolute net cash flow, then
 * passes that scale to barHeight() for each booked month, so the bars share one measure. The
 * metrics follow and draw on burn(), a separate three-month list and the last entry of m.months.
 * No state outlives a call; cashMonths, months and books have to be filled, since they are read
 * unchecked.
 */
#include "app/views/analytics/model/CashBurnModel.h"

#include <cmath>

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/planning/MonthFigures.h"

namespace kelvo::CashBurnModel {

namespace {

using AnalyticsText::money;

// A duration beside its word: in the number style's digits, halves away from zero.
QString months(const Decimal& value) { return kelvo::tr("%@ months", CountText::decimal(value, 1)); }

// A month under its bar in one mark: its initial where months have names ("J"), its number where
// they are counted ("10" of "10月", whose first character would read as January).
QString monthMark(LocalDate month) {
    const QString narrow = AnalyticsText::date(month, "LLLLL");
    QString number;
    for (const QChar c : narrow)
        if (c.isDigit()) number += c;
    return number.isEmpty() ? narrow.left(1) : number;
}

} // namespace

double barHeight(const Decimal& net, double scale) {
    if (net.isZero()) return 0;
    const double h = scale > 0 ? std::abs(net.toDouble()) / scale * halfHeight : 0;
    return net.signum() > 0 ? std::max(h, 2.0) : -std::max(h, 2.0);
}

Card card(const AnalyticsModel& m) {
    Card result;
    result.note = kelvo::trn("%ld mo", "1 mo", static_cast<std::int64_t>(m.cashMonths.size()));
    // The link starts at the later of the first drawn month and the range's start, and ends at
    // today while the last drawn month is still running.
    result.linkFrom = std::max(m.cashMonths.front().start, m.rangeFrom());
    result.linkTo = std::min(m.cashMonths.back().end, m.today);

    double scale = 0;
    bool anyBooked = false;
    for (const ProfitPeriod& period : m.cashMonths) {
        if (!period.inBooks) continue;
        anyBooked = true;
        // An outflow counts by its size: nets of 400 and -1,000 give a scale of 1,000.
        scale = std::max(scale, std::abs(period.netCash().toDouble()));
    }
    if (!anyBooked) scale = 1;
    for (const ProfitPeriod& period : m.cashMonths) {
        Bar bar;
        bar.period = period;
        bar.selected = period.start == m.month;
        bar.initial = monthMark(period.start);
        bar.tooltip.title = AnalyticsText::date(period.start, "yMMMM");
        if (period.inBooks) {
            bar.height = barHeight(period.netCash(), scale);
            bar.tooltip.rows = {{kelvo::tr("Cash in"), money(period.cashIn, m.c), std::nullopt, false},
                                {kelvo::tr("Cash out"), money(period.cashOut, m.c), std::nullopt, false},
                                {kelvo::tr("Net"), money(period.netCash(), m.c, true), std::nullopt, true}};
            // The selected month gets no hint, though its bar stays clickable like the other
            // booked ones.
            if (!bar.selected)
                bar.tooltip.hint = kelvo::tr("Click to open %@", AnalyticsText::date(period.start, "LLLL", false));
            bar.clickable = true;
        } else {
            bar.tooltip.rows = {{{}, kelvo::tr("Before your books started"), std::nullopt, false}};
        }
        result.bars.push_back(std::move(bar));
    }

    const BurnFigures burned = burn(*m.books, m.asOf);
    std::vector<ProfitPeriod> lastThree = profitMonths(*m.books, m.month, 3, m.today);
    // Months before the books would count as months without spending and pull the average down, so
    // they go before the sum and the divisor are taken.
    std::erase_if(lastThree, [](const ProfitPeriod& period) { return !period.inBooks; });
    Decimal spend;
    for (const ProfitPeriod& period : lastThree) spend = spend + period.cashOut;
    // Divides by the months that are left: cash out of 900 and 1,200 in two booked months gives
    // 1,050. With none left the division is skipped and the spend stays zero.
    if (!lastThree.empty())
        spend = (spend / Decimal(static_cast<std::int64_t>(lastThree.size()))).rounded(m.books->scale(), RoundingMode::plain);
    const Decimal selected = m.months.back().netCash();
    const QString monthShort = AnalyticsText::date(m.month, "LLL", false);

    result.metrics[0] = {kelvo::tr("Net cash flow · %@", monthShort), kelvo::tr("Cash in − cash out"),
                         money(selected, m.c, true), signRole(selected)};
    result.metrics[1] = {kelvo::tr("3-month average"),
                         lastThree.size() < 2
                             ? monthShort
                             : kelvo::tr("%@ to %@", AnalyticsText::date(lastThree.front().start, "LLL", false),
                                         AnalyticsText::date(m.month, "LLL", false)),
                         money(burned.averageNetCashFlow, m.c, true), signRole(burned.averageNetCashFlow)};
    // The 99 serves the colour test below and is not displayed, because the text looks at the
    // optional itself. It keeps "Not burning" in the primary colour; a runway of 5.9 months turns
    // negative, one of 6 does not.
    const Decimal runway = burned.runwayMonths.value_or(Decimal(99));
    result.metrics[2] = {kelvo::tr("Runway"), kelvo::tr("At the 3-month average"),
                         burned.runwayMonths ? months(*burned.runwayMonths) : kelvo::tr("Not burning"),
                         runway < Decimal(6) ? ColorRole::negative : ColorRole::textPrimary};
    // Same pattern with a limit of 3 months; a missing figure shows the em dash in the primary
    // colour.
    const Decimal stopped = burned.zeroRevenueRunwayMonths.value_or(Decimal(99));
    result.metrics[3] = {kelvo::tr("If revenue stopped"), kelvo::tr("Cash ÷ %@ monthly spend", FigureText::piece(money(spend, m.c))),
                         burned.zeroRevenueRunwayMonths ? months(*burned.zeroRevenueRunwayMonths)
                                                        : QStringLiteral("\u2014"),
                         stopped < Decimal(3) ? ColorRole::negative : ColorRole::textPrimary};
    return result;
}

} // namespace kelvo::CashBurnModel
