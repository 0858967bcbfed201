#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

// The three reading tools on how the business is doing and where it is heading. Each builds
// the analytics view of the books once per call and reads the same engines as the home,
// planner and goals screens; none changes the books.

/// "get_business_metrics": cash, net worth, recurring revenue, burn and runway, revenue and
/// profit figures with their growth, and the last six months. Never refuses.
[[nodiscard]] ToolOutcome businessMetrics(const ToolCall& call);

/// "get_forecast": the cash forecast of 1 to 24 months (6 unless "months" says otherwise),
/// with the saved scenario named by "scenario" applied and compared with the baseline.
/// Refuses a scenario name that matches no saved scenario.
[[nodiscard]] ToolOutcome cashForecast(const ToolCall& call);

/// "get_goals_and_budgets": the goals that are not archived with their status today, and
/// this month's budgets against what was spent. Never refuses.
[[nodiscard]] ToolOutcome goalsAndBudgets(const ToolCall& call);

} // namespace kelvo
