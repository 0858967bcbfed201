#pragma once

#include <array>
#include <string_view>

namespace kelvo {

/// The nine colours offered for a brand, an accent and an icon tile, in the order shown: the
/// brand colour picker, the icon picker and the logo field all offer these. Colour texts are
/// compared with them ignoring case when deciding whether a colour is one of them
/// (`BrandColors`).
inline constexpr std::array<std::string_view, 9> brandPalette{"#E8684A", "#E5A33A", "#3DBE8B", "#2BB3B1", "#7CC4FA",
                                                              "#6D7CF0", "#A08CF7", "#E86FA5", "#6B6B75"};

/// The twenty symbols offered for an icon tile, in two rows of ten. The names are stored in
/// the books as they stand.
inline constexpr std::array<std::string_view, 20> brandSymbols{
    "building.2", "storefront", "cup.and.saucer", "briefcase", "paintpalette",
    "chevron.left.forwardslash.chevron.right", "camera", "leaf", "paperplane", "heart",
    "star", "bolt", "globe", "bag", "scissors",
    "wrench.adjustable", "box.truck", "stethoscope", "graduationcap", "music.note"};

} // namespace kelvo
