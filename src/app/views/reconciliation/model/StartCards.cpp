/*
 * Builds the texts and state of the start column from the books, the picked date and the typed
 * balance, and makes the record that a new session begins with. `start` gathers the period, the
 * entry count and the typed balance into one value, and its `ready` flag holds the conditions for
 * beginning. Line figures come from SessionFigures, so a redraw with the same account, currency
 * and date can reuse lines already worked out. Nothing here writes to the books.
 */
#include "app/views/reconciliation/model/StartCards.h"

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/NumberTakes.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "app/views/reconciliation/model/SessionFigures.h"
#include "core/banking/Reconciling.h"
#include "core/base/TextKey.h"
#include "core/books/BooksStart.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo::StartCards {

using ReconciliationText::date;
using ReconciliationText::money;

// A last statement through Nov 30 gives Dec 1. The books' own start counts only while no statement
// is finished, so consecutive periods neither overlap nor leave a gap.
std::optional<LocalDate> periodStart(const Workspace& books, const std::optional<Reconciliation>& last) {
    if (last) return last->statementDate.addingDays(1);
    return booksStart(books);
}

std::size_t entryCount(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency,
                       LocalDate statementDate, std::optional<LocalDate> start) {
    // A throwaway record that is never stored; it carries just enough to ask for the statement's
    // lines. SessionFigures doesn't key on the id, so the random one causes no extra work. Its
    // empty ticks are read into the same kept slot a real session with this account, currency and
    // date would use, and that session's next `status` call marks its own ticks again.
    Reconciliation probe;
    probe.id = Uuid::random();
    probe.accountID = accountID;
    probe.currency = currency;
    probe.statementDate = statementDate;
    const auto figures = SessionFigures::status(books, probe);
    std::size_t count = 0;
    for (const ReconciliationStatus::Item& item : figures->items) {
        // The start day itself counts: with a start of Nov 1, an entry of Nov 1 is counted and one
        // of Oct 31 is not.
        if (!start || !(item.entry.date < *start)) ++count;
    }
    return count;
}

std::optional<Decimal> typedBalance(const std::string& text, const CurrencyCode& currency) {
    return NumberTakes::amount(currency, true).held(text, Format::state().locale);
}

// Both texts are returned as untranslated keys, so whoever draws the row has to translate them.
// They are read as UTF-8 because the hints contain a curly apostrophe.
BalanceRow balanceRow(bool card) {
    if (card) {
        return {QString::fromUtf8(textKey("Owed on the statement")),
                QString::fromUtf8(textKey("What the card says you owe; a minus sign if you’re in credit."))};
    }
    return {QString::fromUtf8(textKey("Closing balance on the statement")),
            QString::fromUtf8(textKey("As typed on the statement; a minus sign if it’s overdrawn."))};
}

Start start(const Workspace& books, const Account& account, const CurrencyCode& currency, LocalDate statementDate,
            const std::string& typedText, const std::optional<Reconciliation>& last) {
    Start made;
    made.title = kelvo::tr("Reconcile %@ · %@", ReconciliationText::monthName(statementDate), account.name);
    const QString beginning = money(reconciliationStart(books, account.id, currency), currency);
    QString startsFrom;
    // The first source that exists wins, in the order last statement, opening date, closed-through
    // date. The amount is the same in every branch; only the words explaining it differ.
    if (last) {
        startsFrom = kelvo::tr("Starts from %@, the closing balance of your %@ statement.", beginning,
                               date(last->statementDate, "yMMMd"));
    } else if (books.profile.openingDate) {
        startsFrom = kelvo::tr("Starts from %@, the balance on %@.", beginning, date(*books.profile.openingDate, "yMMMd"));
    } else if (books.closedThrough) {
        startsFrom = kelvo::tr("Starts from %@, the balance on %@.", beginning, date(*books.closedThrough, "yMMMd"));
    } else {
        startsFrom = kelvo::tr("Starts from %@.", beginning);
    }
    made.intro = startsFrom + QLatin1Char(' ') +
                 kelvo::tr("Copy two things from the %@ statement, then tick each entry on it.",
                           ReconciliationText::monthWord(statementDate));
    const std::optional<LocalDate> first = periodStart(books, last);
    // A statement ending on or before the last finished one covers days already reconciled: the
    // card says so as soon as the date is picked, and Start ticking waits for a later date, as
    // storing the statement would refuse it.
    const bool reconciled = last && !(last->statementDate < statementDate);
    // This has to be tested before `first`, which is always set when there is a last statement.
    // With a last statement through Nov 30 and Nov 30 picked again, the other branch would
    // announce a period from Dec 1 to Nov 30.
    if (reconciled) {
        made.covers = kelvo::tr(
            "The statement through %@ is already reconciled. Start a statement that ends after it, or reopen that one.",
            date(last->statementDate, "yMMMd"));
    } else if (first) {
        // Entries dated before the period are left out of this number, though the session can
        // still list them as tickable lines.
        const std::size_t count = entryCount(books, account.id, currency, statementDate, first);
        made.covers = BidiText::joined({kelvo::tr("Covers %@ – %@", ReconciliationText::startText(*first, statementDate),
                                                  date(statementDate, "yMMMd")),
                                        kelvo::trn("%ld entries in the books",
                                                   "1 entry in the books", static_cast<long>(count))});
    }
    made.balance = balanceRow(ReconciliationText::isCard(account));
    // Both conditions are needed: a valid balance doesn't help while the date is already
    // reconciled.
    made.ready = !reconciled && typedBalance(typedText, currency).has_value();
    // The date hint comes before the balance hint, so with both wrong the user is asked for the
    // date first. The hint stays unset exactly when `ready` is true.
    if (reconciled) made.startHint = kelvo::tr("Pick an end date after %@", date(last->statementDate, "yMMMd"));
    else if (!made.ready) made.startHint = kelvo::tr("Type the closing balance to start");
    return made;
}

// Neither the date nor the balance is checked here; the caller is expected to have `Start::ready`
// true and to pass the parsed balance. `completedOn` stays unset, which keeps the record out of
// the finished statements SessionFigures collects.
Reconciliation newReconciliation(const Account& account, const CurrencyCode& currency, LocalDate statementDate,
                                 const Decimal& balance) {
    Reconciliation made;
    made.id = Uuid::random();
    made.accountID = account.id;
    made.currency = currency;
    made.statementDate = statementDate;
    made.statementBalance = balance;
    return made;
}

InProgress inProgress(const Workspace& books, const Reconciliation& reconciliation) {
    // One status serves the ticked count, the line count and the difference, so the headline's
    // three figures always agree with one another.
    const auto figures = SessionFigures::status(books, reconciliation);
    InProgress made;
    made.headline = kelvo::tr("%@ in progress · %ld of %ld ticked · difference %@",
                              ReconciliationText::monthName(reconciliation.statementDate),
                              static_cast<long>(figures->tickedCount()), static_cast<long>(figures->items.size()),
                              money(figures->difference(), reconciliation.currency, true));
    QString lead;
    // The file is named only together with who prepared the session. A record with a file but no
    // preparer falls through to the statement period.
    if (reconciliation.preparedBy && reconciliation.statementFile) {
        lead = kelvo::tr("Prepared by %@ from %@.", agentName(*reconciliation.preparedBy), *reconciliation.statementFile);
    } else if (reconciliation.preparedBy) {
        lead = kelvo::tr("Prepared by %@.", agentName(*reconciliation.preparedBy));
    } else {
        lead = kelvo::tr("Statement %@.", ReconciliationText::periodText(books, reconciliation));
    }
    made.second = ListText::sentences({lead, kelvo::tr("Saved in your books; carry on where it stopped.")});
    return made;
}

} // namespace kelvo::StartCards
