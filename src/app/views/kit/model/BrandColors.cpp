#include "app/views/kit/model/BrandColors.h"

#include <algorithm>

namespace kelvo::BrandColors {

const std::vector<std::string>& palette() {
    static const std::vector<std::string> colours{"#E8684A", "#E5A33A", "#3DBE8B", "#2BB3B1", "#7CC4FA",
                                                  "#6D7CF0", "#A08CF7", "#E86FA5", "#6B6B75"};
    return colours;
}

bool same(const std::optional<std::string>& hex, std::string_view colour) {
    if (!hex || hex->size() != colour.size()) return false;
    return std::equal(hex->begin(), hex->end(), colour.begin(), [](char a, char b) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return upper(a) == upper(b);
    });
}

bool isCustom(const std::optional<std::string>& hex) {
    if (!hex) return false;
    return std::none_of(palette().begin(), palette().end(), [&](const std::string& colour) { return same(hex, colour); });
}

} // namespace kelvo::BrandColors
