#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Error.h"
#include "core/LocalDate.h"

namespace kelvo {

/// Why a change set, or one record of it, cannot be undone; also what putting back a record
/// image that no longer reads throws. `what()` is the complete sentence shown to the user.
///
/// The undo checks return it as a value (`std::optional<HistoryError>`) so that screens can
/// show why undo is not offered; the undo operations throw it.
class HistoryError : public Error {
public:
    enum class Case : std::uint8_t {
        /// A record of the change is booked on or before the closed-through date.
        closedPeriod,
        /// Records of the change were changed again later; undoing would lose those changes.
        changedSince,
        /// A journal entry of the change has lines matched in a finished bank reconciliation.
        reconciled,
        /// The change (or the record in it) is missing, or an image no longer reads.
        unreadable,
        /// The change, or the record, was undone already.
        alreadyUndone,
        /// The record refers to, or is referred to by, another record of the same change.
        linked,
    };

    /// The change touches `date`, which lies in a closed period.
    [[nodiscard]] static HistoryError closedPeriod(LocalDate date);
    /// `count` records of the change were changed again since.
    [[nodiscard]] static HistoryError changedSince(std::int64_t count);
    /// The journal entry numbered `number` is matched to a finished bank reconciliation.
    [[nodiscard]] static HistoryError reconciled(std::string number);
    /// The change can no longer be read.
    [[nodiscard]] static HistoryError unreadable();
    /// The change was already undone.
    [[nodiscard]] static HistoryError alreadyUndone();
    /// The record is tied to another record of its change.
    [[nodiscard]] static HistoryError linked();

    /// Which refusal this is.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The date in the closed period (`closedPeriod` only).
    [[nodiscard]] const std::optional<LocalDate>& date() const noexcept { return date_; }
    /// The number of records changed since (`changedSince` only; 0 otherwise).
    [[nodiscard]] std::int64_t count() const noexcept { return count_; }
    /// The entry number (`reconciled` only; empty otherwise).
    [[nodiscard]] const std::string& number() const noexcept { return number_; }

    /// Same case and same values.
    friend bool operator==(const HistoryError& a, const HistoryError& b) {
        return a.case_ == b.case_ && a.date_ == b.date_ && a.count_ == b.count_ && a.number_ == b.number_;
    }

private:
    HistoryError(Case errorCase, const std::string& sentence, std::optional<LocalDate> date, std::int64_t count,
                 std::string number);

    Case case_;
    std::optional<LocalDate> date_;
    std::int64_t count_;
    std::string number_;
};

} // namespace kelvo
