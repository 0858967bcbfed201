/*
 * Formats one InvestmentSummary, taken on the as-of day, into the headline value, an optional gain
 * chip and three result lines.
 */
#include "app/views/analytics/model/InvestmentsCardModel.h"

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "app/views/analytics/model/CardSwatch.h"
#include "core/investments/HoldingPositions.h"

namespace kelvo::InvestmentsCardModel {

Card card(const AnalyticsModel& m) {
    using AnalyticsText::money;
    const InvestmentSummary summary = investmentSummary(m.workspace(), m.asOf);
    Card result;
    result.note = kelvo::trn("%ld holdings", "1 holding", summary.openCount);
    // Without a latest price date the caption names the as-of day instead.
    result.caption =
        kelvo::tr("Value · prices %@", AnalyticsText::date(summary.latestPriceDate.value_or(m.asOf), "MMMd", false));
    result.value = money(summary.value, m.c);
    // The chip is left out when the summary has no percentage; a change of exactly zero takes the
    // positive tone.
    if (const std::optional<Decimal> percent = summary.unrealizedPercent())
        result.chip = CardChip{kelvo::tr("%@ on cost", AnalyticsText::signedPercent(*percent)),
                               percent->signum() < 0 ? CardChip::Tone::negative : CardChip::Tone::positive,
                               {}};
    const QString year = QString::fromStdString(L10n::number(m.asOf.year()));
    // A value of 1,200 against a cost of 1,500 gives -300, shown in the negative colour.
    const Decimal unrealized = summary.value - summary.cost;
    // A zero is coloured differently per line: secondary for the unrealized gain, primary for the
    // realized one. Income carries no forced sign and a fixed colour.
    result.lines = {{{kelvo::tr("Unrealized gain"), money(unrealized, m.c, true),
                      signRole(unrealized, ColorRole::textSecondary)},
                     {kelvo::tr("Realized · %@", year), money(summary.realized, m.c, true),
                      signRole(summary.realized, ColorRole::textPrimary)},
                     {kelvo::tr("Dividends and interest · %@", year), money(summary.income, m.c),
                      ColorRole::textPrimary}}};
    return result;
}

} // namespace kelvo::InvestmentsCardModel
