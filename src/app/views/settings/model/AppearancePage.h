#pragma once

#include <cstdint>
#include <vector>

#include "app/views/kit/model/AppearanceSetting.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

// What the appearance settings show: the three theme cards, the ten accent swatches and the
// colours of the small window drawn on each card. Plain values; texts are English keys.
namespace AppearancePage {

/// One theme card.
struct Theme {
    AppearanceSetting setting = AppearanceSetting::system;
    const char* label = "";
};
/// The computer's appearance, dark and light, in that order.
[[nodiscard]] std::vector<Theme> themes();

/// The accents in their order, each with its English name.
struct Swatch {
    AccentColor accent = AccentColor::blue;
    const char* label = "";
};
[[nodiscard]] std::vector<Swatch> swatches();

/// The colours of the drawn window (0xRRGGBB), dark or light whatever the window shows.
struct MiniColours {
    std::uint32_t border, sidebar, entry, selectedEntry, main, title, card, cardBorder;
};
[[nodiscard]] MiniColours miniColours(bool dark) noexcept;

} // namespace AppearancePage

} // namespace kelvo
