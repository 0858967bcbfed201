#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "core/base/Error.h"
#include "core/records/Journal.h"
#include "core/base/Uuid.h"

namespace kelvo {

struct Workspace;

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

/// The ids of the entries investments own: the `entryID` of every trade and of every
/// revaluation that has one. O(trades + revaluations).
[[nodiscard]] std::unordered_set<Uuid> investmentEntryIDs(const Workspace& books);

/// The accounts holdings book to (each holding's `accountID`). O(holdings).
[[nodiscard]] std::unordered_set<Uuid> investmentAccountIDs(const Workspace& books);

/// Keeps ordinary entries off the accounts holdings book to. Does nothing when the books have
/// no holdings, when `entry` is not posted or when investments own it; otherwise throws
/// `InvestmentError::managedAccount` for the first line on such an account, unless that
/// account is missing from the chart.
void checkNotInvestmentAccounts(const Workspace& books, const JournalEntry& entry);

} // namespace kelvo
