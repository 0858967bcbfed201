#include "core/banking/ReconciliationStatus.h"

#include <algorithm>

namespace kelvo {

Decimal ReconciliationStatus::clearedDeposits() const {
    Decimal sum;
    for (const Item& item : items) {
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
    return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [](const Item& i) { return i.isCleared; }));
}

} // namespace kelvo
