/*
 * Splits the range's revenue into recurring and one-off and derives the card's rows, chips and
 * summary box from that split. card() sums the months first, because the share, the mix chip and
 * each source's percentage rest on those totals. The sources, the moves and the monthly recurring
 * revenue are fetched separately from the books. Whether any recurring item credits an income
 * account decides the header link, the link of the recurring row and whether the list of moves is
 * built at all. The months list must not be empty.
 */
#include "app/views/analytics/model/RevenueCardModel.h"

#include <QStringList>

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/analytics/Margins.h"
#include "core/analytics/RecurringRevenue.h"
#include "core/money/Format.h"
#include "core/records/RecurringItem.h"

namespace kelvo::RevenueCardModel {

namespace {

using AnalyticsText::money;

// An item counts by the account it credits, whatever its dates or state. Items whose account is
// not found are skipped, and the first match ends the search.
bool hasIncomeRecurringItems(const AnalyticsModel& m) {
    for (const RecurringItem& item : m.workspace().recurring) {
        const Account* account = m.books->account(item.creditAccountID);
        if (account && account->type == AccountType::income) return true;
    }
    return false;
}

MoveRow placeholder(const AnalyticsModel& m, bool started) {
    MoveRow row;
    row.started = started;
    row.placeholder = true;
    // With fewer booked months than the range asks for, the title says just "months": 5 booked of
    // 12 would otherwise claim twelve months that the books do not cover.
    const bool beganInside = m.booked().size() < static_cast<std::size_t>(m.range);
    row.title = kelvo::tr("None in the last %@",
                          beganInside ? kelvo::tr("months")
                                      : kelvo::trn("%ld months", "1 month", static_cast<std::int64_t>(m.range)));
    row.amount = money(Decimal(), m.c);
    row.amountRole = ColorRole::textTertiary;
    return row;
}

MoveRow moveRow(const AnalyticsModel& m, const RecurringMove& move) {
    MoveRow row;
    row.started = move.started;
    const QString day = AnalyticsText::date(move.date, "MMMd", false);
    row.title = BidiText::joined({QString::fromStdString(move.item.name),
                                  move.started ? kelvo::tr("from %@", day) : kelvo::tr("ended %@", day)});
    // An ended item is shown as a loss: a monthly 500 appears as minus 500 in the negative colour,
    // a started one as plus 500.
    row.amount = money(move.started ? move.monthly : -move.monthly, m.c, true);
    row.amountRole = move.started ? ColorRole::positive : ColorRole::negative;
    row.link = Link{Link::Kind::recurringItem, move.item.id};
    return row;
}

} // namespace

// Compares shares in percentage points, not in percent: 0.62 after 0.55 gives +7. Without a prior
// share, or with a current share of zero, there is no chip.
std::optional<CardChip> changeChip(const Decimal& share, const std::optional<Decimal>& prior, int range) {
    if (!prior || share.signum() <= 0) return std::nullopt;
    // Rounded before the sign is read, so a drop of 0.3 points becomes 0 and shows as "+0" in the
    // positive tone instead of a minus sign before a zero.
    const Decimal points = ((share - *prior) * Decimal(100)).rounded(0, RoundingMode::plain);
    const bool fell = points.signum() < 0;
    const QString joined =
        AnalyticsText::signedNumber(fell ? Format::minusSign : std::string_view("+"),
                                    QString::fromStdString(CountText::decimal(points.magnitude(), 0)));
    return CardChip{kelvo::trn("%2$@ pts vs prior %1$ld mo", "%2$@ pts vs prior 1 mo", static_cast<std::int64_t>(range), joined),
                    fell ? CardChip::Tone::negative : CardChip::Tone::positive,
                    fell ? QStringLiteral("arrow.down.right") : QStringLiteral("arrow.up.right")};
}

// The contact wins when a source has both; a source with neither stays without a link.
std::optional<Link> sourceLink(const RevenueSource& source) {
    if (source.contactID) return Link{Link::Kind::contact, source.contactID};
    if (source.recurringItemID) return Link{Link::Kind::recurringItem, source.recurringItemID};
    return std::nullopt;
}

QString entries(std::int64_t count) {
    return kelvo::trn("%ld entries", "1 entry", count);
}

Card card(const AnalyticsModel& m) {
    Card result;
    Decimal revenue;
    Decimal recurring;
    for (const ProfitPeriod& period : m.months) {
        revenue = revenue + period.revenue;
        recurring = recurring + period.recurring;
    }
    // Whatever is not recurring counts as one-off, so the two parts add up to the revenue. With
    // 3,000 recurring out of 4,000, one-off is 1,000 and the share 0.75.
    const Decimal oneOff = revenue - recurring;
    const Decimal share = revenue.signum() > 0 ? recurring / revenue : Decimal();
    // Stays empty unless each prior month is in the books and together they have revenue. A partly
    // booked span would be compared with a full one, and zero revenue would divide by zero. The
    // empty value makes changeChip() leave out the chip.
    std::optional<Decimal> prior;
    if (!m.prior.empty() &&
        std::all_of(m.prior.begin(), m.prior.end(), [](const ProfitPeriod& p) { return p.inBooks; })) {
        Decimal priorRevenue;
        Decimal priorRecurring;
        for (const ProfitPeriod& period : m.prior) {
            priorRevenue = priorRevenue + period.revenue;
            priorRecurring = priorRecurring + period.recurring;
        }
        if (priorRevenue.signum() > 0) prior = priorRecurring / priorRevenue;
    }
    const std::vector<RevenueSource> sources = revenueSources(*m.books, m.rangeFrom(), m.asOf);
    result.hasIncomeItems = hasIncomeRecurringItems(m);
    const std::optional<Link> recurringScreen =
        result.hasIncomeItems ? std::optional<Link>(Link{}) : std::nullopt;

    result.note = analyticsRangeText(m.rangeFrom(), m.months.back().start);
    result.headerLink = result.hasIncomeItems ? kelvo::tr("Recurring") : kelvo::tr("Add a recurring item");
    result.shareCaption = kelvo::tr("Recurring share of revenue · %@", m.rangeShort());
    result.share = AnalyticsText::percent(share);
    result.shareIsZero = share.isZero();
    result.changeChip = changeChip(share, prior, m.range);
    // Compares the exact share, not the rounded text: 0.999 still gets the "One-off" wording. A
    // share of 0.75 reads as one-off 25%.
    if (share.isZero())
        result.mixChip.text = kelvo::tr("All one-off");
    else if (share == Decimal(1))
        result.mixChip.text = kelvo::tr("All recurring");
    else
        result.mixChip.text = kelvo::tr("One-off %@", QString::fromStdString(CountText::percent(Decimal(1) - share)));
    result.recurringShare = share.toDouble();
    result.showsRecurring = recurring.signum() > 0;
    result.showsOneOff = oneOff.signum() > 0;
    result.showsTrack = revenue.signum() <= 0;

    QStringList names;
    std::int64_t oneOffEntries = 0;
    for (const RevenueSource& source : sources) {
        // The first two recurring sources lend their names to the row, while the one-off count
        // runs over every source, including those beyond the three listed further down.
        if (source.isRecurring) {
            if (names.size() < 2) names.push_back(QString::fromStdString(source.name));
        } else {
            oneOffEntries += source.count;
        }
    }
    result.recurringRow = {kelvo::tr("Recurring"),
                           names.isEmpty() ? kelvo::tr("No retainers or subscriptions") : names.join(QStringLiteral(" + ")),
                           money(recurring, m.c), recurring.isZero() ? ColorRole::textTertiary : ColorRole::textPrimary,
                           std::nullopt, recurringScreen};
    result.oneOffRow = {kelvo::tr("One-off"), entries(oneOffEntries), money(oneOff, m.c), ColorRole::textPrimary,
                        std::nullopt, std::nullopt};

    if (result.hasIncomeItems) {
        result.movesCaption = kelvo::tr("Clients · %@", m.rangeShort());
        const std::vector<RecurringMove> moves = recurringMoves(*m.books, m.rangeFrom(), m.asOf, m.today);
        // Starts come before ends, each limited to three, so a crowd of new items cannot push out
        // the ended ones. A kind without moves gets its placeholder, which leaves between two and
        // six rows in total.
        for (const bool started : {true, false}) {
            std::size_t shown = 0;
            for (const RecurringMove& move : moves) {
                if (move.started != started || shown == 3) continue;
                result.moves.push_back(moveRow(m, move));
                ++shown;
            }
            if (shown == 0) {
                // The placeholder stands before the rows of its kind, which are none here.
                result.moves.push_back(placeholder(m, started));
            }
        }
    }

    result.sourcesCaption = kelvo::tr("Top sources · share of %@ revenue", m.rangeShort());
    // Takes the first three in the order revenueSources() returns them; no sorting happens here.
    for (std::size_t i = 0; i < sources.size() && i < 3; ++i) {
        const RevenueSource& source = sources[i];
        Row row;
        row.title = QString::fromStdString(source.name);
        if (source.isRecurring) {
            row.note = kelvo::tr("Recurring");
            // The item's name is added when it tells more than the title does. The item may no
            // longer be found in the books, in which case the note stays at "Recurring".
            if (source.recurringItemID)
                if (const RecurringItem* item = m.books->recurringItem(*source.recurringItemID);
                    item && item->name != source.name)
                    row.note += BidiText::separator() + BidiText::firstStrong(QString::fromStdString(item->name));
        } else {
            row.note = kelvo::tr("One-off") + BidiText::separator() + entries(source.count);
        }
        row.amount = money(source.amount, m.c);
        // Measured against the whole range's revenue, not the sum of the listed sources: 1,000 of
        // 4,000 is 25%. Without revenue the chip shows a share of zero.
        row.chip = CardChip{AnalyticsText::percent(revenue.signum() > 0 ? source.amount / revenue : Decimal()),
                            CardChip::Tone::neutral,
                            {}};
        row.link = sourceLink(source);
        result.sources.push_back(std::move(row));
    }

    const Decimal mrr = monthlyRecurringRevenue(*m.books, m.asOf, m.today);
    // Depends on the amount and not on hasIncomeItems, so a workspace that has income items but no
    // current monthly revenue still gets the box without figures.
    result.hasRecurringRevenue = mrr.signum() > 0;
    if (result.hasRecurringRevenue) {
        const auto items = static_cast<std::int64_t>(recurringRevenueByItem(*m.books, m.asOf, m.today).size());
        // The last month's costs less its cost of revenue. Costs of 5,000 with 1,000 of that kind
        // leave 4,000, and an MRR of 3,000 then covers 75%. At zero or below, the sentence without
        // a percentage is used, which also avoids the division.
        const Decimal operating = m.months.back().costs - costOfRevenue(*m.books, m.month);
        result.boxTitle = kelvo::tr("Recurring · MRR %@", AnalyticsText::date(m.asOf, "MMMd", false));
        // One run of figures: kept in its own order inside a right-to-left interface.
        result.boxAmount = BidiText::joined(
            {money(mrr, m.c), kelvo::tr("ARR %@", FigureText::piece(AnalyticsText::compact(mrr * Decimal(12), m.c)))});
        // One counted sentence per case, so that each language agrees the verb with the count.
        result.boxNote =
            operating.signum() > 0
                ? kelvo::trn("%ld recurring items cover %@ of %@’s operating cost.",
                             "1 recurring item covers %2$@ of %3$@’s operating cost.", items,
                             CountText::percent(mrr / operating), AnalyticsText::date(m.month, "LLLL", false))
                : kelvo::trn("%ld recurring items and no operating cost this month.",
                             "1 recurring item and no operating cost this month.", items);
    } else {
        result.boxTitle = kelvo::tr("No recurring income yet");
        result.boxNote = kelvo::tr(
            "Add retainers or subscriptions in Recurring and this box shows MRR and how much of your costs they cover.");
    }
    return result;
}

} // namespace kelvo::RevenueCardModel
