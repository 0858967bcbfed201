#include "core/records/Account.h"

#include "core/base/HashCombine.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

constexpr auto Account::jsonFields() {
    return jsonFieldList(jsonRequired<&Account::id>("id"), jsonRequired<&Account::code>("code"),
                         jsonRequired<&Account::name>("name"), jsonRequired<&Account::type>("type"),
                         jsonDefaulted<&Account::group>("group"), jsonRequired<&Account::isBank>("isBank"),
                         jsonRequired<&Account::currencies>("currencies"),
                         jsonRequired<&Account::isArchived>("isArchived"));
}

std::string Account::displayName() const { return code + " \u00B7 " + name; }

template struct RecordCoding<Account>;

} // namespace kelvo

std::size_t std::hash<kelvo::Account>::operator()(const kelvo::Account& account) const noexcept {
    using kelvo::hashCombine;
    std::size_t seed = std::hash<kelvo::Uuid>{}(account.id);
    hashCombine(seed, std::hash<std::string>{}(account.code));
    hashCombine(seed, std::hash<std::string>{}(account.name));
    hashCombine(seed, std::hash<std::string_view>{}(kelvo::enumName(account.type)));
    hashCombine(seed, account.group.has_value());
    if (account.group) hashCombine(seed, std::hash<std::string>{}(*account.group));
    hashCombine(seed, account.isBank);
    hashCombine(seed, account.currencies.size());
    for (const auto& code : account.currencies) hashCombine(seed, std::hash<kelvo::CurrencyCode>{}(code));
    hashCombine(seed, account.isArchived);
    return seed;
}
