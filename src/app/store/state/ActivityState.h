#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"

namespace kelvo {

/// What the activity log remembers, and what other screens hand it.
struct ActivityState {
    static constexpr std::string_view area = "activity";

    /// The activity log's tab.
    std::optional<std::string> activityTab;
    /// The change set the activity log selects; taken by it, which then also shows changes by
    /// everybody.
    std::optional<Uuid> activityFocusID;

    friend bool operator==(const ActivityState&, const ActivityState&) = default;
};

} // namespace kelvo
