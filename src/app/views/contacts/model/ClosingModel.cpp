/*
 * Derives each text, flag and sum from the workspace, the date and today it is handed, and keeps
 * nothing between calls. `closedDate` turns a missing closing date into a very early one, so
 * `canClose` and `canRevalue` compare dates without a special case, while `status` reads the
 * optional itself. `revalue` and `drafts` don't check whether the date may be closed; a caller
 * asks that separately.
 */
#include "app/views/contacts/model/ClosingModel.h"

#include <QStringList>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/books/Closing.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/Revaluation.h"
#include "core/money/Format.h"

namespace kelvo::ClosingModel {

namespace {

QString dateText(LocalDate date, const char* pattern) { return QString::fromStdString(Format::date(date, pattern)); }

} // namespace

LocalDate proposedDate(LocalDate today) {
    // On 31 March this gives 31 March; on 30 March it steps back from 1 March to the last day of
    // February, and on 15 January to 31 December of the year before.
    if (today == today.endOfMonth()) return today;
    return today.startOfMonth().addingDays(-1);
}

LocalDate closedDate(const Workspace& books) { return books.closedThrough.value_or(LocalDate(1900, 1, 1)); }

Status status(const Workspace& books) {
    if (!books.closedThrough) return {QStringLiteral("lock.open"), tr("Open: nothing is locked."), false};
    // Must come before the last return: books closed exactly through their opening date count as
    // open and offer no "Reopen".
    if (books.profile.openingDate && *books.closedThrough == *books.profile.openingDate)
        return {QStringLiteral("lock.open"),
                tr("Open: only the opening balances on %@ are locked.", dateText(*books.profile.openingDate, "yMMMd")),
                false};
    return {QStringLiteral("lock.fill"), tr("Closed through %@.", dateText(*books.closedThrough, "yMMMd")), true};
}

bool canClose(const Workspace& books, LocalDate date, LocalDate today) {
    // The closed date itself is refused and today is accepted: closed through 31 March with today
    // 30 April, 1 to 30 April pass.
    return closedDate(books) < date && !(today < date);
}

bool canRevalue(const Workspace& books, LocalDate date, LocalDate today) {
    // A revaluation books the market's prices of its day: a day to come has none yet.
    return closedDate(books) < date && !(today < date);
}

Question closeQuestion(LocalDate date) {
    return {tr("Close the books through %@?", dateText(date, "yMMMd")),
            tr("Nothing on or before that day can be changed, by you or by any AI agent. Reports up to then become "
               "Final. No entry is posted and no money moves. Reopen undoes it."),
            tr("Close books")};
}

Question reopenQuestion() {
    return {tr("Reopen the books?"),
            tr("Everything after the opening balances can be changed again, by you and by agents. Close them again "
               "when you’re done."),
            tr("Reopen")};
}

std::optional<Revalue> revalue(const Workspace& books, LocalDate date) {
    if (books.holdings.empty()) return std::nullopt;
    Revalue step;
    const std::map<Uuid, Decimal> changes = revaluationChanges(books, date);
    // Gains and losses offset each other, so +50 and -50 total 0. That is why `upToDate` below
    // asks whether there are changes, not whether the total is zero.
    for (const auto& [holding, amount] : changes) step.total += amount;
    const LocalDate never(1900, 1, 1);
    for (const HoldingPosition& position : positions(books, date, std::nullopt, false)) {
        if (position.valuation != InvestmentValuation::market || position.holding.type == InvestmentType::deposits)
            continue;
        // A missing price takes the 1900 date and so counts as stale. A price of the chosen day
        // itself does not; one from the day before does.
        const LocalDate priced = position.price ? position.price->date : never;
        if (priced < date) ++step.stale;
    }
    const QString day = dateText(date, "MMMd");
    step.upToDate = changes.empty();
    if (step.upToDate) {
        step.line = tr("Holdings at market are at their %@ prices.", day);
        return step;
    }
    QStringList parts;
    if (step.stale >= 1)
        parts << trn("%ld prices are older than %@", "1 price is older than %2$@",
                     static_cast<std::int64_t>(step.stale), day);
    parts << tr("change to book %@", FigureText::money(step.total, books.reporting, true));
    step.line = BidiText::joined(parts);
    return step;
}

Drafts drafts(const Workspace& books, LocalDate date) {
    Drafts found;
    for (const JournalEntry& entry : draftsOnOrBefore(books, date)) {
        ++found.count;
        // Compares each date, so the result doesn't depend on the order the drafts come in.
        if (!found.earliest || entry.date < *found.earliest) found.earliest = entry.date;
    }
    if (found.count >= 1)
        found.text = trn("%ld drafts are dated on or before then. They can’t be posted after closing.",
                         "1 draft is dated on or before then. It can’t be posted after closing.",
                         static_cast<std::int64_t>(found.count));
    return found;
}

} // namespace kelvo::ClosingModel
