#include "core/records/Account.h"

#include "core/base/HashCombine.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

namespace {

constexpr std::array<std::string_view, 2> sideTexts = {"debit", "credit"};
constexpr std::array<std::string_view, 5> typeTexts = {"asset", "liability", "equity", "income",
                                                       "expense"};

} // namespace

std::optional<Side> Side::fromRawValue(std::string_view text) noexcept {
    for (std::size_t i = 0; i < sideTexts.size(); ++i)
        if (sideTexts[i] == text) return Side(static_cast<Value>(i));
    return std::nullopt;
}

std::string_view Side::rawValue() const noexcept { return sideTexts[value_]; }

std::optional<AccountType> AccountType::fromRawValue(std::string_view text) noexcept {
    for (std::size_t i = 0; i < typeTexts.size(); ++i)
        if (typeTexts[i] == text) return AccountType(static_cast<Value>(i));
    return std::nullopt;
}

std::string_view AccountType::rawValue() const noexcept { return typeTexts[value_]; }

std::string Account::displayName() const { return code + " \u00B7 " + name; }

void JsonCoding<Side>::encode(JsonWriter& writer, Side side) { writer.writeString(side.rawValue()); }

Side JsonCoding<Side>::decode(JsonPullReader& reader, DecodeContext&) {
    const std::string_view text = detail::decodeString(reader);
    if (auto side = Side::fromRawValue(text)) return *side;
    detail::throwUnknownCase(text);
}

void JsonCoding<AccountType>::encode(JsonWriter& writer, AccountType type) {
    writer.writeString(type.rawValue());
}

AccountType JsonCoding<AccountType>::decode(JsonPullReader& reader, DecodeContext&) {
    const std::string_view text = detail::decodeString(reader);
    if (auto type = AccountType::fromRawValue(text)) return *type;
    detail::throwUnknownCase(text);
}

} // namespace kelvo

std::size_t std::hash<kelvo::Account>::operator()(const kelvo::Account& account) const noexcept {
    using kelvo::hashCombine;
    std::size_t seed = std::hash<kelvo::Uuid>{}(account.id);
    hashCombine(seed, std::hash<std::string>{}(account.code));
    hashCombine(seed, std::hash<std::string>{}(account.name));
    hashCombine(seed, std::hash<std::string_view>{}(account.type.rawValue()));
    hashCombine(seed, account.group.has_value());
    if (account.group) hashCombine(seed, std::hash<std::string>{}(*account.group));
    hashCombine(seed, account.isBank);
    hashCombine(seed, account.currencies.size());
    for (const auto& code : account.currencies) hashCombine(seed, std::hash<kelvo::CurrencyCode>{}(code));
    hashCombine(seed, account.isArchived);
    return seed;
}
