#pragma once

#include <optional>

#include "core/records/BusinessProfile.h"

namespace kelvo {

/// What the app icon card offers for a profile: whether the logo is square (and so the icon
/// unless a square is cut from it), which of "Square of the logo" and "Icon & colour" is in
/// force, and which controls can be used.
struct AppIconMode {
    bool hasLogo = false;
    bool squareLogo = false;
    /// True: the icon comes from the logo; false: from a symbol and colour.
    bool fromLogo = false;
    bool choiceEnabled = true;
    bool canChooseSquare = false;
    bool offersWholeLogo = false;
    friend bool operator==(const AppIconMode&, const AppIconMode&) = default;

    /// The mode of `profile` after the user's last choice `useLogo` (none: not chosen yet).
    [[nodiscard]] static AppIconMode of(const BusinessProfile& profile, std::optional<bool> useLogo);
};

} // namespace kelvo
