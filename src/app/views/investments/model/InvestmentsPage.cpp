/*
 * Works out what the investments page lists, the widths its layout switches at and the sentences
 * around the table. `data` does the main work in a fixed order: it resolves the account filter,
 * sorts the positions into open, closed and listed, then builds the summary, the groups and last
 * the row order. Nothing is kept between calls; the results follow from the arguments, and the
 * texts also from the current language. `soldOutNote` takes a list of closed positions and asks
 * the basis which of them never had a trade.
 */
#include "app/views/investments/model/InvestmentsPage.h"

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/Holdings.h"
#include "core/investments/InvestmentOrdering.h"

namespace kelvo::InvestmentsPage {

// The limit is 400 + 560 = 960: with a selection, a width of 959 gives the panel the list's place,
// while 960 has room for both.
bool panelReplacesList(double width, bool selected) { return selected && width - panelWidth < minListWidth; }

PageRoom room(bool selected) { return {minListWidth, selected ? panelWidth + minListWidth : minListWidth}; }

bool showsTitle(double width) { return width >= 700; }
bool compactPrices(double width) { return width < 1000; }
bool showsNotes(double width) { return width >= 1100; }
bool showsGroupLabel(double width) { return width >= 900; }

LocalDate fiscalStart(LocalDate today, int startMonth) {
    // A hand-edited books file may hold a month outside the year; it counts as January.
    const int month = startMonth >= 1 && startMonth <= 12 ? startMonth : 1;
    // With a start in April, 10 February 2025 falls in the year from 1 April 2024. On 1 April the
    // months are equal, so the current year is taken.
    return LocalDate(today.month() < month ? today.year() - 1 : today.year(), month, 1);
}

Data data(const InvestmentsBasis& basis, const std::optional<Uuid>& accountID, const InvestmentsPageState& state) {
    const Workspace& books = basis.books();
    const LocalDate today = basis.today();
    Data result;
    if (accountID)
        for (const Account& account : books.accounts)
            if (account.id == *accountID) {
                result.filter = account;
                break;
            }
    const LocalDate start = fiscalStart(today, books.tax.fiscalYearStartMonth);
    for (HoldingPosition& position : positions(books, today, start, true)) {
        // Tests the resolved filter, not `accountID`, so an id that matches no account shows all
        // holdings instead of none. The summary below follows the same rule.
        if (result.filter && position.holding.accountID != result.filter->id) continue;
        if (position.quantity.signum() > 0) result.open.push_back(position);
        else result.closed.push_back(position);
        // The move must stay last: the quantity is read and the copy for `open` or `closed` is
        // made before `position` is emptied.
        if (state.showClosed || position.quantity.signum() > 0) result.listed.push_back(std::move(position));
    }
    result.summary = investmentSummary(books, today, result.filter ? std::optional<Uuid>(result.filter->id)
                                                                   : std::nullopt);
    // Needs the summary first, since its value is handed to the grouping along with the listed
    // positions.
    result.groups = HoldingGroups::groups(basis, result.listed, result.summary.value, state.grouping);
    // Taken from the groups and not from `listed`, because the grouping decides the order in which
    // the rows appear.
    for (const HoldingGroup& group : result.groups)
        for (const HoldingRow& row : group.rows) result.order.push_back(row.id());
    return result;
}

QString soldOutNote(const InvestmentsBasis& basis, const std::vector<HoldingPosition>& closed) {
    // `c` counts the closed holdings and `e` those among them without trades. Of five closed, e =
    // 5 gives the first sentence, e = 2 the mixed one with 3 sold out and 2 without trades, and e
    // = 0 the last.
    const auto c = static_cast<std::int64_t>(closed.size());
    std::int64_t e = 0;
    for (const HoldingPosition& position : closed)
        if (!basis.hasTrades(position.holding.id)) ++e;
    QString note;
    if (e > 0 && e == c) {
        note = kelvo::trn("%ld holdings have no trades yet, so the list hides them.",
                          "1 holding has no trades yet, so the list hides it.", c);
    } else if (e > 0) {
        note = kelvo::tr("%ld sold out and %ld with no trades yet, so the list hides them.", c - e, e);
    } else {
        note = kelvo::trn("%ld holdings are sold out, so the list hides them.",
                          "1 holding is sold out, so the list hides it.", c);
    }
    return note + QStringLiteral(" ") +
           kelvo::tr("Their gains and income for %@ stay in the totals above.", L10n::number(basis.today().year()));
}

namespace {

// " (3)" after the sold toggle's words: a count, in the number style's digits.
QString soldCount(std::size_t closedCount) {
    return QStringLiteral(" (") + QString::fromStdString(L10n::number(static_cast<std::int64_t>(closedCount))) +
           QStringLiteral(")");
}

} // namespace

QString showSoldTitle(std::size_t closedCount) {
    return kelvo::tr("Show sold") + soldCount(closedCount);
}

QString soldToggleLabel(double width, std::size_t closedCount) {
    // Shares its threshold with the "Group by" label, so both change at the same width.
    return (showsGroupLabel(width) ? kelvo::tr("Show sold") : kelvo::tr("Sold")) + soldCount(closedCount);
}

QString renameEntryTitle(const std::string& name) {
    return kelvo::tr("Rename “%@”…", InvestmentTexts::sentenceName(name));
}

QString removalTitle(const HoldingNameRemoval& removal) {
    return kelvo::tr("Remove “%@”?", InvestmentTexts::sentenceName(removal.name));
}

QString removalMessage(const HoldingNameRemoval& removal) {
    const QString field = removal.kind == HoldingNameKind::heldAt ? kelvo::tr("Held at") : kelvo::tr("Group");
    if (removal.count == 1)
        return kelvo::tr("Its holding stays, with nothing in %@. Nothing in the books changes, and you can undo it in "
                         "Activity.",
                         field);
    return kelvo::tr("Its %ld holdings stay, with nothing in %@. Nothing in the books changes, and you can undo it in "
                     "Activity.",
                     removal.count, field);
}

HoldingNameRemoval removal(const Workspace& books, HoldingNameKind kind, const std::string& name) {
    std::vector<Holding> holdings(books.holdings.begin(), books.holdings.end());
    const std::map<std::string, std::int64_t> counts = holdingNameCounts(holdings, kind);
    const auto found = counts.find(name);
    // A name that no holding bears has no entry in the counts and gives a removal with count 0,
    // not an error.
    return {kind, name, found == counts.end() ? 0 : found->second};
}

} // namespace kelvo::InvestmentsPage
