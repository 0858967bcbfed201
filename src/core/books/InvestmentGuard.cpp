#include "core/books/InvestmentGuard.h"

#include <algorithm>
#include <utility>

#include "core/books/Workspace.h"

namespace kelvo {

InvestmentError InvestmentError::managedAccount(std::string account) {
    std::string sentence = account + " follows your holdings. Record a trade on Investments instead of posting to it.";
    return InvestmentError(Case::managedAccount, std::move(account), sentence);
}

void checkNotInvestmentAccounts(const Workspace& books, const JournalEntry& entry) {
    if (books.holdings.empty() || entry.status != EntryStatus::posted) return;
    // The entry's lines against the few holdings first: an ordinary entry, the usual case, is
    // let through without reading the trades.
    const auto managed = [&](const Uuid& accountID) {
        return std::any_of(books.holdings.begin(), books.holdings.end(),
                           [&](const Holding& holding) { return holding.accountID == accountID; });
    };
    const auto line = std::find_if(entry.lines.begin(), entry.lines.end(),
                                   [&](const JournalLine& l) { return managed(l.accountID); });
    if (line == entry.lines.end()) return;
    const bool ownTrade = std::any_of(books.trades.begin(), books.trades.end(),
                                      [&](const InvestmentTrade& trade) { return trade.entryID == entry.id; });
    const bool ownRevaluation =
        std::any_of(books.revaluations.begin(), books.revaluations.end(),
                    [&](const InvestmentRevaluation& revaluation) { return revaluation.entryID == entry.id; });
    if (ownTrade || ownRevaluation) return;
    for (const Account& account : books.accounts) {
        if (account.id == line->accountID) {
            throw InvestmentError::managedAccount(account.code + " \u00B7 " + account.name);
        }
    }
}

} // namespace kelvo
