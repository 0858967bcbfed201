#include "app/views/kit/model/BrandColors.h"

#include <algorithm>

#include "app/views/kit/model/BrandPalette.h"

namespace kelvo::BrandColors {

bool same(const std::optional<std::string>& hex, std::string_view colour) {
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

} // namespace kelvo::BrandColors
