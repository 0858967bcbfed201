/*
 * Records, voids, edits and restores journal entries while protecting those that something else
 * controls. An operation finds the entry by id, runs its refusals, and only then changes the list,
 * so a thrown error leaves the books as they were. Locks come from the closed period, documents,
 * investments and tax filings; finished reconciliations are checked separately, because they
 * forbid only some edits. Line ids tie entries to reconciliation ticks, so edits carry them over
 * and ticks of lost lines are removed from open reconciliations.
 */
#include "core/books/EntryEditing.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/UnicodeText.h"
#include "core/books/InvestmentGuard.h"
#include "core/books/TradeIndex.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/BusinessDocument.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

// MARK: Errors

EntryEditError EntryEditError::notPosted(std::string number) {
    const std::string sentence = number + " isn\u2019t recorded in the books. Edit or post it as a draft.";
    return EntryEditError(Case::notPosted, std::move(number), sentence);
}

EntryEditError EntryEditError::notRestorable(std::string number) {
    const std::string sentence =
        number + " was voided with its invoice, payment or trade, so it comes back from there.";
    return EntryEditError(Case::notRestorable, std::move(number), sentence);
}

// The lock kind chooses the sentence, and the lock and owner number are stored as well so that
// sentence() can word the same refusal from its parts. Only a document lock uses the owner number.
EntryEditError EntryEditError::locked(std::string number, EntryLock lock, std::string ownerNumber) {
    std::string sentence;
    switch (lock.kind()) {
    case EntryLock::Kind::closed:
        sentence = "The books are closed through " + lock.closedThrough().toString() +
                   ". Reopen the period to change " + number + ", or record a correction after it.";
        break;
    case EntryLock::Kind::document: sentence = number + " belongs to " + ownerNumber + ". Change it there."; break;
    case EntryLock::Kind::investment:
        sentence = number + " was made by a trade on Investments. Change the trade there.";
        break;
    case EntryLock::Kind::taxFiling:
        sentence = number + " is the payment of a filed tax return. Change it on Tax.";
        break;
    }
    // The number is moved only here, after the sentence has been composed from it. The constructor
    // takes just the parts common to all cases, so the rest is filled in afterwards.
    EntryEditError error(Case::locked, std::move(number), sentence);
    error.lock_ = lock;
    error.ownerNumber_ = std::move(ownerNumber);
    return error;
}

EntryEditError EntryEditError::reconciled(std::string number, LocalDate statementDate) {
    const std::string sentence = number + " is matched to the bank statement of " + statementDate.toString() +
                                 ". Its amount, date and bank account can\u2019t change unless that reconciliation is "
                                 "reopened.";
    EntryEditError error(Case::reconciled, std::move(number), sentence);
    error.date_ = statementDate;
    return error;
}

EntryEditError EntryEditError::reconciledVoid(std::string number, LocalDate statementDate) {
    const std::string sentence = number + " is matched to the bank statement of " + statementDate.toString() +
                                 ". Reopen that reconciliation before voiding it.";
    EntryEditError error(Case::reconciledVoid, std::move(number), sentence);
    error.date_ = statementDate;
    return error;
}

EntryEditError EntryEditError::alreadyRecorded(std::string number) {
    const std::string sentence = number + " is already in the books. Edit it, or void it, from Transactions.";
    return EntryEditError(Case::alreadyRecorded, std::move(number), sentence);
}

// MARK: Locks

// The document that owns each entry a document posted or was paid by (the first in stored
// order), attached to one state of the document list.
struct EntryOwners {
    std::unordered_map<Uuid, Uuid> documentOf;
};

namespace {

// Gives the map from entry id to owning document, built by walking the documents once and then
// kept with that state of the list, so repeated questions need no new walk.
std::shared_ptr<const EntryOwners> entryOwners(const RecordList<BusinessDocument>& documents) {
    // All empty document lists share this one map, which also means the result is never null and
    // callers may dereference it directly.
    static const auto none = std::make_shared<const EntryOwners>();
    if (documents.empty()) return none;
    return documents.attachment<EntryOwners>([](const RecordList<BusinessDocument>& list) {
        auto owners = std::make_shared<EntryOwners>();
        for (const BusinessDocument& document : list) {
            // try_emplace keeps an existing key, so when two documents name the same entry the one
            // stored earlier remains its owner.
            for (const Uuid& id : document.postedEntryIDs()) owners->documentOf.try_emplace(id, document.id);
            for (const Payment& payment : document.payments) owners->documentOf.try_emplace(payment.entryID, document.id);
        }
        return owners;
    });
}

} // namespace

// Gathers the ids once so that of() can answer for many entries by lookup. The investment and tax
// sets are not refreshed later: after a change to trades, revaluations or filings, build a new
// object.
EntryLocks::EntryLocks(const Workspace& books)
    : closedThrough_(books.closedThrough), owners_(entryOwners(books.documents)) {
    for (const InvestmentTrade& trade : books.trades) {
        if (trade.entryID) investmentEntries_.insert(*trade.entryID);
    }
    for (const InvestmentRevaluation& revaluation : books.revaluations) {
        if (revaluation.entryID) investmentEntries_.insert(*revaluation.entryID);
    }
    for (const TaxFiling& filing : books.taxFilings) {
        for (const Uuid& id : filing.paymentEntryIDs()) taxPayments_.insert(id);
    }
}

// The order of the tests decides which lock is reported when several apply: closed period,
// document, investment, tax filing. entryLock uses the same order, and the two must stay in step
// to give the same answer.
std::optional<EntryLock> EntryLocks::of(const JournalEntry& entry) const {
    // The closed-through day itself is locked: closed through 31 March, an entry of 31 March is
    // locked and one of 1 April is not.
    if (closedThrough_ && entry.date <= *closedThrough_) return EntryLock::closed(*closedThrough_);
    if (const auto owner = owners_->documentOf.find(entry.id); owner != owners_->documentOf.end()) {
        return EntryLock::document(owner->second);
    }
    if (investmentEntries_.contains(entry.id)) return EntryLock::investment();
    if (taxPayments_.contains(entry.id)) return EntryLock::taxFiling();
    return std::nullopt;
}

std::optional<EntryLock> entryLock(const Workspace& books, const JournalEntry& entry) {
    // One question: the documents through their index, kept with the state of their list; the
    // trades through theirs; revaluations and filings, a few a year, compared in place.
    if (books.closedThrough && entry.date <= *books.closedThrough) return EntryLock::closed(*books.closedThrough);
    const Uuid& id = entry.id;
    const auto owners = entryOwners(books.documents);
    if (const auto owner = owners->documentOf.find(id); owner != owners->documentOf.end()) {
        return EntryLock::document(owner->second);
    }
    // An empty optional never equals an id, so a revaluation without an entry cannot match.
    const auto names = [&](const InvestmentRevaluation& revaluation) { return revaluation.entryID == id; };
    if (TradeIndex::namesEntry(books.trades, id) ||
        std::any_of(books.revaluations.begin(), books.revaluations.end(), names)) {
        return EntryLock::investment();
    }
    for (const TaxFiling& filing : books.taxFilings) {
        // One local list supplies both ends of the search, since iterators taken from two separate
        // calls might not belong to the same vector.
        const std::vector<Uuid> paid = filing.paymentEntryIDs();
        if (std::find(paid.begin(), paid.end(), id) != paid.end()) return EntryLock::taxFiling();
    }
    return std::nullopt;
}

// Gives the latest statement date among the finished reconciliations that ticked a line of the
// entry. With one line on the statement of 31 January and another on that of 28 February, the
// result is 28 February.
std::optional<LocalDate> reconciledOn(const Workspace& books, const JournalEntry& entry) {
    std::optional<LocalDate> latest;
    for (const Reconciliation& reconciliation : books.reconciliations) {
        // Ticks in a reconciliation still under way do not bind the entry; they are removed by
        // untickInOpenReconciliations when their line goes.
        if (!reconciliation.completedOn) continue;
        const bool ticked = std::any_of(entry.lines.begin(), entry.lines.end(), [&](const JournalLine& line) {
            return reconciliation.clearedLineIDs.contains(line.id);
        });
        if (ticked && (!latest || reconciliation.statementDate > *latest)) latest = reconciliation.statementDate;
    }
    return latest;
}

namespace {

// Whether a finished reconciliation ticked the line `lineID`: O(reconciliations), whatever
// the size of the journal.
bool isReconciledLine(const Workspace& books, const Uuid& lineID) {
    return std::any_of(books.reconciliations.begin(), books.reconciliations.end(),
                       [&](const Reconciliation& r) { return r.completedOn && r.clearedLineIDs.contains(lineID); });
}

// Turns a lock into the error to throw. The lock holds only the document's id, so its number is
// looked up here and stays empty when no stored document has that id.
EntryEditError lockError(const Workspace& books, const JournalEntry& entry, const EntryLock& lock) {
    std::string owner;
    if (lock.kind() == EntryLock::Kind::document) {
        for (const BusinessDocument& document : books.documents) {
            if (document.id == lock.documentID()) {
                owner = document.number;
                break;
            }
        }
    }
    return EntryEditError::locked(entry.number, lock, std::move(owner));
}

// The ledger's record operation on the books' own lists: refuses the closed period (any
// status), validates a posted entry against every account at the reporting scale, then
// removes the stored entries with the id (when `replacing`, the position of the first) and
// appends `entry` last. Checks come first, so a refusal changes nothing.
void post(Workspace& books, JournalEntry entry, std::optional<std::size_t> replacing) {
    if (books.closedThrough && entry.date <= *books.closedThrough) throw LedgerError::periodClosed(entry.date);
    if (entry.status == EntryStatus::posted) {
        entry.validate(JournalIndex::accountIDs(books.accounts), books.reporting.minorUnits());
    }
    if (replacing) {
        // The entry goes to the end of the list, so a position found before this call may name
        // another entry afterwards.
        JournalIndex::moveToEnd(books.entries, *replacing, std::move(entry));
        return;
    }
    JournalIndex::append(books.entries, std::move(entry));
}

// Removes `lineIDs` from the ticks of every open reconciliation that has ticks.
void untickInOpenReconciliations(Workspace& books, const std::unordered_set<Uuid>& lineIDs) {
    if (lineIDs.empty()) return;
    for (std::size_t i = 0; i < books.reconciliations.size(); ++i) {
        const Reconciliation& reconciliation = books.reconciliations[i];
        if (reconciliation.completedOn || reconciliation.clearedLineIDs.empty()) continue;
        const bool touched = std::any_of(reconciliation.clearedLineIDs.begin(), reconciliation.clearedLineIDs.end(),
                                         [&](const Uuid& id) { return lineIDs.contains(id); });
        if (!touched) continue;
        // The change is made on a copy that then replaces the stored record, and only for
        // reconciliations that hold one of the ids; the rest are not rewritten.
        Reconciliation changed = reconciliation;
        std::erase_if(changed.clearedLineIDs, [&](const Uuid& id) { return lineIDs.contains(id); });
        books.reconciliations.replace(i, std::move(changed));
    }
}

// Decides whether a line still means the same to a reconciliation: account, amounts, currency,
// rate and value adjustment. The id is left out on purpose, since carryLineIDs uses this test to
// work out which id a line should have.
bool sameMoney(const JournalLine& a, const JournalLine& b) {
    return a.accountID == b.accountID && a.debit == b.debit && a.credit == b.credit && a.currency == b.currency &&
           a.rate == b.rate && a.valueAdjustment == b.valueAdjustment;
}

// Gives the new lines the ids of the stored lines they leave unchanged in money, first match
// first; a new line that claims a stored line's id without matching one gets a fresh id, and so
// does a new line repeating the id of an earlier new line (a copied line), so that no two lines
// of the entry share an id that reconciliations tick.
void carryLineIDs(const JournalEntry& stored, std::vector<JournalLine>& lines) {
    // The pool points into the stored entry, which must stay alive and unchanged until the
    // matching is done.
    std::vector<const JournalLine*> pool;
    pool.reserve(stored.lines.size());
    std::unordered_set<Uuid> storedIDs;
    for (const JournalLine& line : stored.lines) {
        pool.push_back(&line);
        storedIDs.insert(line.id);
    }
    for (JournalLine& line : lines) {
        const auto match =
            std::find_if(pool.begin(), pool.end(), [&](const JournalLine* p) { return sameMoney(*p, line); });
        if (match != pool.end()) {
            line.id = (*match)->id;
            // A stored line is used up by its match, so two equal lines of 50.00 each receive a
            // different stored id.
            pool.erase(match);
        } else if (storedIDs.contains(line.id)) {
            // If stored line A held 100.00 and the new line claiming id A holds 80.00, keeping the
            // id would let a tick for 100.00 vouch for 80.00.
            line.id = Uuid::random();
        }
    }
    std::unordered_set<Uuid> seen;
    for (JournalLine& line : lines) {
        // This pass runs after the matching because ids may change there. The first line with an
        // id keeps it and later ones get new ids.
        if (!seen.insert(line.id).second) line.id = Uuid::random();
    }
}

} // namespace

// MARK: Operations

void record(Workspace& books, JournalEntry entry) {
    // An unknown id is appended as a new entry, while a stored draft with the id is replaced. That
    // is how a draft becomes posted.
    const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, entry.id);
    if (at) {
        const JournalEntry& stored = books.entries[*at];
        if (stored.status != EntryStatus::draft) throw EntryEditError::alreadyRecorded(stored.number);
    }
    checkNotInvestmentAccounts(books, entry);
    post(books, std::move(entry), at);
}

// Marks a posted entry as void and keeps it in the list. An id not in the books is ignored without
// an error.
void voidEntry(Workspace& books, const Uuid& entryID, const std::optional<std::string>& note) {
    const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, entryID);
    if (!at) return;
    const JournalEntry& entry = books.entries[*at];
    if (entry.status != EntryStatus::posted) throw EntryEditError::notPosted(entry.number);
    if (const auto found = entryLock(books, entry)) throw lockError(books, entry, *found);
    if (const auto statement = reconciledOn(books, entry))
        throw EntryEditError::reconciledVoid(entry.number, *statement);

    JournalEntry voided = entry;
    voided.status = EntryStatus::void_;
    // The note is set even when it is empty, because restoreEntry takes the presence of a note as
    // the sign that the user voided the entry.
    voided.voidNote = note ? std::string(UnicodeText::trimmingWhitespace(*note)) : std::string();
    std::unordered_set<Uuid> lineIDs;
    for (const JournalLine& line : voided.lines) lineIDs.insert(line.id);
    // Voiding keeps the entry at its position, unlike recording over a draft, editing or
    // restoring, which move it to the end.
    JournalIndex::replace(books.entries, *at, std::move(voided));
    // Only open reconciliations can still hold ticks here, since a tick in a finished one was
    // refused above.
    untickInOpenReconciliations(books, lineIDs);
}

void editEntry(Workspace& books, JournalEntry edited) {
    const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, edited.id);
    if (!at) return;
    // A copy, not a reference: post replaces the stored entry, and its old lines are still read
    // after that.
    const JournalEntry stored = books.entries[*at];
    if (stored.status != EntryStatus::posted) throw EntryEditError::notPosted(stored.number);
    if (const auto found = entryLock(books, stored)) throw lockError(books, stored, *found);
    // The lock test above looked at the stored date; this one looks at the new date. Closed
    // through 31 March, an entry of 5 April cannot be moved to 30 March.
    if (books.closedThrough && edited.date <= *books.closedThrough) throw LedgerError::periodClosed(edited.date);

    JournalEntry entry = std::move(edited);
    // Number, source and status are not the caller's to change: whatever the edited entry holds in
    // them is overwritten, and any void note is dropped.
    entry.number = stored.number;
    entry.source = stored.source;
    entry.status = EntryStatus::posted;
    entry.voidNote.reset();
    carryLineIDs(stored, entry.lines);

    // Must follow carryLineIDs, as only then are the ids final. The set is also needed after the
    // entry has been moved into the books.
    std::unordered_set<Uuid> newIDs;
    for (const JournalLine& line : entry.lines) newIDs.insert(line.id);
    if (const auto statement = reconciledOn(books, stored)) {
        // Only ticked lines are protected. If the bank line of 100.00 is ticked and the 100.00
        // expense line is split into 60.00 and 40.00, the bank line keeps its id and the edit
        // passes. Changing the bank line to 90.00 loses its id and is refused.
        const bool lineLost = std::any_of(stored.lines.begin(), stored.lines.end(), [&](const JournalLine& line) {
            return !newIDs.contains(line.id) && isReconciledLine(books, line.id);
        });
        if (lineLost || entry.date != stored.date) throw EntryEditError::reconciled(stored.number, *statement);
    }
    checkNotInvestmentAccounts(books, entry);
    post(books, std::move(entry), at);

    // Stored lines whose ids did not survive lose their ticks in open reconciliations. This waits
    // until post has succeeded, so that a refused edit leaves the ticks alone.
    std::unordered_set<Uuid> dropped;
    for (const JournalLine& line : stored.lines) {
        if (!newIDs.contains(line.id)) dropped.insert(line.id);
    }
    untickInOpenReconciliations(books, dropped);
}

void restoreEntry(Workspace& books, const Uuid& entryID) {
    const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, entryID);
    if (!at) return;
    const JournalEntry& entry = books.entries[*at];
    // A void entry without a note was not voided through voidEntry, so it is refused here.
    if (entry.status != EntryStatus::void_ || !entry.voidNote) throw EntryEditError::notRestorable(entry.number);
    if (const auto found = entryLock(books, entry)) {
        // The closed period gets its own message, because reopening it makes the restore possible.
        // Any other lock means the entry has an owner and has to come back from there.
        if (found->kind() != EntryLock::Kind::closed) throw EntryEditError::notRestorable(entry.number);
        throw lockError(books, entry, *found);
    }
    JournalEntry restored = entry;
    restored.status = EntryStatus::posted;
    restored.voidNote.reset();
    checkNotInvestmentAccounts(books, restored);
    // Now marked as posted, the entry is validated again by post, against the accounts as they are
    // today and not as they were when it was voided.
    post(books, std::move(restored), at);
}

ErrorSentence EntryEditError::sentence() const {
    using Kind = ErrorSentence::Kind;
    const ErrorSentence::Value number{Kind::text, number_};
    // Only the two reconciliation cases use this value; for the others it stays a default value.
    const ErrorSentence::Value date =
        date_ ? ErrorSentence::Value{Kind::day, date_->toString()} : ErrorSentence::Value{};
    switch (case_) {
    case Case::notPosted:
        return ErrorSentence::keyed(TextKey("%@ isn’t recorded in the books. Edit or post it as a draft."), {number});
    case Case::notRestorable:
        return ErrorSentence::keyed(
            TextKey("%@ was voided with its invoice, payment or trade, so it comes back from there."), {number});
    case Case::locked:
        if (!lock_) break;
        switch (lock_->kind()) {
        case EntryLock::Kind::closed:
            // Values are listed in the order of the placeholders in the text, so here the day
            // comes before the entry number.
            return ErrorSentence::keyed(
                TextKey("The books are closed through %@. Reopen the period to change %@, or record a correction "
                        "after it."),
                {{Kind::day, lock_->closedThrough().toString()}, number});
        case EntryLock::Kind::document:
            return ErrorSentence::keyed(TextKey("%@ belongs to %@. Change it there."),
                                        {number, {Kind::text, ownerNumber_}});
        case EntryLock::Kind::investment:
            return ErrorSentence::keyed(TextKey("%@ was made by a trade on Investments. Change the trade there."),
                                        {number});
        case EntryLock::Kind::taxFiling:
            return ErrorSentence::keyed(TextKey("%@ is the payment of a filed tax return. Change it on Taxes."),
                                        {number});
        }
        break;
    case Case::reconciled:
        return ErrorSentence::keyed(TextKey("%@ is matched to the bank statement of %@. Its amount, date and bank "
                                            "account can’t change unless that reconciliation is reopened."),
                                    {number, date});
    case Case::reconciledVoid:
        return ErrorSentence::keyed(
            TextKey("%@ is matched to the bank statement of %@. Reopen that reconciliation before voiding it."),
            {number, date});
    case Case::alreadyRecorded:
        return ErrorSentence::keyed(TextKey("%@ is already in the books. Edit it, or void it, from Transactions."),
                                    {number});
    }
    // A locked error without a lock also ends here and shows the English sentence.
    return ErrorSentence::asWritten(what());
}

} // namespace kelvo
