#include "core/books/InvestmentGuard.h"

#include <algorithm>
#include <unordered_set>

#include "core/books/TradeIndex.h"
#include "core/books/Workspace.h"

namespace kelvo {
namespace {

// The last lists the guard indexed on this thread. Holding them keeps their storage from
// changing unseen: a list changed since is copied first (copy on write), so it no longer shares
// storage with the memo and the index is built again.
struct GuardMemo {
    RecordList<Holding> holdings;
    bool accountsKnown = false;
    std::unordered_set<Uuid> managedAccounts;

    const std::unordered_set<Uuid>& accounts(const RecordList<Holding>& list) {
        if (!accountsKnown || !holdings.sharesStorageWith(list)) {
            holdings = list;
            managedAccounts.clear();
            for (const Holding& holding : list) managedAccounts.insert(holding.accountID);
            accountsKnown = true;
        }
        return managedAccounts;
    }

    RecordList<InvestmentRevaluation> revaluations;
    std::unordered_set<Uuid> revaluationEntries;

    // Whether a trade or revaluation names `entryID`: the trades through their index, the
    // revaluations (a few a year) indexed once per state of their list.
    bool owns(const RecordList<InvestmentTrade>& tradeList, const RecordList<InvestmentRevaluation>& revaluationList,
              const Uuid& entryID) {
        if (TradeIndex::namesEntry(tradeList, entryID)) return true;
        if (!revaluations.sharesStorageWith(revaluationList) || revaluationList.empty()) {
            revaluations = revaluationList;
            revaluationEntries.clear();
            for (const InvestmentRevaluation& revaluation : revaluationList) {
                if (revaluation.entryID) revaluationEntries.insert(*revaluation.entryID);
            }
        }
        return revaluationEntries.contains(entryID);
    }
};

GuardMemo& guardMemo() {
    thread_local GuardMemo memo;
    return memo;
}

} // namespace

void checkNotInvestmentAccounts(const Workspace& books, const JournalEntry& entry) {
    if (books.holdings.empty() || entry.status != EntryStatus::posted) return;
    GuardMemo& memo = guardMemo();
    const std::unordered_set<Uuid>& managed = memo.accounts(books.holdings);
    const auto line = std::find_if(entry.lines.begin(), entry.lines.end(),
                                   [&](const JournalLine& l) { return managed.contains(l.accountID); });
    if (line == entry.lines.end()) return;
    if (memo.owns(books.trades, books.revaluations, entry.id)) return;
    for (const Account& account : books.accounts) {
        if (account.id == line->accountID) {
            throw InvestmentError::managedAccount(account.code + " \u00B7 " + account.name);
        }
    }
}

} // namespace kelvo
