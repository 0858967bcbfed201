#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/analytics/AnalyticsBooks.h"
#include "core/records/Goal.h"

namespace kelvo {

/// The metric's value as of `today`; a figure that cannot be formed is 0.
[[nodiscard]] Decimal goalValue(const AnalyticsBooks& books, const GoalMetric& metric, LocalDate today);
/// The metric as of `on`: recurring revenue as it runs on `on` with `today` as the current day,
/// any other metric as `goalValue` with `on` as the day.
[[nodiscard]] Decimal goalValue(const AnalyticsBooks& books, const GoalMetric& metric, LocalDate on, LocalDate today);
/// The overdue share of the open invoices' receivables, to 4 places; 0 when nothing is open.
[[nodiscard]] Decimal overdueShare(const AnalyticsBooks& books, LocalDate today);
/// The metric at the end of each month (at today for today's month and later ones).
[[nodiscard]] std::vector<Decimal> history(const AnalyticsBooks& books, const GoalMetric& metric,
                                           std::span<const LocalDate> months, LocalDate today);
/// The day a target reaches its target at the straight pace kept since its start; none for a
/// guardrail, without movement towards the target, or ten years or more away.
[[nodiscard]] std::optional<LocalDate> projectedDate(const AnalyticsBooks& books, const Goal& goal, LocalDate today);

} // namespace kelvo
