/*
 * Builds the month profit card by comparing the month of the books' day with the month before it.
 * Revenue and expenses each get a line with an optional change chip, and the net and its margin
 * follow from the same two amounts. Parts that would need a missing or zero base are left out.
 */
#include "app/views/overview/model/MonthProfitModel.h"

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/overview/model/OverviewBooks.h"
#include "app/views/overview/model/OverviewText.h"
#include "core/planning/MonthFigures.h"

namespace kelvo::MonthProfitModel {

Card card(const OverviewBooks& books) {
    using Tone = CardChip::Tone;
    const LocalDate today = books.today();
    const CurrencyCode& currency = books.reporting();
    const MonthFigures now = monthFigures(books.analytics(), today);
    // Any day of the earlier month would select it; stepping back from the first of this month
    // lands on its last day.
    const LocalDate previousDay = today.startOfMonth().addingDays(-1);
    const MonthFigures before = monthFigures(books.analytics(), previousDay);
    const Decimal hundred(100);

    Card result;
    result.title = kelvo::tr("%@ profit", OverviewText::date(today, "LLLL", false));
    result.revenue = {kelvo::tr("Revenue"), OverviewText::money(now.income, currency), std::nullopt, ColorRole::textPrimary};
    // Needs a base above zero to divide by. From 8,000 to 10,000 gives +25 percent; without
    // earlier revenue the line has no chip.
    if (before.income.signum() > 0) {
        const Decimal change = (now.income - before.income) / before.income * hundred;
        const bool down = change.signum() < 0;
        result.revenue.chip = CardChip{
            OverviewText::signedPercent(change) + QLatin1Char(' ') +
                kelvo::tr("vs %@", OverviewText::date(previousDay, "LLL", false)),
            down ? Tone::negative : Tone::positive,
            down ? QStringLiteral("arrow.down.right") : QStringLiteral("arrow.up.right")};
    }
    // Every expense of the month, cost of sales included: named apart from the profit and loss's
    // operating expenses, which leave cost of sales out.
    result.cost = {kelvo::tr("Expenses"), OverviewText::money(-now.expenses, currency), std::nullopt,
                   ColorRole::negative};
    // Same guard as for revenue, but the chip stays neutral and has no arrow, whichever way the
    // expenses moved.
    if (before.expenses.signum() > 0)
        result.cost.chip = CardChip{
            OverviewText::signedPercent((now.expenses - before.expenses) / before.expenses * hundred), Tone::neutral, {}};
    // Expenses are held as a positive amount, so they are subtracted here and negated for display
    // above.
    const Decimal net = now.income - now.expenses;
    result.net = OverviewText::money(net, currency, true);
    result.netColor = net.signum() < 0 ? ColorRole::negative : ColorRole::positive;
    // Without income the margin stays empty. A net of 2,340 on 10,000 is the ratio 0.234, shown as
    // 23.4 percent.
    if (now.income.signum() > 0)
        result.margin = kelvo::tr("%@ margin", QString::fromStdString(CountText::percent(net / now.income, 1)));
    return result;
}

} // namespace kelvo::MonthProfitModel
