#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"

namespace kelvo {

/// What the recurring screen remembers, and what other screens hand it. Named apart from the
/// core's `RecurringState` (an item's state on a day): one name, one type in the program.
struct RecurringScreenState {
    static constexpr std::string_view area = "recurring";

    /// The recurring item to select when the screen opens.
    std::optional<Uuid> focusRecurringID;
    /// The screen's kind filter.
    std::optional<std::string> recurringKindFilter;

    friend bool operator==(const RecurringScreenState&, const RecurringScreenState&) = default;
};

} // namespace kelvo
