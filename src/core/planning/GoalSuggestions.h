#pragma once

#include <vector>

#include "core/analytics/AnalyticsBooks.h"
#include "core/records/Goal.h"

namespace kelvo {

/// The next round number beyond `value`: the smallest multiple of half a power of ten above it
/// (`up`), or the largest one below it and never below 0.
[[nodiscard]] Decimal roundStep(const Decimal& value, bool up);
/// A follow-up target on a reached goal's metric: the next round number, a year's deadline.
[[nodiscard]] Goal nextTarget(const AnalyticsBooks& books, const Goal& goal, LocalDate today);
/// Up to three starter goals: a cash-cover guardrail, an overdue-share guardrail and a growth
/// target, each left out when an active goal follows its metric; the growth target also when
/// there is nothing to grow from (no recurring revenue, no cash).
[[nodiscard]] std::vector<Goal> goalSuggestions(const AnalyticsBooks& books, LocalDate today);

} // namespace kelvo
