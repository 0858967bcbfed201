/*
 * Moves the reconciliations held in the workspace between in progress and finished, one account
 * and currency at a time. A record counts as in progress while its completedOn is empty, and that
 * field gates the changes: saving, finishing, ticking and discarding refuse or pass over a
 * finished record, and reopening clears the field. Lookups hand out copies; a stored record is
 * changed by altering a copy and putting it back at its position. Checks run before the first
 * change to the books.
 */
#include "core/banking/Reconciling.h"
#include "core/ledger/Ledger.h"

#include <algorithm>

#include "core/banking/ReconciliationStatement.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

namespace {

/// At most this many unticked items are searched for pairs (3,160 sums).
constexpr std::size_t maxItemsForPairs = 80;
/// At most this many suggestions are returned.
constexpr std::size_t maxSuggestions = 3;

// Account and currency are matched together, so one account held in two currencies has a separate
// chain of statements for each.
bool isOf(const Reconciliation& r, const Uuid& accountID, const CurrencyCode& currency) {
    return r.accountID == accountID && r.currency == currency;
}

// The position of the first reconciliation with `id`; none when there is none.
std::optional<std::size_t> positionOf(const Workspace& books, const Uuid& id) {
    for (std::size_t i = 0; i < books.reconciliations.size(); ++i) {
        if (books.reconciliations[i].id == id) return i;
    }
    return std::nullopt;
}

// For the errors that carry no value; coversFinished and notBalanced are thrown directly because
// they take a date or an amount.
[[noreturn]] void refuse(ReconciliationError::Case errorCase) { throw ReconciliationError::make(errorCase); }

} // namespace

// Keeps a pointer to the best record so far and copies it only at the end, so later changes to the
// books do not reach the caller's result.
std::optional<Reconciliation> lastFinishedReconciliation(const Workspace& books, const Uuid& accountID,
                                                         const CurrencyCode& currency) {
    const Reconciliation* latest = nullptr;
    for (const Reconciliation& r : books.reconciliations) {
        if (!r.completedOn || !isOf(r, accountID, currency)) continue;
        // Strictly later: with two statements dated 31 March, the one stored first stays.
        if (!latest || r.statementDate > latest->statementDate) latest = &r;
    }
    if (!latest) return std::nullopt;
    return *latest;
}

std::optional<Reconciliation> openReconciliation(const Workspace& books, const Uuid& accountID,
                                                 const CurrencyCode& currency) {
    for (const Reconciliation& r : books.reconciliations) {
        if (!r.completedOn && isOf(r, accountID, currency)) return r;
    }
    return std::nullopt;
}

Decimal reconciliationStart(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency) {
    // The chain of statements takes precedence; the ledger is built only when there is no finished
    // statement to continue from.
    if (const auto last = lastFinishedReconciliation(books, accountID, currency)) return last->statementBalance;
    const std::optional<LocalDate> start = booksStart(books);
    if (!start) return Decimal();
    const Ledger ledger = ledgerOf(books);
    const Account* account = ledger.account(accountID);
    if (!account) return Decimal();
    // Through the day before the books start: with a start of 1 January the balance runs to 31
    // December, so entries from the first day on are left to be ticked.
    return ledger.nativeBalance(*account, currency, start->addingDays(-1)).amount;
}

std::vector<std::vector<ReconciliationStatus::Item>> reconciliationMatches(const ReconciliationStatus& status) {
    using Item = ReconciliationStatus::Item;
    std::vector<std::vector<Item>> result;
    const Decimal difference = status.difference();
    if (difference.isZero()) return result;
    // Pointers into the status passed in; items are copied only once they belong to a group.
    std::vector<const Item*> unticked;
    for (const Item& item : status.items) {
        if (!item.isCleared) unticked.push_back(&item);
    }
    for (const Item* item : unticked) {
        // An exact match on the amount. With a difference of 50 and items 50, 20 and 30, this
        // yields the single 50, and the pair 20 and 30 is then not looked for.
        if (item->amount == difference) result.push_back({*item});
        if (result.size() > maxSuggestions) break; // 4 found: only the first 3 are kept
    }
    // Tested once, before the loops, so finding the first pair does not end the search. With 81
    // unticked items only single matches are possible.
    if (result.empty() && unticked.size() <= maxItemsForPairs) {
        for (std::size_t i = 0; i < unticked.size() && result.size() <= maxSuggestions; ++i) {
            // Starting after i keeps an item from pairing with itself and each pair from appearing
            // twice. Both loops check the size, so a fourth pair stops the whole search.
            for (std::size_t j = i + 1; j < unticked.size() && result.size() <= maxSuggestions; ++j) {
                if (unticked[i]->amount + unticked[j]->amount == difference)
                    result.push_back({*unticked[i], *unticked[j]});
            }
        }
    }
    if (result.size() > maxSuggestions) result.resize(maxSuggestions);
    return result;
}

void saveReconciliation(Workspace& books, Reconciliation reconciliation) {
    const std::optional<std::size_t> at = positionOf(books, reconciliation.id);
    if (!at) {
        // A new statement starts after the last one finished: one ending within it would tick
        // again what that statement already cleared.
        if (const auto last = lastFinishedReconciliation(books, reconciliation.accountID, reconciliation.currency);
            last && !(last->statementDate < reconciliation.statementDate))
            throw ReconciliationError::coversFinished(last->statementDate);
        books.reconciliations.append(std::move(reconciliation));
        return;
    }
    // The stored record decides, not the one passed in, so a finished statement cannot be
    // overwritten by a copy whose completedOn is empty.
    if (books.reconciliations[*at].completedOn) refuse(ReconciliationError::Case::alreadyFinished);
    books.reconciliations.replace(*at, std::move(reconciliation));
}

void finishReconciliation(Workspace& books, const Uuid& reconciliationID, LocalDate day, bool confirmedNoTransactions) {
    const std::optional<std::size_t> at = positionOf(books, reconciliationID);
    if (!at) return;
    const Reconciliation& stored = books.reconciliations[*at];
    if (stored.completedOn) refuse(ReconciliationError::Case::alreadyFinished);
    // The figures are worked out afresh from the books here, so the decision to finish does not
    // rest on a status computed earlier.
    const ReconciliationStatus status = reconciliationStatus(books, stored);
    if (const auto block = status.finishBlock(confirmedNoTransactions)) {
        if (block->reason == ReconciliationStatus::FinishBlock::Reason::difference) {
            throw ReconciliationError::notBalanced(block->difference);
        }
        refuse(ReconciliationError::Case::nothingTicked);
    }
    // The copy leaves the stored record untouched until the replace at the end; notesLeft below
    // still reads it as it was in progress.
    Reconciliation finished = stored;
    finished.completedOn = day;
    // A statement line the agent found no entry for, and which a ticked entry now accounts for
    // (added from the summary, or ticked by hand), is no longer missing once the statement is
    // finished: the finished record keeps only the lines still without an entry.
    if (finished.unmatched) finished.unmatched = notesLeft(stored, status);
    books.reconciliations.replace(*at, std::move(finished));
}

JournalEntry addMissingTransaction(Workspace& books, SimpleTransaction transaction, const Uuid& reconciliationID) {
    const std::optional<std::size_t> at = positionOf(books, reconciliationID);
    if (!at) refuse(ReconciliationError::Case::nothingToUndo);
    const Reconciliation& reconciliation = books.reconciliations[*at];
    if (reconciliation.completedOn) refuse(ReconciliationError::Case::alreadyFinished);

    // Account, currency and date are set before anything is derived from the form: the lines are
    // built from it, and the entry number depends on the clamped date. Values the caller put in
    // the first two are overwritten.
    transaction.bankAccountID = reconciliation.accountID;
    transaction.currency = reconciliation.currency;
    transaction.date = clampToStatement(books, transaction.date, reconciliation);
    JournalEntry entry;
    entry.lines = transaction.lines(books.taxCodes.toVector(), books.reporting);
    entry.id = Uuid::random();
    entry.number = nextEntryNumber(books, transaction.date);
    entry.date = transaction.date;
    // The memo stays as typed: an empty memo is not replaced by the kind's default.
    entry.memo = transaction.memo;
    entry.status = EntryStatus::posted;
    entry.source = EntrySource::manual();
    entry.contactID = transaction.contactID;
    // Recording refuses before it changes anything; ticking after it cannot fail.
    record(books, entry);
    // Only the id is passed on, so the tick looks the reconciliation up again after recording has
    // changed the books. The clamped date keeps the entry from falling after the statement date,
    // which would leave it unticked.
    tickEntry(books, entry, reconciliationID);
    return entry;
}

void reopenLastReconciliation(Workspace& books, const Uuid& accountID, const CurrencyCode& currency) {
    // Reopening beside one already in progress would leave two for the same account and currency,
    // and openReconciliation would return only the first.
    if (openReconciliation(books, accountID, currency)) {
        throw ReconciliationError::make(ReconciliationError::Case::alreadyOpen);
    }
    const auto last = lastFinishedReconciliation(books, accountID, currency);
    if (!last) throw ReconciliationError::make(ReconciliationError::Case::nothingToUndo);
    // The lookup above returned a copy without its position, so the stored record is found again
    // by id.
    for (std::size_t i = 0; i < books.reconciliations.size(); ++i) {
        if (books.reconciliations[i].id != last->id) continue;
        Reconciliation reopened = books.reconciliations[i];
        // Nothing else is restored: statement lines dropped from unmatched when it was finished
        // stay dropped.
        reopened.completedOn.reset();
        books.reconciliations.replace(i, std::move(reopened));
        return;
    }
}

void discardReconciliation(Workspace& books, const Uuid& reconciliationID) {
    // The completedOn test keeps finished statements, whose balances later ones start from.
    books.reconciliations.eraseIf([&](const Reconciliation& r) { return r.id == reconciliationID && !r.completedOn; });
}

void tickEntry(Workspace& books, const JournalEntry& entry, const Uuid& reconciliationID) {
    for (std::size_t i = 0; i < books.reconciliations.size(); ++i) {
        const Reconciliation& stored = books.reconciliations[i];
        if (stored.id != reconciliationID || stored.completedOn) continue;
        // An entry dated on the statement date itself is still ticked.
        if (entry.date > stored.statementDate) return;
        Reconciliation ticked = stored;
        for (const JournalLine& line : entry.lines) {
            // The entry's other lines, such as the expense side of a payment, belong to other
            // accounts and stay out of the ticks.
            if (line.accountID == ticked.accountID && line.currency == ticked.currency)
                ticked.clearedLineIDs.insert(line.id);
        }
        // Ticking an entry whose lines are all ticked already changes no ids, so the books are not
        // written.
        if (ticked.clearedLineIDs != stored.clearedLineIDs) books.reconciliations.replace(i, std::move(ticked));
        return;
    }
}

} // namespace kelvo
