/*
 * Holds the fixed tables of the appearance settings: themes and accents paired with English keys,
 * and the palette of the small drawn window.
 */
#include "app/views/settings/model/AppearancePage.h"

#include "core/base/TextKey.h"

namespace kelvo::AppearancePage {

std::vector<Theme> themes() {
    return {{AppearanceSetting::system, textKey("Same as this computer")},
            {AppearanceSetting::dark, textKey("Dark")},
            {AppearanceSetting::light, textKey("Light")}};
}

std::vector<Swatch> swatches() {
    using A = AccentColor;
    return {{A::graphite, textKey("Graphite")}, {A::brown, textKey("Brown")}, {A::orange, textKey("Orange")},
            {A::yellow, textKey("Yellow")},     {A::lime, textKey("Lime")},   {A::green, textKey("Green")},
            {A::cyan, textKey("Cyan")},         {A::blue, textKey("Blue")},   {A::purple, textKey("Purple")},
            {A::pink, textKey("Pink")}};
}

MiniColours miniColours(bool dark) noexcept {
    // Values fill `MiniColours` by position, so both rows must keep the order of its fields:
    // border, sidebar, entry, selectedEntry, main, title, card, cardBorder.
    if (dark) return {0x2E2E36, 0x0F0F12, 0x24242B, 0x2E2E36, 0x0B0B0D, 0xEDEDEF, 0x141417, 0x232329};
    return {0xD4D4DA, 0xF4F4F6, 0xE6E6EB, 0xDCDCE2, 0xFBFBFC, 0x1A1A1E, 0xFFFFFF, 0xE4E4E8};
}

} // namespace kelvo::AppearancePage
