#include "core/investments/InvestmentAccounts.h"

#include <charconv>
#include <initializer_list>
#include <optional>

#include "core/base/EnumCases.h"
#include "core/books/LocalizedName.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/AccountGroups.h"
#include "core/records/Holding.h"

namespace kelvo {
namespace {

struct ResultTerms {
    std::optional<Uuid> InvestmentSettings::*field;
    std::string_view code;
    TextKey name;
    AccountType type;
    ContextKey group;
};

ResultTerms termsOf(InvestmentResult which) {
    using S = InvestmentSettings;
    switch (which) {
    case InvestmentResult::income:
        return {&S::incomeAccountID, "4800", TextKey("Investment income"), AccountType::income, otherIncomeGroupKey};
    case InvestmentResult::realized:
        return {&S::realizedAccountID, "7100", TextKey("Realized gains and losses"), AccountType::income,
                otherIncomeGroupKey};
    case InvestmentResult::unrealized:
        return {&S::unrealizedAccountID, "7200", TextKey("Unrealized gains and losses"), AccountType::income,
                otherIncomeGroupKey};
    case InvestmentResult::tax:
        break;
    }
    return {&S::taxAccountID, "7150", TextKey("Tax withheld on investment income"), AccountType::expense,
            otherExpensesGroupKey};
}

const Account* byID(const Workspace& books, const Uuid& id) {
    for (const Account& account : books.accounts) {
        if (account.id == id) return &account;
    }
    return nullptr;
}

const Account* byCode(const Workspace& books, std::string_view code, AccountType type) {
    for (const Account& account : books.accounts) {
        if (account.code == code && account.type == type && !account.isArchived) return &account;
    }
    return nullptr;
}

/// The account `makeAccount` makes before it is given an id and a group: the first free code
/// from `code`, `name` in the books' own language (as the chart's other program-made accounts
/// are stored), `type`.
Account plannedAccount(const Workspace& books, std::string_view code, TextKey name, AccountType type) {
    Account account;
    account.code = freeCode(books, code);
    account.name = localizedName(name, books);
    account.type = type;
    return account;
}

/// A new account of the chart with the first free code from `code`, filed under the first of
/// `groups` (names in the books' language) that a group of `type` matches, in its stored
/// spelling; under the first of them when none does.
Account makeAccount(Workspace& books, std::string_view code, TextKey name, AccountType type,
                    std::initializer_list<std::string> groups) {
    Account account = plannedAccount(books, code, name, type);
    account.id = Uuid::random();
    for (const std::string& group : groups) {
        const std::string cleaned = cleanGroupName(group);
        if (!account.group) account.group = cleaned;
        if (std::optional<std::string> found = existingGroup(books, cleaned, type)) {
            account.group = std::move(found);
            break;
        }
    }
    // The code is free, so saving cannot meet a duplicate code.
    save(books, account);
    return account;
}

} // namespace

std::unordered_set<Uuid> investmentAccountIDs(const Workspace& books) {
    std::unordered_set<Uuid> ids;
    for (const Holding& holding : books.holdings) ids.insert(holding.accountID);
    return ids;
}

std::unordered_set<Uuid> investmentResultAccountIDs(const Workspace& books) {
    std::unordered_set<Uuid> ids;
    for (const InvestmentResult which :
         {InvestmentResult::income, InvestmentResult::realized, InvestmentResult::unrealized, InvestmentResult::tax}) {
        if (const auto& id = books.investmentSettings.*termsOf(which).field) ids.insert(*id);
    }
    return ids;
}

const Account* existingInvestmentAccount(const Workspace& books, InvestmentType type) {
    return byCode(books, properties(type).accountCode, AccountType::asset);
}

Account investmentAccount(Workspace& books, InvestmentType type) {
    if (const Account* found = existingInvestmentAccount(books, type)) return *found;
    const InvestmentTypeProperties& facts = properties(type);
    // The holding accounts of a chart stay in one group: a new one joins the group the others
    // are filed under, whatever words named that group when they were made.
    for (const auto& other : enumCases(InvestmentType{}))
        if (const Account* filed = existingInvestmentAccount(books, other.value); filed && filed->group)
            return makeAccount(books, facts.accountCode, facts.accountName, AccountType::asset, {*filed->group});
    // Earlier versions named the group as the Investments screen is named, in the books'
    // language or in English.
    return makeAccount(books, facts.accountCode, facts.accountName, AccountType::asset,
                       {localizedName(investmentGroupKey, books), localizedName(investmentGroupKey.key, books),
                        std::string(investmentGroupName)});
}

Account plannedInvestmentAccount(const Workspace& books, InvestmentType type) {
    if (const Account* found = existingInvestmentAccount(books, type)) return *found;
    const InvestmentTypeProperties& facts = properties(type);
    return plannedAccount(books, facts.accountCode, facts.accountName, AccountType::asset);
}

Account resultAccount(Workspace& books, InvestmentResult which) {
    const ResultTerms terms = termsOf(which);
    std::optional<Uuid>& stored = books.investmentSettings.*terms.field;
    if (stored) {
        if (const Account* found = byID(books, *stored)) return *found;
    }
    const Account* found = byCode(books, terms.code, terms.type);
    // Earlier versions named the group with the words of the starter account it shares its
    // English name with, in the books' language or in English.
    const Account account = found
                                ? *found
                                : makeAccount(books, terms.code, terms.name, terms.type,
                                              {localizedName(terms.group, books), localizedName(terms.group.key, books),
                                               std::string(terms.group.key.view())});
    books.investmentSettings.*terms.field = account.id;
    return account;
}

std::string freeCode(const Workspace& books, std::string_view preferred) {
    std::string_view digits = preferred;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    std::int64_t number = 1690;
    const bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (allDigits) {
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(preferred.data() + (preferred.front() == '+' ? 1 : 0),
                                                  preferred.data() + preferred.size(), parsed);
        if (error == std::errc() && end == preferred.data() + preferred.size()) number = parsed;
    }
    std::unordered_set<std::string> used;
    for (const Account& account : books.accounts) used.insert(account.code);
    while (used.contains(std::to_string(number))) ++number;
    return std::to_string(number);
}

} // namespace kelvo
