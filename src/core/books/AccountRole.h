#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/records/Account.h"

namespace kelvo {

struct Workspace;

/// A job an account does that other features depend on: the receivables account invoices post
/// to, the payables account bills post to, the exchange gain and loss account, and the only bank
/// account. Never stored in the books; coded, where a tool needs it, as its raw text.
class AccountRole {
public:
    /// The four roles, in the order in which they are always listed.
    enum Value : std::uint8_t { receivable, payable, exchange, onlyBank };

    /// The role `value` (implicit, so `AccountRole::payable` reads as an AccountRole).
    constexpr AccountRole(Value value) noexcept : value_(value) {}

    /// The four roles in their fixed order.
    [[nodiscard]] static constexpr std::array<AccountRole, 4> allCases() noexcept {
        return {receivable, payable, exchange, onlyBank};
    }

    /// The role for exactly "receivable", "payable", "exchange" or "onlyBank"; nullopt for any
    /// other text (letter case counts).
    [[nodiscard]] static std::optional<AccountRole> fromRawValue(std::string_view text) noexcept;

    /// The raw text: the case name.
    [[nodiscard]] std::string_view rawValue() const noexcept;

    /// The phrase that names the job in sentences: "the receivables account invoices post to".
    /// English source text.
    [[nodiscard]] std::string_view purpose() const noexcept;

    /// The sentence that tells how to free an account of the role. English source text.
    [[nodiscard]] std::string_view howToChange() const noexcept;

    /// Whether `account` may hold the role. An archived account holds none; receivable wants an
    /// asset that is no bank account, payable a liability that is no bank account, exchange an
    /// income or expense account (bank flag ignored), only-bank an asset bank account.
    [[nodiscard]] bool allows(const Account& account) const noexcept;

    /// The plain enumerator, for `switch`.
    constexpr operator Value() const noexcept { return value_; }

private:
    Value value_;
};

/// `role.purpose()`: the phrase that names the role in sentences.
[[nodiscard]] std::string_view phrase(AccountRole role) noexcept;

/// `role.allows(account)`.
[[nodiscard]] bool allows(AccountRole role, const Account& account) noexcept;

/// The role the account `accountID` holds in `books`, the first that matches: the receivables
/// control account the documents engine finds (chosen, else by name), the payables one, the
/// exchange account, then the only unarchived asset bank account. nullopt for none or an
/// unknown id. Reads only the chart and the choices: O(accounts).
[[nodiscard]] std::optional<AccountRole> role(const Workspace& books, const Uuid& accountID);

/// `role(books, account.id)`.
[[nodiscard]] std::optional<AccountRole> role(const Workspace& books, const Account& account);

} // namespace kelvo

/// Hashes the role's position.
template <>
struct std::hash<kelvo::AccountRole> {
    [[nodiscard]] std::size_t operator()(kelvo::AccountRole role) const noexcept {
        return std::hash<int>()(static_cast<int>(static_cast<kelvo::AccountRole::Value>(role)));
    }
};
