#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/base/Error.h"

namespace kelvo {

/// A change refused because investments own what it touches.
class InvestmentError : public Error {
public:
    /// The refusals.
    enum class Case : std::uint8_t {
        managedAccount, ///< an ordinary entry posts to an account holdings book to
    };

    /// `account` is the account's code, " · " and its name: "<account> follows your holdings.
    /// Record a trade on Investments instead of posting to it."
    [[nodiscard]] static InvestmentError managedAccount(std::string account);

    /// Which refusal.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The account's code, " · " and name.
    [[nodiscard]] const std::string& account() const noexcept { return account_; }

    friend bool operator==(const InvestmentError& a, const InvestmentError& b) {
        return a.case_ == b.case_ && a.account_ == b.account_;
    }

private:
    InvestmentError(Case errorCase, std::string account, const std::string& sentence)
        : Error(sentence), case_(errorCase), account_(std::move(account)) {}

    Case case_;
    std::string account_;
};

} // namespace kelvo
