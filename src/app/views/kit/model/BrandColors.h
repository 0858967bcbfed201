#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Which swatch of the brand palette (`brandPalette`) a colour rings, and whether it is a custom
/// colour. Colours are "#RRGGBB" texts; every comparison ignores letter case, so a colour
/// stored in lower case still rings its palette swatch.
namespace kelvo::BrandColors {

/// Whether `hex` is present and names `colour`, ignoring letter case.
[[nodiscard]] bool same(const std::optional<std::string>& hex, std::string_view colour);
/// Whether `hex` is present and no palette colour: the custom swatch is marked then.
[[nodiscard]] bool isCustom(const std::optional<std::string>& hex);
/// The English text key of the colour name a swatch of `hex` is called by, for a screen reader:
/// a palette colour's own ("Teal"), white's and the dark tile's; any other colour (a logo's, a
/// recent one) the name of the nearest of them. A text that is no colour is "Colour".
[[nodiscard]] std::string_view nameKey(std::string_view hex);

} // namespace kelvo::BrandColors
