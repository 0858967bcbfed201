#pragma once

#include <vector>

#include "core/analytics/AnalyticsBooks.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

/// One recurring income item counted in the recurring revenue, with its monthly amount.
struct RecurringRevenueRow {
    const RecurringItem* item = nullptr; ///< points into the books
    Decimal monthly;
};

/// Whether `item` counts as recurring revenue at `asOf`: it credits an income account, runs on
/// `asOf`, and, when paused, `asOf` lies before today's month.
[[nodiscard]] bool countsAsRecurringRevenue(const AnalyticsBooks& books, const RecurringItem& item, LocalDate asOf,
                                            LocalDate today);
/// The counted items with their monthly amounts, largest first (stable).
[[nodiscard]] std::vector<RecurringRevenueRow> recurringRevenueByItem(const AnalyticsBooks& books, LocalDate asOf,
                                                                      LocalDate today);
/// The sum of `recurringRevenueByItem`'s monthly amounts.
[[nodiscard]] Decimal monthlyRecurringRevenue(const AnalyticsBooks& books, LocalDate asOf, LocalDate today);

} // namespace kelvo
