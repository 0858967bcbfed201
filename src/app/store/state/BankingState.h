#pragma once

#include <optional>
#include <string_view>

#include "core/base/Uuid.h"

namespace kelvo {

/// What the Banking page shows while it is on screen: the money account whose panel is open
/// and whether the foreign-currency activity lists all its rows. It starts afresh each time the
/// screen is entered (the page clears it when the user leaves), so only whoever opens the page
/// (the snapshot renderer) sets it beforehand.
struct BankingState {
    static constexpr std::string_view area = "banking";

    /// The selected money account; kept when the account leaves the list (archived), which
    /// then shows no panel.
    std::optional<Uuid> selectedID;
    bool showsAllForeign = false;

    friend bool operator==(const BankingState&, const BankingState&) = default;
};

} // namespace kelvo
