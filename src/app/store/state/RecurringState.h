#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"

namespace kelvo {

/// What the recurring screen remembers, and what other screens hand it.
struct RecurringState {
    static constexpr std::string_view area = "recurring";

    /// The recurring item to select when the screen opens.
    std::optional<Uuid> focusRecurringID;
    /// The screen's kind filter.
    std::optional<std::string> recurringKindFilter;

    friend bool operator==(const RecurringState&, const RecurringState&) = default;
};

} // namespace kelvo
