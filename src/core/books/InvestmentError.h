#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/base/Decimal.h"
#include "core/base/Error.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// The refusal of an investment operation: a trade, a holding's price, a holding's removal, a
/// revaluation, or an ordinary entry on an account that holdings book to. Each case carries the
/// value its sentence needs; the sentence is `what()`.
class InvestmentError : public WrittenError {
public:
    /// The refusals, in their fixed order.
    enum class Case : std::uint8_t {
        sellingMoreThanHeld, ///< a sale of more than was held at its place
        hasTrades,           ///< a holding with trades cannot be deleted
        managedAccount,      ///< an ordinary entry posts to an account holdings book to
        closedPeriod,        ///< the date is in the closed period
        unknownHolding,      ///< the holding is not in the books
        noQuantity,          ///< a quantity or price is missing
        noAmount,            ///< an amount is missing or wrong
        noCashAccount,       ///< the bank or cash account is missing
        noSplitRatio,        ///< a split without a usable ratio
        noRate,              ///< a trade in another currency without a rate above zero
    };

    /// "That’s more than the <held> held on that date." (`held` in plain decimal text).
    [[nodiscard]] static InvestmentError sellingMoreThanHeld(Decimal held);
    /// "<name> has trades, so it can be archived but not deleted."
    [[nodiscard]] static InvestmentError hasTrades(std::string name);
    /// `account` is the account's code, " · " and its name: "<account> follows your holdings.
    /// Record a trade on Investments instead of posting to it."
    [[nodiscard]] static InvestmentError managedAccount(std::string account);
    /// "<date> is in a closed period. Pick a later date, or reopen the books." (the date as
    /// YYYY-MM-DD), for agents and in the window alike.
    [[nodiscard]] static InvestmentError closedPeriod(LocalDate date);
    /// "That holding isn’t in these books."
    [[nodiscard]] static InvestmentError unknownHolding();
    /// "Enter a quantity and a price."
    [[nodiscard]] static InvestmentError noQuantity();
    /// "Enter an amount."
    [[nodiscard]] static InvestmentError noAmount();
    /// "Choose the bank or cash account the money moved through."
    [[nodiscard]] static InvestmentError noCashAccount();
    /// "Enter how many new units each old one became, e.g. 2 for a 2-for-1 split."
    [[nodiscard]] static InvestmentError noSplitRatio();

    /// "Enter an exchange rate above zero."
    [[nodiscard]] static InvestmentError noRate();

    /// The sentence the window shows: for `closedPeriod` the same sentence in the interface
    /// language, else the written one.
    [[nodiscard]] ErrorSentence sentence() const override;

    /// Which refusal.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// `sellingMoreThanHeld`: the quantity held just before the sale; 0 for the other cases.
    [[nodiscard]] const Decimal& held() const noexcept { return held_; }
    /// `hasTrades`: the holding's name; `managedAccount`: the account's code, " · " and name;
    /// empty for the other cases.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// `closedPeriod`: the refused date.
    [[nodiscard]] const LocalDate& date() const noexcept { return date_; }

    /// Equal by case and payload.
    friend bool operator==(const InvestmentError& a, const InvestmentError& b) {
        return a.case_ == b.case_ && a.held_ == b.held_ && a.text_ == b.text_ && a.date_ == b.date_;
    }

private:
    InvestmentError(Case errorCase, const std::string& sentence) : WrittenError(sentence), case_(errorCase) {}

    Case case_;
    Decimal held_;
    std::string text_;
    LocalDate date_;
};

} // namespace kelvo
