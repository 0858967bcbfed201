#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {

/// Revenue of a range from one customer, one recurring item without a customer, or one memo.
struct RevenueSource {
    std::string name;
    Decimal amount;
    bool isRecurring = false; ///< more than half of `amount` recurs
    std::int64_t count = 0;   ///< revenue rows (entries)
    std::optional<Uuid> contactID;
    std::optional<Uuid> recurringItemID;
    bool operator==(const RevenueSource&) const = default;
};

/// The sources of the range with a positive total, largest first (stable).
[[nodiscard]] std::vector<RevenueSource> revenueSources(const AnalyticsBooks& books, LocalDate from, LocalDate to);

} // namespace kelvo
