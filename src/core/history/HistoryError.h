#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Error.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// Why a change set, or one record of it, cannot be undone; also what putting an unreadable
/// record image back into the books throws. `what()` is a complete English sentence (for an
/// agent or a log); the window shows `sentence()`.
class HistoryError : public Error {
public:
    enum class Case : std::uint8_t {
        /// The change touches a date on or before the closed-through date.
        closedPeriod,
        /// Some records of the change were changed again after it.
        changedSince,
        /// A journal entry of the change is matched to a finished bank reconciliation.
        reconciled,
        /// A record image of the change no longer reads as its record type.
        unreadable,
        /// The change was already undone as a whole.
        alreadyUndone,
        /// The record is tied to another record of the same change (an invoice and its entry).
        linked,
        /// Undoing would remove a record that a record changed later still refers to.
        dependedOn,
        /// Undoing would put back an entry or a document under a number another one took since.
        numberTaken,
        /// A forced undo would take back half of a later change: one that changed these records
        /// together with another record it still holds (a later payment's bank entry).
        splitsLater,
    };

    /// The change touches `date`, which lies in a closed period.
    [[nodiscard]] static HistoryError closedPeriod(LocalDate date);
    /// `count` records of the change were changed again since.
    [[nodiscard]] static HistoryError changedSince(std::int64_t count);
    /// The journal entry numbered `entryNumber` is matched to a finished reconciliation.
    [[nodiscard]] static HistoryError reconciled(std::string entryNumber);
    /// A record image cannot be read any more.
    [[nodiscard]] static HistoryError unreadable();
    /// The change was already undone.
    [[nodiscard]] static HistoryError alreadyUndone();
    /// The record is tied to another record of the change.
    [[nodiscard]] static HistoryError linked();
    /// Undoing would remove the record labelled `removed`, which the record labelled
    /// `dependent` still refers to.
    [[nodiscard]] static HistoryError dependedOn(std::string removed, std::string dependent);
    /// Undoing would bring back a record numbered `number`, which another record carries now.
    [[nodiscard]] static HistoryError numberTaken(std::string number);
    /// A later change to these records also changed the record labelled `record`, which still
    /// shows it: overwriting these records would leave that one apart from them.
    [[nodiscard]] static HistoryError splitsLater(std::string record);

    /// Which reason this is.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The sentence the window app shows: the tables' text of the case with its values (the
    /// books' own closing date for a closed period).
    [[nodiscard]] ErrorSentence sentence() const override;
    /// The date in the closed period (`closedPeriod` only).
    [[nodiscard]] const std::optional<LocalDate>& date() const noexcept { return date_; }
    /// The number of records changed since (`changedSince` only; 0 otherwise).
    [[nodiscard]] std::int64_t count() const noexcept { return count_; }
    /// The journal entry's number (`reconciled`), or the number two records would share
    /// (`numberTaken`); empty otherwise.
    [[nodiscard]] const std::string& entryNumber() const noexcept { return entryNumber_; }
    /// The record undoing would remove and the record that refers to it (`dependedOn`), or the
    /// record a later change made together with these (`splitsLater`, in `dependent`); empty
    /// otherwise.
    [[nodiscard]] const std::string& removed() const noexcept { return removed_; }
    [[nodiscard]] const std::string& dependent() const noexcept { return dependent_; }

    /// Same case and equal payloads.
    friend bool operator==(const HistoryError& a, const HistoryError& b) {
        return a.case_ == b.case_ && a.date_ == b.date_ && a.count_ == b.count_ && a.entryNumber_ == b.entryNumber_ &&
               a.removed_ == b.removed_ && a.dependent_ == b.dependent_;
    }

private:
    HistoryError(Case errorCase, const std::string& sentence);

    Case case_;
    std::optional<LocalDate> date_;
    std::int64_t count_ = 0;
    std::string entryNumber_;
    std::string removed_;
    std::string dependent_;
};

} // namespace kelvo
