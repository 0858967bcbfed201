#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the brand colour picker decides apart from drawing: its palette and which swatch a
/// colour rings. Colours are "#RRGGBB" texts; every comparison ignores letter case, so a colour
/// stored in lower case still rings its palette swatch.
namespace kelvo::BrandColors {

/// The nine palette colours, in the picker's order (the icon tile's colours).
[[nodiscard]] const std::vector<std::string>& palette();
/// Whether `hex` is present and names `colour`, ignoring letter case.
[[nodiscard]] bool same(const std::optional<std::string>& hex, std::string_view colour);
/// Whether `hex` is present and no palette colour: the custom swatch is marked then.
[[nodiscard]] bool isCustom(const std::optional<std::string>& hex);

} // namespace kelvo::BrandColors
