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
    /// The change set whose record the user opened from the log's panel, and the tab the log
    /// was on: the log comes back to them (Back from the record), and takes them as it does.
    std::optional<Uuid> openedFromID;
    std::string openedFromTab;

    friend bool operator==(const ActivityState&, const ActivityState&) = default;
};

} // namespace kelvo
