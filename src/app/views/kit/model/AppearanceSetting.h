#pragma once

#include <array>
#include <cstdint>

#include "core/base/EnumCases.h"

namespace kelvo {

/// The user's appearance setting: follow the desktop, or always light or dark.
enum class AppearanceSetting : std::uint8_t { system, light, dark };

constexpr auto enumCases(AppearanceSetting) {
    return std::to_array<EnumCase<AppearanceSetting>>({{AppearanceSetting::system, "system"},
                                                       {AppearanceSetting::light, "light"},
                                                       {AppearanceSetting::dark, "dark"}});
}

} // namespace kelvo
