/*
 * Turns accounts and currency codes into flat option lists in which each option carries its
 * group's title. Currency choices run from `optionalCurrencies` through `offeredFirst` into
 * `currencies`, which drops repeated codes and asks `currencyInfo` for the texts. `currencyInfo`
 * keeps its answers in one cache shared by the whole process, guarded by a mutex and holding one
 * language at a time. Input order matters: the first place a code turns up decides its group and
 * position.
 */
#include "app/views/kit/model/PickerOptions.h"

#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_set>

namespace kelvo::PickerOptions {

namespace {

// `accounts` sizes its buckets by this array and indexes them by the enum's value, so each type
// must be listed here and its value must stay below the array's length.
constexpr AccountType allTypes[] = {AccountType::asset, AccountType::liability, AccountType::equity,
                                    AccountType::income, AccountType::expense};

std::string joined(const std::vector<CurrencyCode>& codes) {
    QStringList parts;
    for (const auto& code : codes) parts << QString::fromStdString(code.rawValue());
    return BidiText::joined(parts).toStdString();
}

// The cache of currency infos: the language it was built for and its entries.
struct InfoCache {
    std::mutex mutex;
    std::string language;
    std::map<std::string, CurrencyInfo, std::less<>> entries;
};

InfoCache& infoCache() {
    // Built on the first call; the language rules for local statics make that happen once even
    // when several threads arrive together.
    static InfoCache cache;
    return cache;
}

} // namespace

const char* sectionTitle(AccountType type) noexcept {
    switch (type) {
    case AccountType::asset: return textKey("Assets");
    case AccountType::liability: return textKey("Liabilities");
    case AccountType::equity: return textKey("Equity");
    case AccountType::income: return textKey("Income");
    case AccountType::expense: return textKey("Expenses");
    }
    // Reached only by a value outside the listed types. The switch has no default, so a compiler
    // can warn when a new type is left out.
    return "Assets";
}

std::vector<SelectOption<std::optional<Uuid>>> accounts(const RecordList<Account>& accounts,
                                                        const std::function<bool(const Account&)>& filter,
                                                        const std::vector<AccountType>& first) {
    // With `first` holding only expense, the order becomes expense, asset, liability, equity,
    // income. A type must not stand twice in `first`, or its accounts would be listed twice.
    std::vector<AccountType> order = first;
    for (AccountType type : allTypes)
        if (std::find(first.begin(), first.end(), type) == first.end()) order.push_back(type);
    // One walk groups the offered accounts by type, keeping stored order.
    std::vector<const Account*> byType[std::size(allTypes)];
    for (const Account& account : accounts) {
        if (account.isArchived || (filter && !filter(account))) continue;
        byType[static_cast<std::size_t>(account.type)].push_back(&account);
    }
    std::vector<SelectOption<std::optional<Uuid>>> options;
    for (AccountType type : order) {
        const bool isFirst = std::find(first.begin(), first.end(), type) != first.end();
        // Without `first`, each type keeps its own title. Otherwise the remaining types share one,
        // and since they come last in `order` their options form one unbroken group.
        const std::string section = first.empty() || isFirst ? sectionTitle(type) : textKey("Other accounts");
        for (const Account* account : byType[static_cast<std::size_t>(type)]) {
            SelectOption<std::optional<Uuid>> option;
            option.value = account->id;
            option.label = account->displayName();
            option.detail = joined(account->currencies);
            option.section = section;
            options.push_back(std::move(option));
        }
    }
    return options;
}

CurrencyInfo currencyInfo(const CurrencyCode& code, const std::string& language) {
    InfoCache& cache = infoCache();
    {
        std::lock_guard lock(cache.mutex);
        // A change of language empties the whole cache, so an entry found below is always in the
        // language asked for.
        if (cache.language != language) {
            cache.language = language;
            cache.entries.clear();
        }
        if (auto found = cache.entries.find(code.rawValue()); found != cache.entries.end()) return found->second;
    }
    // The texts are looked up with the lock released, so other threads need not wait; two of them
    // may work out the same code at once.
    CurrencyInfo info;
    info.name = code.name(language);
    const std::string symbol = code.symbol();
    // A symbol that only repeats the code is left out, as the option already carries the code.
    if (symbol != code.rawValue()) info.symbol = symbol;
    info.countries = code.countries(language);
    std::lock_guard lock(cache.mutex);
    // Another thread may have switched the language since the first lock; the answer is then
    // returned but not stored. `try_emplace` keeps an entry that a second thread stored first.
    if (cache.language == language) cache.entries.try_emplace(code.rawValue(), info);
    return info;
}

std::vector<SelectOption<CurrencyCode>> currencies(const std::vector<CurrencyCode>& inUse, bool wide,
                                                   const std::string& language) {
    std::vector<SelectOption<CurrencyCode>> options;
    std::unordered_set<std::string> seen;
    const auto add = [&](const std::vector<CurrencyCode>& codes, const char* section) {
        for (const CurrencyCode& code : codes) {
            // `seen` spans the three calls below, so a USD already added from `inUse` is skipped
            // in the later groups, as is a repeat within one list.
            if (!seen.insert(code.rawValue()).second) continue;
            CurrencyInfo info = currencyInfo(code, language);
            SelectOption<CurrencyCode> option;
            option.value = code;
            option.label = info.name;
            option.detail = info.symbol;
            option.section = section;
            option.code = code.rawValue();
            option.fieldLabel =
                wide ? BidiText::joined({QString::fromStdString(code.rawValue()), QString::fromStdString(info.name)})
                           .toStdString()
                     : code.rawValue();
            // `info` is this loop's own copy, so moving from it leaves the cached entry whole.
            option.keywords = std::move(info.countries);
            options.push_back(std::move(option));
        }
    };
    add(inUse, textKey("In these books"));
    add(CurrencyCode::common(), textKey("Common"));
    add(CurrencyCode::all(), textKey("All currencies"));
    return options;
}

std::vector<CurrencyCode> offeredFirst(const std::optional<CurrencyCode>& selection,
                                       const std::vector<CurrencyCode>& inUse) {
    std::vector<CurrencyCode> result;
    if (selection) result.push_back(*selection);
    // A selection that is also in use stands twice here; `currencies` keeps the first, which holds
    // it at the top.
    result.insert(result.end(), inUse.begin(), inUse.end());
    return result;
}

std::vector<SelectOption<std::optional<CurrencyCode>>> optionalCurrencies(const std::optional<CurrencyCode>& selection,
                                                                          const std::vector<CurrencyCode>& inUse,
                                                                          const std::string& noneLabel,
                                                                          const std::string& language) {
    std::vector<SelectOption<std::optional<CurrencyCode>>> options;
    SelectOption<std::optional<CurrencyCode>> none;
    // `value` stays an empty optional: that is the choice of no currency.
    none.label = noneLabel;
    options.push_back(std::move(none));
    for (auto& option : currencies(offeredFirst(selection, inUse), true, language)) {
        // The two option types differ in their value, so the texts are moved across one by one; a
        // field added to `SelectOption` has to be added here too.
        SelectOption<std::optional<CurrencyCode>> wrapped;
        wrapped.value = option.value;
        wrapped.label = std::move(option.label);
        wrapped.detail = std::move(option.detail);
        wrapped.section = std::move(option.section);
        wrapped.code = std::move(option.code);
        wrapped.fieldLabel = std::move(option.fieldLabel);
        wrapped.keywords = std::move(option.keywords);
        wrapped.subtitle = std::move(option.subtitle);
        options.push_back(std::move(wrapped));
    }
    return options;
}

} // namespace kelvo::PickerOptions
