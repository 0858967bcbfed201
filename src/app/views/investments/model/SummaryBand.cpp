/*
 * Turns an investment summary and its positions into five captioned amounts and the data of an
 * allocation bar. figures() stands by itself, while the bar runs from allocation() to shareText()
 * for the legend and segmentWidths() for the drawing. Nothing is kept between calls.
 */
#include "app/views/investments/model/SummaryBand.h"

#include <algorithm>
#include <string>

#include "app/l10n/CountText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/investments/model/InvestmentTexts.h"

namespace kelvo::SummaryBand {

namespace T = InvestmentTexts;

std::vector<InvestmentFigure> figures(const InvestmentSummary& summary, const CurrencyCode& reporting, LocalDate today) {
    // A year in a heading is a count beside words: the number style's digits.
    const std::string year = L10n::number(today.year());
    // Both forms of an amount come from one value and one plus setting, so they cannot disagree.
    const auto figure = [&](QString label, const Decimal& value, bool showPlus, ColorRole color, QString note) {
        return InvestmentFigure{std::move(label), T::money(value, reporting, showPlus), T::compact(value, reporting, showPlus),
                             color, std::move(note)};
    };
    QString count = kelvo::trn("%ld holdings", "1 holding", summary.openCount);
    if (summary.latestPriceDate)
        count += BidiText::separator() + kelvo::tr("prices as of %@", T::date(*summary.latestPriceDate, "MMMd"));
    // Prices the books have no rate to convert count at cost, and the note says so.
    if (!summary.missingRates.empty())
        count += BidiText::separator() + HoldingTexts::atCostWithoutRate(summary.missingRates, today);
    // A value of 1,200 on a cost of 1,000 gives 200; below cost the result is negative.
    const Decimal unrealized = summary.value - summary.cost;
    const std::optional<Decimal> percent = summary.unrealizedPercent();
    return {
        figure(kelvo::tr("Market value"), summary.value, false, ColorRole::textPrimary, count),
        figure(kelvo::tr("Cost"), summary.cost, false, ColorRole::textPrimary, kelvo::tr("What you paid, with fees")),
        figure(kelvo::tr("Unrealized gain"), unrealized, true, T::signRole(unrealized),
               percent ? kelvo::tr("%@ on cost", T::sentencePercent(*percent)) : QString()),
        figure(kelvo::tr("Realized · %@", year), summary.realized, true, T::signRole(summary.realized),
               kelvo::tr("From what you sold")),
        figure(kelvo::tr("Income · %@", year), summary.income, false, ColorRole::textPrimary,
               kelvo::tr("Dividends, coupons, interest, staking")),
    };
}

std::vector<AllocationShare> allocation(const std::vector<HoldingPosition>& positions, const Decimal& total) {
    std::vector<AllocationShare> shares;
    // Keeps the division below from meeting a total of zero.
    if (total.signum() <= 0) return shares;
    for (const auto& [type, name] : enumCases(InvestmentType{})) {
        (void)name;
        // The outer loop is over the types, so the order of the positions does not affect the
        // order of the shares.
        Decimal sum;
        for (const HoldingPosition& position : positions)
            if (position.holding.type == type) sum = sum + position.value;
        // A type worth 300 in a total of 1,000 gets 0.3.
        if (sum.signum() > 0) shares.push_back({type, (sum / total).toDouble()});
    }
    return shares;
}

QString shareText(const AllocationShare& share) {
    return QString::fromStdString(CountText::percent(Decimal::fromDouble(share.share)));
}

std::vector<double> segmentWidths(const std::vector<AllocationShare>& shares, double width) {
    std::vector<double> widths;
    if (shares.empty()) return widths;
    // Three segments in a width of 204 have two gaps, which leaves 200. The empty case has
    // returned already, as the unsigned size less one would wrap around.
    const double room = width - static_cast<double>(shares.size() - 1) * 2;
    // With 200 of room, a share of 0.25 gets 50, while 0.005 would get 1 and is raised to 2.
    // Raised segments can make the widths add up to more than the room.
    for (const AllocationShare& share : shares) widths.push_back(std::max(share.share * room, 2.0));
    return widths;
}

} // namespace kelvo::SummaryBand
