#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/base/Uuid.h"
#include "core/books/EntryEditError.h"
#include "core/books/EntryLock.h"
#include "core/dates/LocalDate.h"
#include "core/records/Journal.h"

namespace kelvo {

struct BusinessDocument;
struct Workspace;
// The documents that own entries, indexed once per state of the document list.
struct EntryOwners;

/// The locks of the books' entries, found once so that a list asking for every entry pays one
/// pass over the documents, trades, revaluations and tax filings, then O(1) per entry. Holds
/// ids only, no reference to the books; it describes the books it was made from and goes stale
/// when their documents, investments, filings or closed-through date change. It shares the
/// index of the documents with the state of the document list it was made from.
class EntryLocks {
public:
    /// Indexes `books`: O(trades + revaluations + filings), and the documents and their
    /// payments once per state of the document list.
    explicit EntryLocks(const Workspace& books);

    /// Why `entry` may not be changed, whatever its status: the closed period first, then the
    /// owning document (the first in stored order, of any status, that posted the entry, itself
    /// or a billed plan term, or one of whose payments did), investments, and a filed tax
    /// return; none when nothing holds.
    [[nodiscard]] std::optional<EntryLock> of(const JournalEntry& entry) const;

private:
    std::optional<LocalDate> closedThrough_;
    // Shared with the state of the books' document list it was built from.
    std::shared_ptr<const EntryOwners> owners_;
    std::unordered_set<Uuid> investmentEntries_;
    std::unordered_set<Uuid> taxPayments_;
};

/// `EntryLocks(books).of(entry)`, for a single question: O(revaluations + filings) once the
/// document list's state is indexed. Build an `EntryLocks` when asking for many entries.
[[nodiscard]] std::optional<EntryLock> entryLock(const Workspace& books, const JournalEntry& entry);

/// The latest statement date of the finished reconciliations that ticked one of `entry`'s
/// lines; none when no finished reconciliation did.
[[nodiscard]] std::optional<LocalDate> reconciledOn(const Workspace& books, const JournalEntry& entry);

/// Records a new entry, or a draft again. Throws, changing nothing: `alreadyRecorded` (with
/// the stored number) when the id is stored as a posted or void entry; `InvestmentError` for
/// an ordinary entry on an account holdings book to; `LedgerError::periodClosed` for a date on
/// or before the closed-through date (any status); the `LedgerError` of validation for a
/// posted entry. A draft with the id is removed and `entry` appended last. Amortised O(lines)
/// per new id over a run of records (see `JournalIndex`); replacing a draft costs O(n).
void record(Workspace& books, JournalEntry entry);

/// Voids the posted entry with id `entryID` in place, keeping its lines, number and place, with
/// `note` trimmed as its void note (empty without a note), and unticks its lines in open
/// reconciliations. An unknown id does nothing. Throws, changing nothing: `notPosted`, then the
/// entry's lock, then `reconciledVoid` when a finished reconciliation ticked one of its lines.
void voidEntry(Workspace& books, const Uuid& entryID, const std::optional<std::string>& note = std::nullopt);

/// Replaces the posted entry with `edited`'s id by `edited`, keeping the stored number and
/// source, posted and without a void note, and moves it last. Lines unchanged in money keep
/// their ids; ids of stored lines no longer carried are unticked in open reconciliations. An
/// unknown id does nothing. Throws, changing nothing: `notPosted`; the lock; `LedgerError::
/// periodClosed` for a new date in the closed period; `reconciled` when a line ticked in a
/// finished reconciliation would change or the date would move; `InvestmentError`; the
/// ledger's validation errors.
void editEntry(Workspace& books, JournalEntry edited);

/// Posts again the entry with id `entryID` that the user voided (void, with a void note), and
/// moves it last. An unknown id does nothing. Throws, changing nothing: `notRestorable` when it
/// is not void, has no void note, or belongs to a document, trade or tax filing; the `closed`
/// lock; `InvestmentError`; the ledger's errors.
void restoreEntry(Workspace& books, const Uuid& entryID);

} // namespace kelvo
