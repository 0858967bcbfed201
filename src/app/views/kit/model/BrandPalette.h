#pragma once

#include <array>
#include <string_view>

namespace kelvo {

/// The nine colours offered for a brand, an accent and an icon tile, in the order shown.
/// Colour texts are compared with these ignoring case when deciding whether a colour is one
/// of them.
inline constexpr std::array<std::string_view, 9> brandPalette{"#E8684A", "#E5A33A", "#3DBE8B", "#2BB3B1", "#7CC4FA",
                                                              "#6D7CF0", "#A08CF7", "#E86FA5", "#6B6B75"};

} // namespace kelvo
