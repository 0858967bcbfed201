#include "core/books/InvestmentGuard.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "core/books/TradeIndex.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentRevaluation.h"

namespace kelvo {
namespace {

// The accounts the holdings book to, attached to one state of the holdings list.
struct ManagedAccounts {
    std::unordered_set<Uuid> ids;
};

// The entries revaluations made, attached to one state of the revaluations list.
struct RevaluationEntries {
    std::unordered_set<Uuid> ids;
};

// Whether a trade or revaluation names `entryID`: the trades through their index, the
// revaluations (a few a year) indexed once per state of their list.
bool ownedByInvestments(const Workspace& books, const Uuid& entryID) {
    if (TradeIndex::namesEntry(books.trades, entryID)) return true;
    if (books.revaluations.empty()) return false;
    const auto made = books.revaluations.attachment<RevaluationEntries>([](const RecordList<InvestmentRevaluation>& list) {
        auto entries = std::make_shared<RevaluationEntries>();
        for (const InvestmentRevaluation& revaluation : list) {
            if (revaluation.entryID) entries->ids.insert(*revaluation.entryID);
        }
        return entries;
    });
    return made->ids.contains(entryID);
}

} // namespace

void checkNotInvestmentAccounts(const Workspace& books, const JournalEntry& entry) {
    if (books.holdings.empty() || entry.status != EntryStatus::posted) return;
    const auto managed = books.holdings.attachment<ManagedAccounts>([](const RecordList<Holding>& holdings) {
        auto accounts = std::make_shared<ManagedAccounts>();
        for (const Holding& holding : holdings) accounts->ids.insert(holding.accountID);
        return accounts;
    });
    const auto line = std::find_if(entry.lines.begin(), entry.lines.end(),
                                   [&](const JournalLine& l) { return managed->ids.contains(l.accountID); });
    if (line == entry.lines.end()) return;
    if (ownedByInvestments(books, entry.id)) return;
    for (const Account& account : books.accounts) {
        if (account.id == line->accountID) {
            throw InvestmentError::managedAccount(account.code + " \u00B7 " + account.name);
        }
    }
}

} // namespace kelvo
