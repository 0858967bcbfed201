#include "core/books/InvestmentGuard.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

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

    RecordList<InvestmentTrade> trades;
    RecordList<InvestmentRevaluation> revaluations;
    bool ownersKnown = false;
    int questions = 0;
    std::unordered_set<Uuid> ownedEntries;

    const std::unordered_set<Uuid>& accounts(const RecordList<Holding>& list) {
        if (!accountsKnown || !holdings.sharesStorageWith(list)) {
            holdings = list;
            managedAccounts.clear();
            for (const Holding& holding : list) managedAccounts.insert(holding.accountID);
            accountsKnown = true;
        }
        return managedAccounts;
    }

    // Whether a trade or revaluation names `entryID`. The first question about a state of the
    // lists scans them, newest first (the entry of a trade just recorded is found at once); a
    // second question about the same state indexes them, so a run of re-posts costs O(1) each.
    bool owns(const RecordList<InvestmentTrade>& tradeList, const RecordList<InvestmentRevaluation>& revaluationList,
              const Uuid& entryID) {
        if (!trades.sharesStorageWith(tradeList) || !revaluations.sharesStorageWith(revaluationList)) {
            trades = tradeList;
            revaluations = revaluationList;
            ownersKnown = false;
            questions = 0;
            ownedEntries.clear();
        }
        if (!ownersKnown && ++questions > 1) {
            ownedEntries.reserve(tradeList.size() + revaluationList.size());
            for (const InvestmentTrade& trade : tradeList) {
                if (trade.entryID) ownedEntries.insert(*trade.entryID);
            }
            for (const InvestmentRevaluation& revaluation : revaluationList) {
                if (revaluation.entryID) ownedEntries.insert(*revaluation.entryID);
            }
            ownersKnown = true;
        }
        if (ownersKnown) return ownedEntries.contains(entryID);
        const auto names = [&](const auto& record) { return record.entryID == entryID; };
        return std::any_of(std::make_reverse_iterator(tradeList.end()), std::make_reverse_iterator(tradeList.begin()),
                           names) ||
               std::any_of(revaluationList.begin(), revaluationList.end(), names);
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
