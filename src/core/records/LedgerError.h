#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/base/Error.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// An entry refused by the posting checks or by the closed-period rule. It carries the values
/// its sentence needs; the sentence shown to the user depends on the open books and comes from
/// `sentence()`. `what()` gives a sentence that needs no books.
class LedgerError : public Error {
public:
    /// What was refused.
    enum class Case : std::uint8_t {
        tooFewLines,      ///< fewer than two lines
        negativeAmount,   ///< a debit or credit below 0 (`lineID`)
        lineHasBothSides, ///< debit and credit both above 0 (`lineID`)
        lineIsEmpty,      ///< no amount, or an adjustment with an amount or of 0 (`lineID`)
        invalidRate,      ///< a rate not above 0, or a value out of range (`lineID`)
        unknownAccount,   ///< an account that may not be posted to (`lineID`)
        unbalanced,       ///< unequal totals (`debits`, `credits`)
        periodClosed,     ///< dated on or before the closed-through date (`date`)
    };

    /// `tooFewLines`.
    [[nodiscard]] static LedgerError tooFewLines();
    /// One of the five line cases, for the line `lineID`.
    [[nodiscard]] static LedgerError lineError(Case errorCase, Uuid lineID);
    /// `unbalanced` with the two totals at the scale checked.
    [[nodiscard]] static LedgerError unbalanced(Decimal debits, Decimal credits);
    /// `periodClosed` with the date of the entry or record refused (not the closed-through date).
    [[nodiscard]] static LedgerError periodClosed(LocalDate date);

    /// The case.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The sentence the window app shows: the tables' text of the case with its values (the totals in the
    /// books' reporting currency, the books' own closing day).
    [[nodiscard]] ErrorSentence sentence() const override;

    /// The offending line of the line cases; the nil id otherwise.
    [[nodiscard]] const Uuid& lineID() const noexcept { return lineID_; }
    /// The debit total of `unbalanced`; 0 otherwise.
    [[nodiscard]] const Decimal& debits() const noexcept { return debits_; }
    /// The credit total of `unbalanced`; 0 otherwise.
    [[nodiscard]] const Decimal& credits() const noexcept { return credits_; }
    /// The refused date of `periodClosed`; nullopt otherwise.
    [[nodiscard]] const std::optional<LocalDate>& date() const noexcept { return date_; }

    /// Same case and equal payloads.
    friend bool operator==(const LedgerError& a, const LedgerError& b) {
        return a.case_ == b.case_ && a.lineID_ == b.lineID_ && a.debits_ == b.debits_ && a.credits_ == b.credits_ &&
               a.date_ == b.date_;
    }

private:
    LedgerError(Case errorCase, Uuid lineID, Decimal debits, Decimal credits, std::optional<LocalDate> date);

    Case case_;
    Uuid lineID_;
    Decimal debits_;
    Decimal credits_;
    std::optional<LocalDate> date_;
};

/// How an agent tool words a date the books refused for lying in the closed period:
/// "2024-03-31 is in a closed period." (date as YYYY-MM-DD). Tools that word it otherwise
/// (drafting an entry, issuing a credit note, trades) add their own advice to the date.
[[nodiscard]] std::string closedPeriodSentence(LocalDate date);

/// How the tools that compare a date with the closed-through date before they change anything
/// word a date on or before it: "2024-03-31 is in a closed period (closed through 2024-06-30)."
[[nodiscard]] std::string closedPeriodSentence(LocalDate date, LocalDate closedThrough);

} // namespace kelvo
