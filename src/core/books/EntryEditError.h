#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/base/Error.h"
#include "core/books/EntryLock.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// A void, edit, restore or record of an entry that the entry rules refuse. Every case names
/// the entry's number first; `what()` is the English sentence for an agent or a log, and the
/// window shows `sentence()`.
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
    /// The sentence the window app shows: the tables' text of the case with its values.
    [[nodiscard]] ErrorSentence sentence() const override;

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

} // namespace kelvo
