/*
 * Builds the texts, colours and split-bar share that sum up one month, and works out what a pill
 * press does. The amounts come ready-made from a MonthSummary, whose money out is zero or below;
 * the arithmetic here depends on that sign. The active filter only decides which pill is marked
 * on.
 */
#include "app/views/calendar/model/CalendarSummary.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/calendar/model/CalendarText.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"

namespace kelvo::CalendarSummary {

Bar bar(LocalDate month, const MonthSummary& summary, CalendarFilter filter, const CurrencyCode& currency) {
    Bar result;
    result.headline = BidiText::joined({CalendarText::date(month, "LLLL", true), tr("booked net")});
    result.empty = summary.hasNoBookedMoney();
    // Without booked money the share, the role and the absent in and out texts keep their
    // defaults; the pills below are still added.
    if (result.empty) {
        result.net = CalendarText::noAmount;
    } else {
        const Decimal net = summary.moneyIn + summary.moneyOut;
        result.net = CalendarText::money(net, currency, true);
        result.netRole = net.isNegative() ? ColorRole::negative : ColorRole::positive;
        result.moneyIn = CalendarText::money(summary.moneyIn, currency);
        result.moneyOut = CalendarText::money(summary.moneyOut, currency);
        // Subtracting the negative outflow adds the two sizes: 300 in and -100 out give a net of
        // 200, a total of 400 and a share of 0.75.
        const Decimal total = summary.moneyIn - summary.moneyOut;
        if (total.signum() > 0) result.share = (summary.moneyIn / total).toDouble();
    }
    if (!summary.overdue.empty()) {
        result.pills.push_back({CalendarFilter::overdue, QStringLiteral("exclamationmark.circle"),
                                trn("%ld overdue · %@", "1 overdue · %2$@", static_cast<long>(summary.overdue.size()),
                                    FigureText::piece(CalendarText::money(amountSum(summary.overdue), currency))),
                                ColorRole::warning, ColorRole::warningSubtle, filter == CalendarFilter::overdue});
    }
    if (!summary.drafts.empty()) {
        result.pills.push_back({CalendarFilter::drafts, QStringLiteral("pencil"),
                                tr("Draft, not cash · %@", FigureText::piece(CalendarText::money(amountSum(summary.drafts), currency))),
                                ColorRole::textSecondary, ColorRole::bgHover, filter == CalendarFilter::drafts});
    }
    return result;
}

Toggle toggle(CalendarFilter current, CalendarFilter pressed) noexcept {
    if (current == pressed) return {CalendarFilter::none, false};
    return {pressed, true};
}

// A share of 0.75 in a width of 202 gives 150; widths under 2 would turn negative and are held at
// 0.
double inWidth(double share, double available) noexcept { return std::max(0.0, share * (available - 2)); }

} // namespace kelvo::CalendarSummary
