/*
 * Makes the attention items that concern investments: outdated prices, repayments coming up and a
 * month end not yet revalued. All are read from the workspace passed in, in that order, and books
 * without holdings give none. The actions run later, from a click, so they capture a weak pointer
 * to the store and copies of the id or date they need, never a reference to the workspace read
 * here.
 */
#include <QPointer>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/attention/model/AttentionItems.h"
#include "app/views/attention/model/AttentionTexts.h"
#include "core/base/TextKey.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/PaymentSchedule.h"
#include "core/investments/Revaluation.h"
#include "core/money/Format.h"

namespace kelvo {

// Steps back one day from the first of the month, so every day of March, the 31st included, gives
// the last day of February.
LocalDate revaluationMonthEnd(LocalDate today) { return today.startOfMonth().addingDays(-1); }

std::vector<AttentionItem> investmentAttention(AppStore& store, const Workspace& books, LocalDate today) {
    std::vector<AttentionItem> items;
    if (books.holdings.empty()) return items;
    // The actions may outlive the store; a QPointer turns null when its object is destroyed, which
    // each action checks before using it.
    const QPointer<AppStore> weak(&store);

    // Kind 10: market-valued positions whose price is missing or over a month old.
    for (const HoldingPosition& position : positions(books, today, std::nullopt, false)) {
        // Stale positions valued in another way are left out, since this item asks only for a
        // market price.
        if (!position.isStale || position.valuation != InvestmentValuation::market) continue;
        const std::string& name = position.holding.name;
        items.push_back({"price-" + position.holding.id.toString(), QStringLiteral("tag"), ColorRole::warning,
                         position.price ? tr("%@ price is %ld days old", name,
                                             static_cast<long>(today.daysSince(position.price->date)))
                                        : tr("%@ has no price yet", name),
                         tr("Its value on Investments and in your reports is out of date"), textKey("Update"),
                         AttentionGroup::books, std::nullopt, false, std::nullopt, [weak] {
                             if (weak) weak->setSheet(EditorSheet{sheets::Prices{}});
                         }});
    }

    // Kind 11: repayments within 30 days, with the interest paid on the same day.
    const std::vector<InvestmentCashEvent> events = investmentCashEvents(books, today, today.addingDays(30));
    // The events hold both repayments and income. Each repayment makes an item; income shows only
    // as part of the repayment it falls together with.
    for (const InvestmentCashEvent& event : events) {
        if (event.kind != InvestmentCashEvent::Kind::maturity) continue;
        Decimal interest;
        // Holding and date must both match, so income the same holding pays on another day is not
        // counted. Several matching payments add up: 20 and 5 beside a repayment of 1,000 read as
        // 1,000 + 25 interest.
        for (const InvestmentCashEvent& other : events) {
            if (other.kind == InvestmentCashEvent::Kind::income && other.holding.id == event.holding.id &&
                other.date == event.date)
                interest += other.amount;
        }
        const QString back = moneyText(event.amount, books.reporting);
        items.push_back({"maturity-" + event.holding.id.toString(), QStringLiteral("calendar.badge.clock"),
                         ColorRole::info, tr("%@ matures %@", event.holding.name, shortDate(event.date)),
                         interest > Decimal()
                             ? tr("%@ + %@ interest back · or renew it", back, moneyText(interest, books.reporting))
                             : tr("%@ back · or renew it", back),
                         textKey("Open"), AttentionGroup::money, std::nullopt, false, std::nullopt,
                         [weak, id = event.holding.id] {
                             if (!weak) return;
                             weak->setFocusRecordID(id);
                             weak->setScreen(Screen::investments);
                         }});
    }

    // Kind 12: the last month end, unless closed or before the books open, when prices moved.
    const LocalDate monthEnd = revaluationMonthEnd(today);
    // The early returns below may end the function because this is the last kind. Books closed
    // through 31 March have nothing left to revalue for 31 March; books closed through 28 February
    // still do.
    if (books.closedThrough && *books.closedThrough >= monthEnd) return items;
    // A month end on the opening date itself is also skipped; the first one offered lies after it.
    if (books.profile.openingDate && monthEnd <= *books.profile.openingDate) return items;
    // Worked out only after the two date checks, and used for the singular or plural wording of
    // both the row and its question.
    const long count = static_cast<long>(revaluationChanges(books, monthEnd).size());
    if (count == 0) return items;
    const QString day = shortDate(monthEnd);
    items.push_back(
        {"revalue-" + monthEnd.toString(), QStringLiteral("arrow.triangle.2.circlepath"), ColorRole::textSecondary,
         tr("Revalue investments for %@", Format::formatted(monthEnd, "LLLL", true, Format::state().language)),
         count == 1 ? tr("1 holding at market hasn’t been revalued for the month end")
                    : tr("%ld holdings at market haven’t been revalued for the month end", count),
         textKey("Revalue"), AttentionGroup::books, std::nullopt, false,
         AttentionConfirm{count == 1 ? tr("Revalue 1 holding at %@ market prices?", day)
                                     : tr("Revalue %ld holdings at %@ market prices?", count, day),
                          tr("Revalue")},
         [weak, monthEnd] {
             if (!weak) return;
             // Revalues the workspace handed in when the action runs, not the one the count was
             // taken from. The month end is captured, so a click after the month has turned still
             // revalues the date the row named.
             weak->perform(QStringLiteral("Couldn’t revalue the investments"), [monthEnd](Workspace& books) {
                 (void)revalueHoldings(books, monthEnd, EntrySource::manual());
             });
         }});
    return items;
}

} // namespace kelvo
