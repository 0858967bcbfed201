#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// The side on which an account's balance normally lies; coded as its case name.
enum class Side : std::uint8_t { debit, credit };

constexpr auto enumCases(Side) {
    return std::to_array<EnumCase<Side>>({{Side::debit, "debit"}, {Side::credit, "credit"}});
}

/// The kind of an account, which decides its statement, its section and its normal side;
/// coded as its case name ("asset", "liability", "equity", "income", "expense"). The cases
/// are listed in the order in which types are always shown.
enum class AccountType : std::uint8_t { asset, liability, equity, income, expense };

constexpr auto enumCases(AccountType) {
    return std::to_array<EnumCase<AccountType>>({{AccountType::asset, "asset"},
                                                 {AccountType::liability, "liability"},
                                                 {AccountType::equity, "equity"},
                                                 {AccountType::income, "income"},
                                                 {AccountType::expense, "expense"}});
}

/// The five types in their fixed order: asset, liability, equity, income, expense.
inline constexpr std::array<AccountType, 5> accountTypes = {
    AccountType::asset, AccountType::liability, AccountType::equity, AccountType::income, AccountType::expense};

/// Credit for liability, equity and income; debit for asset and expense. Balances of
/// credit-normal accounts are credits less debits, so normal balances read positive.
[[nodiscard]] constexpr Side normalBalance(AccountType type) noexcept {
    return type == AccountType::asset || type == AccountType::expense ? Side::debit : Side::credit;
}

/// One line of the chart of accounts: the place journal lines post to. Referred to everywhere
/// else by `id`; `code` and `name` are what people see.
struct Account {
    /// Identity of the account; lines and other records refer to it.
    Uuid id;
    /// Account code shown and typed by people ("1000").
    std::string code;
    /// Account name ("Cash").
    std::string name;
    /// Its type.
    AccountType type = AccountType::asset;
    /// Name of the group the account is filed under within its type's section; none by default.
    std::optional<std::string> group;
    /// The account is a money account (bank, cash or card).
    bool isBank = false;
    /// The currencies in which the account holds amounts, in the order given.
    std::vector<CurrencyCode> currencies;
    /// The account is archived (it stays in the books).
    bool isArchived = false;

    /// The code, " · " and the name: "1000 · Cash" (an empty code keeps the separator).
    [[nodiscard]] std::string displayName() const;

    /// All eight fields equal, the currency lists element by element in order.
    friend bool operator==(const Account&, const Account&) = default;

    /// JSON: one object with the eight field names as keys; "group" is written only when set
    /// and reads as none when absent or null; every other key is required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<Account>;

} // namespace kelvo

/// Hashes the eight fields of an account in order.
template <>
struct std::hash<kelvo::Account> {
    [[nodiscard]] std::size_t operator()(const kelvo::Account& account) const noexcept;
};
