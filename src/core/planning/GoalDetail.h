#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/planning/GoalStatus.h"

namespace kelvo {

/// One goal in depth: its monthly chart, trend, needed pace, projected date and position
/// against its required path.
struct GoalDetail {
    struct Point {
        LocalDate month; ///< first day
        Decimal value;
        bool isProjected = false;
        std::optional<Decimal> required; ///< the straight path's value at the month's end
        bool operator==(const Point&) const = default;
    };
    GoalStatus status;
    std::vector<Point> points;
    std::optional<std::int64_t> todayIndex;
    Decimal rate;
    std::optional<Decimal> average;
    std::optional<Decimal> needed;
    std::optional<LocalDate> projected;
    std::optional<Decimal> ahead;
    std::optional<LocalDate> since;
};

[[nodiscard]] GoalDetail goalDetail(const AnalyticsBooks& books, const Goal& goal, LocalDate today);
/// The least-squares slope of values at equal steps; 0 for fewer than two.
[[nodiscard]] Decimal slope(std::span<const Decimal> values);

} // namespace kelvo
