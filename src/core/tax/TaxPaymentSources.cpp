/*
 * Picks the accounts a tax payment or refund can be booked against by filtering the chart, and
 * returns copies. The filter in taxPaymentSources feeds the two functions after it: one takes a
 * single equity account from its result, the other regroups the bank accounts by type and may
 * append that equity account. Nothing is kept between calls, so each one reads the books again.
 */
#include "core/tax/TaxPaymentSources.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/GeneralLedger.h"
#include "core/ledger/Ledger.h"

namespace kelvo {

namespace {

bool holdsCurrency(const Account& account, const CurrencyCode& currency) {
    // An empty currency list stands for any currency, so such an account passes whatever the
    // reporting currency is.
    return account.currencies.empty() ||
           std::find(account.currencies.begin(), account.currencies.end(), currency) != account.currencies.end();
}

// Earnings and opening balances are the books' own equity, not money the owner put in.
bool namedLikeBooksEquity(const Account& account) {
    constexpr std::array<std::string_view, 3> words{"retained", "opening balance", "earnings"};
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return UnicodeText::containsFolded(account.name, word, false); });
}

} // namespace

std::vector<Account> taxPaymentSources(const Workspace& books) {
    const std::optional<Account> retained = retainedEarningsAccount(ledgerOf(books));
    std::vector<Account> sources;
    for (const Account& account : books.accounts) {
        if (account.isArchived) continue;
        const bool money = account.isBank &&
                           (account.type == AccountType::asset || account.type == AccountType::liability) &&
                           holdsCurrency(account, books.reporting);
        // Retained earnings is ruled out by id, so it stays out whatever it is called; the name
        // test covers the other equity accounts.
        const bool ownerEquity = !account.isBank && account.type == AccountType::equity &&
                                 !(retained && retained->id == account.id) && !namedLikeBooksEquity(account);
        if (money || ownerEquity) sources.push_back(account);
    }
    return sources;
}

std::optional<Account> taxPaidPersonallyAccount(const Workspace& books) {
    std::optional<Account> first;
    for (Account& account : taxPaymentSources(books)) {
        if (account.type != AccountType::equity) continue;
        // A name match wins even over an earlier equity account already held in first. The loop
        // runs over a temporary vector of copies, so moving an element out leaves the chart
        // intact.
        if (UnicodeText::containsFolded(account.name, "owner", false)) return std::move(account);
        if (!first) first = std::move(account);
    }
    return first;
}

std::vector<Account> taxPaymentChoices(const Workspace& books, bool refund) {
    const std::vector<Account> sources = taxPaymentSources(books);
    std::vector<Account> choices;
    const auto add = [&](AccountType type) {
        for (const Account& account : sources) {
            if (account.isBank && account.type == type) choices.push_back(account);
        }
    };
    add(AccountType::asset);
    if (refund) return choices;
    add(AccountType::liability);
    if (std::optional<Account> personal = taxPaidPersonallyAccount(books)) choices.push_back(std::move(*personal));
    return choices;
}

} // namespace kelvo
