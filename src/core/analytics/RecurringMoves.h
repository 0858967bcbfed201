#pragma once

#include <vector>

#include "core/analytics/AnalyticsBooks.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

/// A recurring income item that started or stopped within a range.
struct RecurringMove {
    RecurringItem item;
    Decimal monthly; ///< the item's monthly amount
    LocalDate date;
    bool started = false;
    bool operator==(const RecurringMove&) const = default;
};

/// An expense account without a budget, with its average monthly spending of the last three
/// full months and a friendly limit above it.
struct SuggestedBudget {
    Account account;
    Decimal average;
    Decimal limit;
    bool operator==(const SuggestedBudget&) const = default;
};

/// Starts within the range and stops within the range up to today, newest first (stable).
[[nodiscard]] std::vector<RecurringMove> recurringMoves(const AnalyticsBooks& books, LocalDate from, LocalDate to,
                                                        LocalDate today);
/// One suggestion per unbudgeted, unarchived expense account, largest average first, then by code.
[[nodiscard]] std::vector<SuggestedBudget> suggestedBudgets(const AnalyticsBooks& books, LocalDate today);
/// A suggested limit rounded up to a step of 50 below 1,000, else 100, the step growing tenfold
/// with each tenfold of the amount from 100,000 on; 0 for an amount of 0 or less.
[[nodiscard]] Decimal roundedLimit(const Decimal& amount);

} // namespace kelvo
