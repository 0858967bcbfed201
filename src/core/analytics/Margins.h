#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {

/// An expense account whose code begins with "5".
[[nodiscard]] bool isCostOfRevenue(const Account& account);
/// Business income of the month containing `month` (credit positive, investment results left out).
[[nodiscard]] Decimal monthRevenue(const AnalyticsBooks& books, LocalDate month);
/// Net debit of the cost-of-revenue accounts over the month containing `month`.
[[nodiscard]] Decimal costOfRevenue(const AnalyticsBooks& books, LocalDate month);
/// (revenue − cost of revenue) ÷ revenue of the month, to 4 places; none without positive revenue.
[[nodiscard]] std::optional<Decimal> grossMargin(const AnalyticsBooks& books, LocalDate month);
/// The account's net debit in each given month, in the order given.
[[nodiscard]] std::vector<Decimal> spending(const AnalyticsBooks& books, const Uuid& accountID,
                                            std::span<const LocalDate> months);
/// Whole days from issue to last payment, averaged over the paid invoices last paid on or after
/// today less six months; none when there is none.
[[nodiscard]] std::optional<Decimal> averageDaysToPay(const AnalyticsBooks& books, LocalDate today);

} // namespace kelvo
