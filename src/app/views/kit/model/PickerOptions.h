#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/SelectOption.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"

/// The option lists of the account and currency pickers, built from the books.
namespace kelvo::PickerOptions {

/// The English title of an account type's group ("Assets", ...).
[[nodiscard]] const char* sectionTitle(AccountType type) noexcept;

/// The accounts offered by an account picker: not archived, passing `filter`, grouped by type
/// (the types of `first` first, in that order, the rest under "Other accounts"), in stored
/// order within a type.
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> accounts(const RecordList<Account>& accounts,
                                                                      const std::function<bool(const Account&)>& filter,
                                                                      const std::vector<AccountType>& first);

/// What a currency picker shows of a currency in a language.
struct CurrencyInfo {
    std::string name;
    std::optional<std::string> symbol;
    std::vector<std::string> countries;
};

/// The currency's name, sign and countries in `language`, looked up once per language and
/// code and kept; safe from any thread.
[[nodiscard]] CurrencyInfo currencyInfo(const CurrencyCode& code, const std::string& language);

/// The grouped currency options: "In these books" from `inUse`, then "Common", then "All
/// currencies", each code in the first group that lists it. `wide` fields show the letters and
/// the name when closed, narrow ones the letters alone.
[[nodiscard]] std::vector<SelectOption<CurrencyCode>> currencies(const std::vector<CurrencyCode>& inUse, bool wide,
                                                                 const std::string& language);

/// The currencies a currency picker offers first: the selection, then those in use.
[[nodiscard]] std::vector<CurrencyCode> offeredFirst(const std::optional<CurrencyCode>& selection,
                                                     const std::vector<CurrencyCode>& inUse);

/// The options of a currency picker that may be empty: the empty choice labelled `noneLabel`,
/// then the wide currency options of `inUse` (the selection first when set).
[[nodiscard]] std::vector<SelectOption<std::optional<CurrencyCode>>>
optionalCurrencies(const std::optional<CurrencyCode>& selection, const std::vector<CurrencyCode>& inUse,
                   const std::string& noneLabel, const std::string& language);

} // namespace kelvo::PickerOptions
