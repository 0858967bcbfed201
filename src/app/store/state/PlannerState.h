#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"

namespace kelvo {

/// What the planner remembers between visits.
struct PlannerState {
    static constexpr std::string_view area = "planner";

    /// The planner's tab.
    std::optional<std::string> plannerTab;
    /// The budget or scenario that tab opens on (a change to it opened from the activity log);
    /// taken with the tab.
    std::optional<Uuid> plannerRecordID;

    friend bool operator==(const PlannerState&, const PlannerState&) = default;
};

} // namespace kelvo
