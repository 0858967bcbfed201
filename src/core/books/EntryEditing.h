#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/base/Error.h"
#include "core/records/Journal.h"
#include "core/dates/LocalDate.h"
#include "core/base/Uuid.h"

namespace kelvo {

struct BusinessDocument;
struct Workspace;

/// Why a posted entry may not be changed through the entry operations.
class EntryLock {
public:
    /// The reasons, in the order they are tested.
    enum class Kind : std::uint8_t {
        closed,     ///< dated on or before the books' closed-through date
        document,   ///< posted an invoice or bill, one of its billed terms, or one of its payments
        investment, ///< made by an investment trade or revaluation
        taxFiling,  ///< pays a filed tax return
    };

    /// The books are closed through `closedThrough`.
    [[nodiscard]] static EntryLock closed(LocalDate closedThrough) { return EntryLock(Kind::closed, closedThrough, {}); }
    /// The entry belongs to the document with id `documentID`.
    [[nodiscard]] static EntryLock document(Uuid documentID) { return EntryLock(Kind::document, {}, documentID); }
    /// The entry was made by a trade or revaluation.
    [[nodiscard]] static EntryLock investment() { return EntryLock(Kind::investment, {}, {}); }
    /// The entry pays a filed tax return.
    [[nodiscard]] static EntryLock taxFiling() { return EntryLock(Kind::taxFiling, {}, {}); }

    /// The reason.
    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    /// The closed-through date of a `closed` lock.
    [[nodiscard]] LocalDate closedThrough() const noexcept { return closedThrough_; }
    /// The owning document's id of a `document` lock.
    [[nodiscard]] const Uuid& documentID() const noexcept { return documentID_; }

    /// Same reason and payload.
    friend bool operator==(const EntryLock&, const EntryLock&) = default;

private:
    EntryLock(Kind kind, LocalDate closedThrough, Uuid documentID)
        : kind_(kind), closedThrough_(closedThrough), documentID_(documentID) {}

    Kind kind_;
    LocalDate closedThrough_;
    Uuid documentID_;
};

/// A void, edit, restore or record of an entry that the entry rules refuse. Every case names
/// the entry's number first; `what()` is the sentence for the user.
class EntryEditError : public Error {
public:
    /// The refusals.
    enum class Case : std::uint8_t {
        notPosted,       ///< voiding or editing an entry that is not posted
        notRestorable,   ///< restoring an entry that is not a user-voided one
        locked,          ///< the entry has a lock (`lock`, `ownerNumber`)
        reconciled,      ///< an edit would change a reconciled line or the date (`date`)
        reconciledVoid,  ///< voiding an entry with a reconciled line (`date`)
        alreadyRecorded, ///< recording an id stored as a posted or void entry
    };

    /// "N isn’t recorded in the books. Edit or post it as a draft."
    [[nodiscard]] static EntryEditError notPosted(std::string number);
    /// "N was voided with its invoice, payment or trade, so it comes back from there."
    [[nodiscard]] static EntryEditError notRestorable(std::string number);
    /// The sentence of `lock`; `ownerNumber` is the owning document's number for a document
    /// lock (empty when that document is gone), else empty.
    [[nodiscard]] static EntryEditError locked(std::string number, EntryLock lock, std::string ownerNumber);
    /// The entry is matched to the statement of `statementDate`; edits can't change it.
    [[nodiscard]] static EntryEditError reconciled(std::string number, LocalDate statementDate);
    /// The entry is matched to the statement of `statementDate`; reopen it before voiding.
    [[nodiscard]] static EntryEditError reconciledVoid(std::string number, LocalDate statementDate);
    /// "N is already in the books. Edit it, or void it, from Transactions."
    [[nodiscard]] static EntryEditError alreadyRecorded(std::string number);

    /// Which refusal.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The entry's number.
    [[nodiscard]] const std::string& number() const noexcept { return number_; }
    /// The lock of `locked`; none for the other cases.
    [[nodiscard]] const std::optional<EntryLock>& lock() const noexcept { return lock_; }
    /// The owning document's number of a `locked` document lock; else empty.
    [[nodiscard]] const std::string& ownerNumber() const noexcept { return ownerNumber_; }
    /// The statement date of `reconciled` and `reconciledVoid`; none for the other cases.
    [[nodiscard]] const std::optional<LocalDate>& date() const noexcept { return date_; }

    /// Same case and payloads.
    friend bool operator==(const EntryEditError& a, const EntryEditError& b) {
        return a.case_ == b.case_ && a.number_ == b.number_ && a.lock_ == b.lock_ && a.ownerNumber_ == b.ownerNumber_ &&
               a.date_ == b.date_;
    }

private:
    EntryEditError(Case errorCase, std::string number, const std::string& sentence)
        : Error(sentence), case_(errorCase), number_(std::move(number)) {}

    Case case_;
    std::string number_;
    std::optional<EntryLock> lock_;
    std::string ownerNumber_;
    std::optional<LocalDate> date_;
};

/// Why `entry` may not be changed, whatever its status: the closed period first, then the
/// owning document, investments, and a filed tax return; none when nothing holds.
[[nodiscard]] std::optional<EntryLock> lock(const Workspace& books, const JournalEntry& entry);

/// The first document, in stored order and of any status, that posted `entry` (itself or a
/// billed plan term) or one of whose payments did; null when none. Valid while the books'
/// documents are not changed.
[[nodiscard]] const BusinessDocument* documentOwning(const Workspace& books, const JournalEntry& entry);

/// The ids of the lines ticked in finished reconciliations.
[[nodiscard]] std::set<Uuid> reconciledLineIDs(const Workspace& books);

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
