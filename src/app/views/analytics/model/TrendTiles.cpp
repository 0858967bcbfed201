/*
 * Works out the texts, chips and sparklines of the four tiles. `tiles` reads the model's periods
 * through small field readers and hands the same reader to `sumOf` for a total and to `valuesOf`
 * for a line; cash is the exception, its figure being the balance on one day. Totals run over the
 * model's months, while the lines and the wording about how much is on record go by its booked
 * months. A tile's value has to be set before its series, because `spark` decides by the value
 * text whether to give a line.
 */
#include "app/views/analytics/model/TrendTiles.h"

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/planning/MonthFigures.h"

namespace kelvo::TrendTiles {

namespace {

using AnalyticsText::money;

template <typename Field>
std::vector<Decimal> valuesOf(const std::vector<ProfitPeriod>& periods, Field field) {
    std::vector<Decimal> values;
    values.reserve(periods.size());
    for (const ProfitPeriod& period : periods) values.push_back(field(period));
    return values;
}

// Adds up what `field` reads from the periods; an empty list gives the starting value of `total`.
template <typename Field>
Decimal sumOf(const std::vector<ProfitPeriod>& periods, Field field) {
    Decimal total;
    for (const ProfitPeriod& period : periods) total = total + field(period);
    return total;
}

QString monthsOfBooks(std::size_t count) {
    return kelvo::trn("%ld months of books", "1 month of books", static_cast<std::int64_t>(count));
}

} // namespace

// The length counts every character of the text, signs and separators included: "$1,234,567.89"
// has 13 and keeps its line, "-$12,345,678.90" has 15 and gets an empty series.
std::vector<double> spark(const std::vector<Decimal>& values, const QString& valueText) {
    if (valueText.size() >= 15) return {};
    std::vector<double> series;
    series.reserve(values.size());
    for (const Decimal& value : values) series.push_back(value.toDouble());
    return series;
}

std::array<TrendTile, 4> tiles(const AnalyticsModel& m) {
    const auto revenueOf = [](const ProfitPeriod& p) { return p.revenue; };
    const auto profitOf = [](const ProfitPeriod& p) { return p.profit(); };
    const auto netOf = [](const ProfitPeriod& p) { return p.netCash(); };
    const auto cashOf = [](const ProfitPeriod& p) { return p.endingCash; };
    const Decimal revenue = sumOf(m.months, revenueOf);
    const Decimal profit = sumOf(m.months, profitOf);
    const Decimal net = sumOf(m.months, netOf);
    const Decimal priorRevenue = sumOf(m.prior, revenueOf);
    // `all_of` also holds for an empty prior range, so the test for revenue above zero is what
    // rules that case out. It also keeps the division below from having a zero divisor.
    const bool comparable = std::all_of(m.prior.begin(), m.prior.end(), [](const ProfitPeriod& p) { return p.inBooks; }) &&
                            priorRevenue.signum() > 0;
    const std::vector<ProfitPeriod> booked = m.booked();
    const std::size_t bookedCount = booked.size();
    // Needs at least one month in the model, since `back()` of an empty list is undefined.
    const LocalDate lastStart = m.months.back().start;

    std::array<TrendTile, 4> result;

    TrendTile& revenueTile = result[0];
    revenueTile.label = kelvo::tr("Revenue · %@", m.rangeLabel());
    revenueTile.symbol = QStringLiteral("chart.line.uptrend.xyaxis");
    revenueTile.value = money(revenue, m.c);
    if (comparable) {
        // A fraction, turned into a percentage further down: 12,000 after 10,000 gives 0.2 and
        // then 20. No change at all counts as not fallen, so it gets the positive tone and the
        // upward arrow.
        const Decimal change = (revenue - priorRevenue) / priorRevenue;
        const bool fell = change.signum() < 0;
        revenueTile.chip = {kelvo::trn("%2$@ vs prior %1$ld mo", "%2$@ vs prior 1 mo", static_cast<std::int64_t>(m.range),
                                       AnalyticsText::signedPercent(change * Decimal(100))),
                            fell ? CardChip::Tone::negative : CardChip::Tone::positive,
                            fell ? QStringLiteral("arrow.down.right") : QStringLiteral("arrow.up.right")};
    } else if (bookedCount == static_cast<std::size_t>(m.range)) {
        // Here the range itself is fully booked and it is the prior range that can't be compared;
        // otherwise the chip says how many months are booked.
        revenueTile.chip.text = kelvo::trn("No full %ld months before to compare", "No full month before to compare", static_cast<std::int64_t>(bookedCount));
    } else {
        revenueTile.chip.text = monthsOfBooks(bookedCount);
    }
    revenueTile.context = bookedCount >= 2
                              ? kelvo::tr("%@ · booked revenue", analyticsRangeText(m.rangeFrom(), lastStart))
                              : kelvo::tr("12-month figures fill in as you book");
    revenueTile.series = spark(valuesOf(booked, revenueOf), revenueTile.value);
    revenueTile.target = TrendTile::Target::profitAndLoss;

    TrendTile& profitTile = result[1];
    profitTile.label = kelvo::tr("Profit · %@", m.rangeLabel());
    profitTile.symbol = QStringLiteral("chart.bar");
    profitTile.value = money(profit, m.c);
    // Revenue above zero guards the division. The margin is passed on as a fraction, 2,500 of
    // 10,000 as 0.25, unlike the change above, which is multiplied by 100 first.
    profitTile.chip.text = revenue.signum() > 0
                               ? kelvo::tr("%@ margin", QString::fromStdString(CountText::percent(profit / revenue, 1)))
                               : kelvo::tr("No revenue yet");
    // Taken from the profit and not from the margin, so a loss shows as negative even while the
    // chip says there is no revenue.
    profitTile.chip.tone = profit.signum() < 0 ? CardChip::Tone::negative : CardChip::Tone::neutral;
    profitTile.context = kelvo::tr("Revenue less every cost");
    profitTile.series = spark(valuesOf(booked, profitOf), profitTile.value);
    profitTile.target = TrendTile::Target::profitAndLoss;

    const BurnFigures burned = burn(*m.books, m.asOf);
    const Decimal cash = m.books->cashOn(m.asOf);
    std::int64_t banks = 0;
    // An account flagged as a bank but not of the asset type is left out, as are archived ones.
    for (const Account& account : m.workspace().accounts)
        if (account.isBank && account.type == AccountType::asset && !account.isArchived) ++banks;
    TrendTile& cashTile = result[2];
    cashTile.label = kelvo::tr("Cash · %@", AnalyticsText::date(m.asOf, "MMMd", false));
    cashTile.symbol = QStringLiteral("building.columns");
    cashTile.value = money(cash, m.c);
    // Stands in when there is no runway figure; it has to be 3 or more to keep the chip neutral.
    // With a figure, 2.9 months turns the chip negative and 3 does not.
    Decimal runway(99);
    if (burned.zeroRevenueRunwayMonths) {
        runway = *burned.zeroRevenueRunwayMonths;
        cashTile.chip.text = kelvo::tr("%@ mo if revenue stopped", CountText::decimal(runway, 1));
    } else {
        cashTile.chip.text = kelvo::tr("No spending yet");
    }
    cashTile.chip.tone = runway < Decimal(3) ? CardChip::Tone::negative : CardChip::Tone::neutral;
    cashTile.context = banks == 1 ? kelvo::tr("In 1 bank account")
                                  : kelvo::trn("Across %ld bank accounts", "Across 1 bank account", banks);
    cashTile.series = spark(valuesOf(booked, cashOf), cashTile.value);
    cashTile.target = TrendTile::Target::banking;

    TrendTile& netTile = result[3];
    netTile.label = kelvo::tr("Net cash flow · %@", m.rangeLabel());
    netTile.symbol = QStringLiteral("arrow.left.arrow.right");
    netTile.value = money(net, m.c, true);
    // The value sums the whole range, so the chip picks out the last month's share of it. With
    // fewer than two booked months there is nothing to pick out.
    if (bookedCount >= 2) {
        const Decimal selected = m.months.back().netCash();
        netTile.chip = {kelvo::trc("%@ in %@", "an amount in a month", FigureText::piece(money(selected, m.c, true)),
                                   AnalyticsText::date(m.month, "LLL", false)),
                        selected.signum() < 0 ? CardChip::Tone::negative : CardChip::Tone::positive,
                        {}};
    } else {
        netTile.chip.text = kelvo::tr("1 month of books");
    }
    netTile.context = kelvo::tr("Cash in − cash out, %@", bookedCount >= static_cast<std::size_t>(m.range)
                                                              ? analyticsRangeText(m.rangeFrom(), lastStart)
                                                              : AnalyticsText::date(m.month, "LLLL", false));
    netTile.series = spark(valuesOf(booked, netOf), netTile.value);
    netTile.target = TrendTile::Target::cashFlow;
    return result;
}

} // namespace kelvo::TrendTiles
