/*
 * Compares colour texts with the palette and finds the name to call a colour by. The first two
 * functions work on the text alone, one built on the other, while naming parses the text into
 * channels and measures it against one shared table of swatches. That table holds two entries
 * beyond the palette, so white has a name of its own yet still counts as custom.
 */
#include "app/views/kit/model/BrandColors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "app/views/kit/model/BrandPalette.h"
#include "core/base/TextKey.h"

namespace kelvo::BrandColors {
namespace {

// The swatches' own names: the brand palette's, in its order, then the tile backgrounds' white
// and near black.
constexpr std::array<std::pair<std::string_view, const char*>, 11> names{{
    {brandPalette[0], textKey("Red")},
    {brandPalette[1], textKey("Orange")},
    {brandPalette[2], textKey("Green")},
    {brandPalette[3], textKey("Teal")},
    {brandPalette[4], textKey("Light blue")},
    {brandPalette[5], textKey("Indigo")},
    {brandPalette[6], textKey("Purple")},
    {brandPalette[7], textKey("Pink")},
    {brandPalette[8], textKey("Graphite")},
    {"#FFFFFF", textKey("White")},
    {"#1A1A1E", textKey("Black")},
}};

// "#RRGGBB" as its red, green and blue; nothing for any other text.
std::optional<std::array<int, 3>> channels(std::string_view hex) {
    if (hex.size() != 7 || hex.front() != '#') return std::nullopt;
    std::array<int, 3> rgb{};
    for (std::size_t i = 0; i < 6; ++i) {
        const char c = hex[1 + i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        rgb[i / 2] = rgb[i / 2] * 16 + digit;
    }
    return rgb;
}

} // namespace

bool same(const std::optional<std::string>& hex, std::string_view colour) {
    // The lengths must match first, because std::equal reads as many characters of `colour` as
    // `hex` has.
    if (!hex || hex->size() != colour.size()) return false;
    return std::equal(hex->begin(), hex->end(), colour.begin(), [](char a, char b) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return upper(a) == upper(b);
    });
}

bool isCustom(const std::optional<std::string>& hex) {
    if (!hex) return false;
    return std::none_of(brandPalette.begin(), brandPalette.end(), [&](std::string_view colour) { return same(hex, colour); });
}

std::string_view nameKey(std::string_view hex) {
    const std::optional<std::array<int, 3>> colour = channels(hex);
    if (!colour) return textKey("Colour");
    std::string_view nearest;
    long closest = std::numeric_limits<long>::max();
    for (const auto& [swatch, name] : names) {
        // Read without a check, so each entry of `names` must be a full "#RRGGBB".
        const std::array<int, 3> other = *channels(swatch);
        long distance = 0;
        for (std::size_t i = 0; i < 3; ++i) distance += long((*colour)[i] - other[i]) * ((*colour)[i] - other[i]);
        // Strictly less, so on a tie the earlier swatch keeps the name. "#2BB3B0" is at squared
        // distance 1 from "#2BB3B1" and is called "Teal".
        if (distance < closest) {
            closest = distance;
            nearest = name;
        }
    }
    return nearest;
}

} // namespace kelvo::BrandColors
