#include "core/books/InvestmentGuard.h"

#include <utility>

#include "core/books/Workspace.h"

namespace kelvo {

InvestmentError InvestmentError::managedAccount(std::string account) {
    std::string sentence = account + " follows your holdings. Record a trade on Investments instead of posting to it.";
    return InvestmentError(Case::managedAccount, std::move(account), sentence);
}

std::unordered_set<Uuid> investmentEntryIDs(const Workspace& books) {
    std::unordered_set<Uuid> ids;
    for (const InvestmentTrade& trade : books.trades) {
        if (trade.entryID) ids.insert(*trade.entryID);
    }
    for (const InvestmentRevaluation& revaluation : books.revaluations) {
        if (revaluation.entryID) ids.insert(*revaluation.entryID);
    }
    return ids;
}

std::unordered_set<Uuid> investmentAccountIDs(const Workspace& books) {
    std::unordered_set<Uuid> ids;
    for (const Holding& holding : books.holdings) ids.insert(holding.accountID);
    return ids;
}

void checkNotInvestmentAccounts(const Workspace& books, const JournalEntry& entry) {
    if (books.holdings.empty() || entry.status != EntryStatus::posted) return;
    if (investmentEntryIDs(books).contains(entry.id)) return;
    const std::unordered_set<Uuid> managed = investmentAccountIDs(books);
    for (const JournalLine& line : entry.lines) {
        if (!managed.contains(line.accountID)) continue;
        for (const Account& account : books.accounts) {
            if (account.id == line.accountID) {
                throw InvestmentError::managedAccount(account.code + " \u00B7 " + account.name);
            }
        }
        return;
    }
}

} // namespace kelvo
