#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/views/kit/model/AppearanceSetting.h"
#include "core/base/EnumCases.h"

namespace kelvo {

/// Dark or light: the look every colour is resolved against.
enum class Appearance : std::uint8_t { light, dark };

/// The user's accent colour, one of ten; blue by default.
enum class AccentColor : std::uint8_t { graphite, brown, orange, yellow, lime, green, cyan, blue, purple, pink };

constexpr auto enumCases(AccentColor) {
    return std::to_array<EnumCase<AccentColor>>({{AccentColor::graphite, "graphite"},
                                                 {AccentColor::brown, "brown"},
                                                 {AccentColor::orange, "orange"},
                                                 {AccentColor::yellow, "yellow"},
                                                 {AccentColor::lime, "lime"},
                                                 {AccentColor::green, "green"},
                                                 {AccentColor::cyan, "cyan"},
                                                 {AccentColor::blue, "blue"},
                                                 {AccentColor::purple, "purple"},
                                                 {AccentColor::pink, "pink"}});
}

/// A colour value per appearance, 0xRRGGBB.
struct ColorPair {
    std::uint32_t dark;
    std::uint32_t light;
    friend bool operator==(const ColorPair&, const ColorPair&) = default;
};

/// The three pairs of an accent: the fill, the mark (marks, text, thin strokes) and the colour
/// of text drawn on the fill.
struct AccentValues {
    ColorPair fill;
    ColorPair mark;
    ColorPair on;
};

/// The pairs of `accent`.
[[nodiscard]] AccentValues accentValues(AccentColor accent) noexcept;

/// The accent stored under "accent": "teal" reads as cyan; nothing, an empty or an unknown
/// text reads as blue.
[[nodiscard]] AccentColor accentFromStored(std::optional<std::string_view> stored) noexcept;

/// Every named colour of the palette. Screens and controls paint with roles, never with a
/// colour value they keep.
enum class ColorRole : std::uint8_t {
    bgApp,
    bgSidebar,
    bgSurface,
    bgElevated,
    bgHover,
    bgActive,
    border,
    borderSubtle,
    borderStrong,
    textPrimary,
    textSecondary,
    textTertiary,
    textDisabled,
    accent,
    accentMark,
    onMark,
    accentText,
    reportBand,
    reportBandStrong,
    accentSubtle,
    onAccent,
    chartLine,
    systemBlue,
    positive,
    positiveSubtle,
    negative,
    negativeSubtle,
    warning,
    warningSubtle,
    info,
    chartIn,
    chartOut,
    chartCategory1,
    chartCategory2,
    chartCategory3,
    chartCategory4,
    chartCategory5,
    chartCategory6,
    aging1,
    aging2,
    aging3,
    aging4,
    aging5,
    /// Plain white in both appearances (switch knobs, text on destructive buttons).
    white,
};

/// A resolved colour: 0xRRGGBB and an opacity from 0 to 1.
struct Rgba {
    std::uint32_t rgb;
    double alpha;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// The role's colour in `appearance` with `accent` as the accent.
[[nodiscard]] Rgba resolveColor(ColorRole role, Appearance appearance, AccentColor accent) noexcept;

/// The appearance to draw in. A fixed setting wins; "system" follows the settings portal's
/// `color-scheme` answer (1 dark, 2 light), else, with no answer or "no preference" (0), the
/// platform palette's lightness when known, else light.
[[nodiscard]] Appearance resolveAppearance(AppearanceSetting setting, std::optional<std::uint32_t> portalColorScheme,
                                           std::optional<bool> paletteIsDark) noexcept;

/// The shadow under floating cards and under document pages.
enum class FloatingShadow : std::uint8_t { card, paper };

/// Opacity of the black shadow colour of `kind` in `appearance`.
[[nodiscard]] double shadowOpacity(FloatingShadow kind, Appearance appearance) noexcept;

} // namespace kelvo
