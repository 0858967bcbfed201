/*
 * Builds the list of accounts the user may mark as bank accounts, with display text for each, and
 * supplies the flag change that marking makes.
 */
#include "app/views/banking/model/BankingEmpty.h"

#include <QStringList>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/banking/BankAccounts.h"

namespace kelvo::BankingEmpty {

std::vector<Candidate> candidates(const BankingBooks& figures) {
    std::vector<Candidate> result;
    for (const Account* account : markableMoneyAccounts(figures.books())) {
        const int count = figures.liveEntryCount(account->id);
        QStringList parts{tr("Asset")};
        // An account without a group gets a two-part detail, such as "Asset" and "1 entry".
        if (account->group) parts.push_back(accountGroupText(*account->group));
        parts.push_back(trn("%ld entries", "1 entry", count));
        result.push_back({account->id, QString::fromStdString(account->displayName()), BidiText::joined(parts)});
    }
    return result;
}

Account markedAsBank(Account account) {
    account.isBank = true;
    return account;
}

} // namespace kelvo::BankingEmpty
