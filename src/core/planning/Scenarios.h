#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/planning/CashForecast.h"
#include "core/records/Scenario.h"

namespace kelvo {

/// Five figures of a run of forecast months, to compare scenarios side by side.
struct ScenarioOutcome {
    Decimal endingCash;
    Decimal lowestCash;
    std::optional<LocalDate> lowestMonth; ///< only when below the starting cash
    std::int64_t monthsLosingCash = 0;
    Decimal totalNet;
    bool operator==(const ScenarioOutcome&) const = default;
};

/// The forecast with the scenario's switched-on changes applied in order and the month-end cash
/// recomputed from `startingCash`. The forecast itself is not changed.
[[nodiscard]] std::vector<ForecastMonth> applyScenario(const Scenario& scenario, std::span<const ForecastMonth> months,
                                                       const Decimal& startingCash);
/// The outcome of a run of months from `startingCash`.
[[nodiscard]] ScenarioOutcome outcome(std::span<const ForecastMonth> months, const Decimal& startingCash);

} // namespace kelvo
