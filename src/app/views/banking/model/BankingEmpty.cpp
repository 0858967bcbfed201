#include "app/views/banking/model/BankingEmpty.h"

#include <algorithm>
#include <QStringList>

#include "app/l10n/Tr.h"

namespace kelvo::BankingEmpty {

namespace {

bool mentionsMoney(const std::string& text) {
    const QString lower = QString::fromStdString(text).toLower();
    return lower.contains(QStringLiteral("cash")) || lower.contains(QStringLiteral("bank"));
}

} // namespace

std::vector<Candidate> candidates(const BankingBooks& figures) {
    std::vector<const Account*> offered;
    for (const Account& account : figures.books().accounts) {
        if (account.isBank || account.isArchived || account.type != AccountType::asset) continue;
        if (mentionsMoney(account.group.value_or(std::string())) || mentionsMoney(account.name))
            offered.push_back(&account);
    }
    std::stable_sort(offered.begin(), offered.end(), [](const Account* a, const Account* b) { return a->code < b->code; });
    std::vector<Candidate> result;
    for (const Account* account : offered) {
        const int count = figures.liveEntryCount(account->id);
        QStringList parts{tr("Asset")};
        if (account->group) parts.push_back(QString::fromStdString(*account->group));
        parts.push_back(count == 1 ? tr("1 entry") : tr("%ld entries", count));
        result.push_back({account->id, QString::fromStdString(account->displayName()), parts.join(QStringLiteral(" · "))});
    }
    return result;
}

Account markedAsBank(Account account) {
    account.isBank = true;
    return account;
}

} // namespace kelvo::BankingEmpty
