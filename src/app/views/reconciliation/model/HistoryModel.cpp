/*
 * Prepares the texts shown once a statement is finished and the list of earlier ones. The success
 * function uses closeOffer to decide whether its card carries a button title for closing the
 * books, while rows turns each finished reconciliation into one history line and marks which may
 * be reopened. Everything is computed from the books and records passed in, so the results must be
 * built again after a statement is finished, reopened or the books are closed.
 */
#include "app/views/reconciliation/model/HistoryModel.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "core/banking/ReconciliationStatement.h"

namespace kelvo::HistoryModel {

using ReconciliationText::date;

// With books closed through February 28, a statement of March 31 is offered from March 31 onward.
// Once the books are closed through March 31 the comparison is no longer strictly earlier, and the
// offer disappears.
std::optional<LocalDate> closeOffer(const Workspace& books, LocalDate statementDate, LocalDate today) {
    if (today < statementDate) return std::nullopt;
    // Books that were never closed are treated as closed through January 1, 1900, so any later
    // statement date passes.
    if (!(books.closedThrough.value_or(LocalDate(1900, 1, 1)) < statementDate)) return std::nullopt;
    return statementDate;
}

Success success(const Workspace& books, const Reconciliation& reconciliation, LocalDate today) {
    Success made;
    const QString month = ReconciliationText::monthName(reconciliation.statementDate);
    const QString balance = ReconciliationText::money(reconciliation.statementBalance, reconciliation.currency);
    // A statement can be finished without a single ticked line; it then gets its own wording
    // instead of a count of zero.
    made.headline = reconciliation.clearedLineIDs.empty()
                        ? kelvo::tr("%@ is reconciled · no transactions · closing balance %@", month, balance)
                        : kelvo::tr("%@ is reconciled · %ld ticked · closing balance %@", month,
                                    static_cast<long>(reconciliation.clearedLineIDs.size()), balance);
    const QString closing = books.closedThrough
                                ? kelvo::tr("The books are closed through %@.", date(*books.closedThrough, "yMMMd"))
                                : kelvo::tr("The books aren’t closed yet.");
    made.second = kelvo::tr("Finished %@. These ticks are locked; to change one, reopen %@ below.",
                            date(reconciliation.completedOn.value_or(today), "yMMMd"),
                            ReconciliationText::monthWord(reconciliation.statementDate)) +
                  QLatin1Char(' ') + closing;
    if (closeOffer(books, reconciliation.statementDate, today))
        made.closeTitle = kelvo::tr("Close the books through %@…", date(reconciliation.statementDate, "yMMMd"));
    return made;
}

DateRange ledgerRange(const Workspace& books, const Reconciliation& reconciliation) {
    // Without a known start, a statement dated March 31 opens the ledger from March 1. Both ends
    // belong to the range.
    const LocalDate from = statementStart(books, reconciliation).value_or(reconciliation.statementDate.startOfMonth());
    return DateRange{from, reconciliation.statementDate};
}

Header header(const Account& account, std::size_t count) {
    return {kelvo::tr("History · %@", account.name),
            kelvo::trn("%ld statements", "1 statement", static_cast<long>(count))};
}

// Rows keep the order of `finished`; nothing is sorted here, so the caller decides it.
std::vector<Row> rows(const Workspace& books, const std::vector<Reconciliation>& finished, const Account& account,
                      const std::optional<Reconciliation>& newest, const std::optional<Reconciliation>& open) {
    std::vector<Row> made;
    made.reserve(finished.size());
    for (const Reconciliation& r : finished) {
        Row row;
        row.id = r.id;
        row.title = ReconciliationText::periodText(books, r);
        row.details = BidiText::joined(
            {r.clearedLineIDs.empty() ? kelvo::tr("no transactions")
                                      : kelvo::tr("%ld ticked", static_cast<long>(r.clearedLineIDs.size())),
             r.completedOn ? kelvo::tr("finished %@", date(*r.completedOn, "yMMMd")) : QString(),
             r.preparedBy ? kelvo::tr("prepared by %@", agentName(*r.preparedBy)) : QString()});
        row.amount = ReconciliationText::money(r.statementBalance, r.currency);
        row.caption = ReconciliationText::isCard(account) ? kelvo::tr("owed") : kelvo::tr("closing balance");
        // Any open session blocks reopening on all rows. Otherwise only the row whose id equals
        // that of `newest` gets it, so a missing `newest` leaves every row without it.
        row.reopen = !open && newest && newest->id == r.id;
        made.push_back(std::move(row));
    }
    return made;
}

} // namespace kelvo::HistoryModel
