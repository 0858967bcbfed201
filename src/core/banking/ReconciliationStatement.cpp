/*
 * Works out what a bank statement is reconciled against: the lines that can still be ticked, the
 * period the statement covers and the noted statement lines still unexplained.
 * `reconciliationStatus` gathers posted entries, drops the lines that `finishedClearedLines`
 * reports and signs the amounts through `accountSign`. Its result is what `notesLeft` takes to
 * compare notes with ticked items. `clampToStatement` relies on `statementStart` for its lower
 * bound. The functions only read the books and compute their results afresh on each call.
 */
#include "core/banking/ReconciliationStatement.h"

#include <algorithm>
#include <vector>

#include "core/banking/Reconciling.h"
#include "core/books/BooksStart.h"
#include "core/records/Account.h"

namespace kelvo {

namespace {

// Debit less credit raises asset and expense accounts; the others are signed the other way.
// An account the chart does not hold is signed like an asset.
Decimal accountSign(const Workspace& books, const Uuid& accountID) {
    for (const Account& account : books.accounts) {
        // A credit of 50 on a liability account gives (0 - 50) * -1 = 50 as the item amount; on an
        // asset account it gives -50.
        if (account.id == accountID) return Decimal(normalBalance(account.type) == Side::credit ? -1 : 1);
    }
    return Decimal(1);
}

} // namespace

std::unordered_set<Uuid> finishedClearedLines(const Workspace& books, const Uuid& accountID,
                                              const CurrencyCode& currency) {
    std::unordered_set<Uuid> ids;
    for (const Reconciliation& r : books.reconciliations) {
        // Reconciliations still in progress are passed over, so their ticks don't take lines away
        // from the items.
        if (r.completedOn && r.accountID == accountID && r.currency == currency) {
            ids.insert(r.clearedLineIDs.begin(), r.clearedLineIDs.end());
        }
    }
    return ids;
}

ReconciliationStatus reconciliationStatus(const Workspace& books, const Reconciliation& reconciliation) {
    const Decimal sign = accountSign(books, reconciliation.accountID);
    const std::unordered_set<Uuid> finished =
        finishedClearedLines(books, reconciliation.accountID, reconciliation.currency);
    // This is the first day that counts, not the cutoff itself, so the date test below includes
    // both ends.
    const LocalDate first = booksStart(books).value_or(LocalDate(1900, 1, 2));

    const auto onAccount = [&](const JournalLine& line) {
        return line.accountID == reconciliation.accountID && line.currency == reconciliation.currency;
    };
    // Only entries with a line on the account can give items: the others are never sorted.
    std::vector<const JournalEntry*> kept;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status == EntryStatus::posted && first <= entry.date && entry.date <= reconciliation.statementDate &&
            std::any_of(entry.lines.begin(), entry.lines.end(), onAccount)) {
            // Pointers are sorted instead of whole entries. They stay valid because `books` isn't
            // changed here, and each item copies its entry later.
            kept.push_back(&entry);
        }
    }
    // Numbers compare as text: UTF-8 bytes sort in code point order, so "10" comes before "9".
    std::stable_sort(kept.begin(), kept.end(), [](const JournalEntry* a, const JournalEntry* b) {
        if (a->date != b->date) return a->date < b->date;
        // Entries equal in date and number keep their stored order, which the stable sort
        // guarantees.
        return a->number < b->number;
    });

    // Ticks come from the reconciliation as passed. An id that matches no item, such as a line
    // dated after the statement date, has no effect on the figures.
    const std::unordered_set<Uuid> ticked(reconciliation.clearedLineIDs.begin(), reconciliation.clearedLineIDs.end());
    ReconciliationStatus status;
    status.beginningBalance = reconciliationStart(books, reconciliation.accountID, reconciliation.currency);
    status.statementBalance = reconciliation.statementBalance;
    for (const JournalEntry* entry : kept) {
        for (const JournalLine& line : entry->lines) {
            // A line ticked in a finished reconciliation is left out even if this one ticks it
            // too, so it can't count twice.
            if (!onAccount(line) || finished.contains(line.id)) continue;
            status.items.push_back(
                ReconciliationStatus::Item{*entry, line, (line.debit - line.credit) * sign, ticked.contains(line.id)});
        }
    }
    return status;
}

std::optional<LocalDate> statementStart(const Workspace& books, const Reconciliation& reconciliation) {
    std::optional<LocalDate> previousEnd;
    for (const Reconciliation& r : books.reconciliations) {
        // The comparison of statement dates is strict, so a finished reconciliation never serves
        // as its own predecessor, nor does another one of the same date.
        if (!r.completedOn || r.accountID != reconciliation.accountID || r.currency != reconciliation.currency ||
            !(r.statementDate < reconciliation.statementDate)) {
            continue;
        }
        if (!previousEnd || *previousEnd < r.statementDate) previousEnd = r.statementDate;
    }
    // A previous statement ending on 31 January makes this one start on 1 February.
    const std::optional<LocalDate> start = previousEnd ? previousEnd->addingDays(1) : booksStart(books);
    if (!start || reconciliation.statementDate < *start) return std::nullopt;
    return start;
}

LocalDate clampToStatement(const Workspace& books, LocalDate date, const Reconciliation& reconciliation) {
    // The upper bound is applied first and the start second. For a period from 1 to 28 February, 5
    // March becomes 28 February and 15 January becomes 1 February. Raising to the start can't
    // overshoot the end, because `statementStart` gives none when the start lies after the
    // statement date.
    const LocalDate bounded = std::min(date, reconciliation.statementDate);
    const std::optional<LocalDate> start = statementStart(books, reconciliation);
    if (!start || *start < bounded) return bounded;
    return *start;
}

std::vector<StatementLineNote> notesLeft(const Reconciliation& reconciliation, const ReconciliationStatus& status) {
    std::vector<StatementLineNote> left;
    if (!reconciliation.unmatched) return left;
    for (const StatementLineNote& note : *reconciliation.unmatched) {
        bool accounted = false;
        for (const ReconciliationStatus::Item& item : status.items) {
            // The amount must be equal in every case; a near match only stands in for the
            // closeness of dates.
            if (!item.isCleared || item.amount != note.amount) continue;
            const std::int64_t days = note.date.daysUntil(item.entry.date);
            // A note of 10 March is accounted for by an item dated 6 to 14 March; one dated 15
            // March needs the near match to name its entry number.
            if ((days < 0 ? -days : days) < 5 || (note.nearMatch && *note.nearMatch == item.entry.number)) {
                accounted = true;
                break;
            }
        }
        if (!accounted) left.push_back(note);
    }
    return left;
}

} // namespace kelvo
