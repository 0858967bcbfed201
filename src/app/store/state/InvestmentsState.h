#pragma once

#include <optional>
#include <string_view>

#include "core/base/Uuid.h"

namespace kelvo {

/// What the investments screen shows. The store clears it whenever another screen is shown.
struct InvestmentsState {
    static constexpr std::string_view area = "investments";

    /// The investment account the investments screen shows.
    std::optional<Uuid> investmentsAccountID;

    friend bool operator==(const InvestmentsState&, const InvestmentsState&) = default;
};

} // namespace kelvo
