#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// What the planner remembers between visits.
struct PlannerState {
    static constexpr std::string_view area = "planner";

    /// The planner's tab.
    std::optional<std::string> plannerTab;

    friend bool operator==(const PlannerState&, const PlannerState&) = default;
};

} // namespace kelvo
