#pragma once

#include <cstdint>
#include <optional>

#include "core/base/Decimal.h"
#include "core/base/Error.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// A reconciliation operation the books refuse; `what()` is the user's sentence. The books are
/// unchanged when it is thrown.
class ReconciliationError : public WrittenError {
public:
    /// What was refused, in the fixed order of the cases.
    enum class Case : std::uint8_t {
        notBalanced,     ///< the difference is not zero (`difference`)
        alreadyFinished, ///< the reconciliation is finished and locked
        nothingToUndo,   ///< no finished reconciliation to reopen
        alreadyOpen,     ///< another reconciliation of the account and currency is in progress
        nothingTicked,   ///< nothing ticked and no empty statement confirmed
        coversFinished,  ///< a new statement ends within one already finished (`through`)
    };

    /// "The difference is <difference>. Tick or untick entries until it’s zero."
    [[nodiscard]] static ReconciliationError notBalanced(Decimal difference);
    /// "A statement through <through> is already reconciled. …"
    [[nodiscard]] static ReconciliationError coversFinished(LocalDate through);
    /// One of the cases without payload.
    [[nodiscard]] static ReconciliationError make(Case errorCase);

    /// The sentence the window app shows: `coversFinished` as a key of the tables with the date
    /// in its slot, so it is written as the interface writes dates; the others as written.
    [[nodiscard]] ErrorSentence sentence() const override;

    /// The case.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The difference of `notBalanced`; 0 otherwise.
    [[nodiscard]] const Decimal& difference() const noexcept { return difference_; }

    /// The last finished statement's end of `coversFinished`.
    [[nodiscard]] const std::optional<LocalDate>& through() const noexcept { return through_; }

    /// Same case and payload.
    friend bool operator==(const ReconciliationError& a, const ReconciliationError& b) {
        return a.case_ == b.case_ && a.difference_ == b.difference_ && a.through_ == b.through_;
    }

private:
    ReconciliationError(Case errorCase, Decimal difference, std::optional<LocalDate> through = std::nullopt);

    Case case_;
    Decimal difference_;
    std::optional<LocalDate> through_;
};

} // namespace kelvo
