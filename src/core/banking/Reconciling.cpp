#include "core/banking/Reconciling.h"
#include "core/ledger/Ledger.h"

#include <algorithm>

namespace kelvo {

namespace {

/// At most this many unticked items are searched for pairs (3,160 sums).
constexpr std::size_t maxItemsForPairs = 80;
/// At most this many suggestions are returned.
constexpr std::size_t maxSuggestions = 3;

bool isOf(const Reconciliation& r, const Uuid& accountID, const CurrencyCode& currency) {
    return r.accountID == accountID && r.currency == currency;
}

} // namespace

std::optional<Reconciliation> lastFinishedReconciliation(const Workspace& books, const Uuid& accountID,
                                                         const CurrencyCode& currency) {
    const Reconciliation* latest = nullptr;
    for (const Reconciliation& r : books.reconciliations) {
        if (!r.completedOn || !isOf(r, accountID, currency)) continue;
        if (!latest || r.statementDate > latest->statementDate) latest = &r;
    }
    if (!latest) return std::nullopt;
    return *latest;
}

std::optional<Reconciliation> openReconciliation(const Workspace& books, const Uuid& accountID,
                                                 const CurrencyCode& currency) {
    for (const Reconciliation& r : books.reconciliations) {
        if (!r.completedOn && isOf(r, accountID, currency)) return r;
    }
    return std::nullopt;
}

Decimal reconciliationStart(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency) {
    if (const auto last = lastFinishedReconciliation(books, accountID, currency)) return last->statementBalance;
    const auto cutoff = openingCutoff(books);
    if (!cutoff) return Decimal();
    const Ledger ledger = ledgerOf(books);
    const Account* account = ledger.account(accountID);
    if (!account) return Decimal();
    return ledger.nativeBalance(*account, currency, *cutoff).amount;
}

std::vector<std::vector<ReconciliationStatus::Item>> reconciliationMatches(const ReconciliationStatus& status) {
    using Item = ReconciliationStatus::Item;
    std::vector<std::vector<Item>> result;
    const Decimal difference = status.difference();
    if (difference.isZero()) return result;
    std::vector<const Item*> unticked;
    for (const Item& item : status.items) {
        if (!item.isCleared) unticked.push_back(&item);
    }
    for (const Item* item : unticked) {
        if (item->amount == difference) result.push_back({*item});
        if (result.size() > maxSuggestions) break; // 4 found: only the first 3 are kept
    }
    if (result.empty() && unticked.size() <= maxItemsForPairs) {
        for (std::size_t i = 0; i < unticked.size() && result.size() <= maxSuggestions; ++i) {
            for (std::size_t j = i + 1; j < unticked.size() && result.size() <= maxSuggestions; ++j) {
                if (unticked[i]->amount + unticked[j]->amount == difference) result.push_back({*unticked[i], *unticked[j]});
            }
        }
    }
    if (result.size() > maxSuggestions) result.resize(maxSuggestions);
    return result;
}

void reopenLastReconciliation(Workspace& books, const Uuid& accountID, const CurrencyCode& currency) {
    if (openReconciliation(books, accountID, currency)) {
        throw ReconciliationError::make(ReconciliationError::Case::alreadyOpen);
    }
    const auto last = lastFinishedReconciliation(books, accountID, currency);
    if (!last) throw ReconciliationError::make(ReconciliationError::Case::nothingToUndo);
    for (std::size_t i = 0; i < books.reconciliations.size(); ++i) {
        if (books.reconciliations[i].id != last->id) continue;
        Reconciliation reopened = books.reconciliations[i];
        reopened.completedOn.reset();
        books.reconciliations.replace(i, std::move(reopened));
        return;
    }
}

void discardReconciliation(Workspace& books, const Uuid& reconciliationID) {
    books.reconciliations.eraseIf(
        [&](const Reconciliation& r) { return r.id == reconciliationID && !r.completedOn; });
}

void tick(Workspace& books, const JournalEntry& entry, const Uuid& reconciliationID) {
    for (std::size_t i = 0; i < books.reconciliations.size(); ++i) {
        const Reconciliation& stored = books.reconciliations[i];
        if (stored.id != reconciliationID || stored.completedOn) continue;
        if (entry.date > stored.statementDate) return;
        Reconciliation ticked = stored;
        for (const JournalLine& line : entry.lines) {
            if (line.accountID == ticked.accountID && line.currency == ticked.currency) ticked.clearedLineIDs.insert(line.id);
        }
        if (ticked.clearedLineIDs != stored.clearedLineIDs) books.reconciliations.replace(i, std::move(ticked));
        return;
    }
}

} // namespace kelvo
