/*
 * Derives the totals of a reconciliation from its items, decides whether it may be finished, and
 * converts between a difference and the transaction that would close it. Nothing is cached, so
 * each call reflects the current ticks.
 */
#include "core/banking/ReconciliationStatus.h"

#include <algorithm>

namespace kelvo {

Decimal ReconciliationStatus::clearedDeposits() const {
    Decimal sum;
    for (const Item& item : items) {
        // A ticked item of amount 0 enters neither sum, yet `tickedCount` counts it.
        if (item.isCleared && item.amount > Decimal(0)) sum += item.amount;
    }
    return sum;
}

Decimal ReconciliationStatus::clearedWithdrawals() const {
    Decimal sum;
    for (const Item& item : items) {
        if (item.isCleared && item.amount < Decimal(0)) sum -= item.amount;
    }
    return sum;
}

std::size_t ReconciliationStatus::tickedCount() const {
    return static_cast<std::size_t>(
        std::count_if(items.begin(), items.end(), [](const Item& i) { return i.isCleared; }));
}

std::optional<ReconciliationStatus::FinishBlock> ReconciliationStatus::finishBlock(bool confirmedNoTransactions) const {
    const Decimal left = difference();
    if (!left.isZero()) return FinishBlock{FinishBlock::Reason::difference, left};
    if (tickedCount() > 0 || confirmedNoTransactions) return std::nullopt;
    return FinishBlock{FinishBlock::Reason::nothingTicked, Decimal()};
}

TransactionKind ReconciliationStatus::missingKind(const Decimal& difference, bool isCard) {
    // A difference of 25 means money in on a bank account but money out on a card.
    return (difference.signum() > 0) != isCard ? TransactionKind::moneyIn : TransactionKind::moneyOut;
}

Decimal ReconciliationStatus::signedAmount(const Decimal& amount, TransactionKind kind, bool isCard) {
    // For that card, 25 as money out stays 25; on a bank account it becomes -25.
    return (kind == TransactionKind::moneyIn) != isCard ? amount : -amount;
}

} // namespace kelvo
