#include "app/views/reconciliation/model/ReconciliationEmpty.h"

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "core/ledger/AccountLines.h"

namespace kelvo::ReconciliationEmpty {

namespace {

bool looksLikeMoney(const std::string& text) {
    const QString lower = QString::fromStdString(text).toLower();
    return lower.contains(QStringLiteral("cash")) || lower.contains(QStringLiteral("bank"));
}

std::size_t liveEntries(const Workspace& books, const Uuid& accountID) {
    std::size_t count = 0;
    const JournalEntry* last = nullptr;
    for (const AccountLines::Line& held : AccountLines::of(books.entries)->lines(accountID)) {
        // An entry's lines on the account stand together: count the entry once.
        if (held.entry.get() == last) continue;
        last = held.entry.get();
        if (last->status != EntryStatus::void_) ++count;
    }
    return count;
}

} // namespace

std::vector<Candidate> candidates(const Workspace& books) {
    std::vector<const Account*> kept;
    for (const Account& account : books.accounts) {
        if (account.isBank || account.isArchived || account.type != AccountType::asset) continue;
        if (looksLikeMoney(account.group.value_or(std::string())) || looksLikeMoney(account.name)) kept.push_back(&account);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Account* a, const Account* b) { return a->code < b->code; });
    std::vector<Candidate> made;
    for (const Account* account : kept) {
        const std::size_t count = liveEntries(books, account->id);
        const QString entries = count == 0   ? kelvo::tr("no entries")
                                : count == 1 ? kelvo::tr("1 entry")
                                             : kelvo::tr("%ld entries", static_cast<long>(count));
        made.push_back({*account, QString::fromStdString(account->displayName()),
                        ReconciliationText::dotted({kelvo::tr("Asset"),
                                                    QString::fromStdString(account->group.value_or(std::string())),
                                                    entries})});
    }
    return made;
}

double filled(double value) {
    if (!(value > 0)) return 0;
    return std::min(value, 1.0);
}

} // namespace kelvo::ReconciliationEmpty
