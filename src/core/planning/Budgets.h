#pragma once

#include <vector>

#include "core/analytics/AnalyticsBooks.h"
#include "core/records/Budget.h"

namespace kelvo {

/// A budget measured over one month.
struct BudgetStatus {
    Budget budget;
    Account account;
    Decimal actual; ///< the account's net debit in the month

    [[nodiscard]] Decimal variance() const { return actual - budget.monthly; }
    /// `actual` ÷ the limit when the limit is above 0, else 0; not clamped.
    [[nodiscard]] Decimal usedFraction() const {
        return budget.monthly > Decimal() ? actual / budget.monthly : Decimal();
    }
    [[nodiscard]] bool isOver() const { return actual > budget.monthly; }
    bool operator==(const BudgetStatus&) const = default;
};

/// One status per budget whose account exists, in budget order, over the whole month of `month`.
[[nodiscard]] std::vector<BudgetStatus> budgetStatus(const AnalyticsBooks& books, LocalDate month);

} // namespace kelvo
