#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {

/// One thing that moved net income between a month and the month before; a positive change
/// raised net income.
struct IncomeDriver {
    enum class Kind : std::uint8_t { recurringRevenue, oneOffRevenue, account };
    Kind kind = Kind::recurringRevenue;
    std::optional<Uuid> accountID; ///< set for `account`
    std::string name;
    Decimal change;
    Decimal now;
    Decimal before;
    std::optional<std::string> contactName;
    bool operator==(const IncomeDriver&) const = default;
};

/// The drivers of the month containing `month` against the whole month before, changes below
/// 0.005 in size left out, largest change first (stable).
[[nodiscard]] std::vector<IncomeDriver> incomeDrivers(const AnalyticsBooks& books, LocalDate month, LocalDate today);

} // namespace kelvo
