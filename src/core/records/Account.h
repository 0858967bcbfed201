#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/CurrencyCode.h"
#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"

namespace kelvo {

/// The side on which an account's balance normally lies; coded as its raw text.
class Side {
public:
    /// The two sides.
    enum Value : std::uint8_t { debit, credit };

    /// The side `value` (implicit, so `Side::debit` reads as a Side).
    constexpr Side(Value value) noexcept : value_(value) {}

    /// The side for exactly "debit" or "credit"; nullopt for any other text.
    [[nodiscard]] static std::optional<Side> fromRawValue(std::string_view text) noexcept;

    /// "debit" or "credit".
    [[nodiscard]] std::string_view rawValue() const noexcept;

    /// The plain enumerator, for `switch`.
    constexpr operator Value() const noexcept { return value_; }

private:
    Value value_;
};

/// The kind of an account, which decides its statement, its section and its normal side;
/// coded as its raw text ("asset", "liability", "equity", "income", "expense").
class AccountType {
public:
    /// The five types, in the order in which they are always listed.
    enum Value : std::uint8_t { asset, liability, equity, income, expense };

    /// The type `value` (implicit, so `AccountType::income` reads as an AccountType).
    constexpr AccountType(Value value) noexcept : value_(value) {}

    /// The five types in their fixed order: asset, liability, equity, income, expense.
    [[nodiscard]] static constexpr std::array<AccountType, 5> allCases() noexcept {
        return {asset, liability, equity, income, expense};
    }

    /// The type for exactly one of the five lower-case raw texts; nullopt for any other text
    /// ("Asset" included).
    [[nodiscard]] static std::optional<AccountType> fromRawValue(std::string_view text) noexcept;

    /// The lower-case raw text.
    [[nodiscard]] std::string_view rawValue() const noexcept;

    /// Credit for liability, equity and income; debit for asset and expense. Balances of
    /// credit-normal accounts are credits less debits, so normal balances read positive.
    [[nodiscard]] constexpr Side normalBalance() const noexcept {
        return value_ == asset || value_ == expense ? Side::debit : Side::credit;
    }

    /// The plain enumerator, for `switch`.
    constexpr operator Value() const noexcept { return value_; }

private:
    Value value_;
};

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
    static constexpr auto jsonFields() {
        return jsonFieldList(jsonRequired<&Account::id>("id"), jsonRequired<&Account::code>("code"),
                             jsonRequired<&Account::name>("name"), jsonRequired<&Account::type>("type"),
                             jsonDefaulted<&Account::group>("group"),
                             jsonRequired<&Account::isBank>("isBank"),
                             jsonRequired<&Account::currencies>("currencies"),
                             jsonRequired<&Account::isArchived>("isArchived"));
    }
};

/// A side as its raw text; any other text fails to read.
template <>
struct JsonCoding<Side> {
    static void encode(JsonWriter& writer, Side side);
    static Side decode(JsonPullReader& reader, DecodeContext& context);
};

/// A type as its raw text; any other text ("Asset" included) fails to read.
template <>
struct JsonCoding<AccountType> {
    static void encode(JsonWriter& writer, AccountType type);
    static AccountType decode(JsonPullReader& reader, DecodeContext& context);
};

} // namespace kelvo

/// Hashes the eight fields of an account in order.
template <>
struct std::hash<kelvo::Account> {
    [[nodiscard]] std::size_t operator()(const kelvo::Account& account) const noexcept;
};
