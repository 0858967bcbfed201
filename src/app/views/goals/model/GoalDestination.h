#pragma once

#include <cstdint>
#include <optional>

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/ReportKind.h"

namespace kelvo {

/// Where a row of the goal panel leads: another screen, set up through the store's navigation
/// state. Running one never changes the books.
struct GoalDestination {
    enum class Kind : std::uint8_t {
        ledger,       ///< an account's general ledger over a date range
        report,       ///< a report over a date range
        investments,
        recurring,
        transactions, ///< this month's transactions, from Goals
        budgets,      ///< the planner's budgets
        scenarios,    ///< the planner's scenarios
        document,
        aging,
        overview,
    };
    Kind kind = Kind::overview;
    std::optional<Uuid> id; ///< the account or document
    ReportKind report = ReportKind::profitAndLoss;
    LocalDate from;
    LocalDate to;
    friend bool operator==(const GoalDestination&, const GoalDestination&) = default;
};

} // namespace kelvo
