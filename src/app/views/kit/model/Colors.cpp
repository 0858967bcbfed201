/*
 * Turns colour roles, accents and appearances into concrete RGB values and opacities, using
 * constant tables and no stored state. A stored accent text becomes an accent, and the appearance
 * setting becomes light or dark; both then go into the role lookup, which fetches the accent's
 * pairs first and picks one side of the chosen pair last. Each lookup has a fallback, so
 * unexpected input still yields a value.
 */
#include "app/views/kit/model/Colors.h"

namespace kelvo {

namespace {

// One row of the role table before the appearance is applied: `alpha` goes with the dark colour
// and `lightAlpha` with the light one.
struct Entry {
    ColorPair pair;
    double alpha;
    double lightAlpha;
};

// A negative `lightAlpha` means "same as `alpha`", so three arguments give one opacity for both
// appearances: 0.12 alone gives 0.12 twice, while 0.08, 0.05 gives 0.08 dark and 0.05 light. The
// dark colour comes first, as in `ColorPair`; swapped arguments would still compile.
constexpr Entry fixed(std::uint32_t dark, std::uint32_t light, double alpha = 1, double lightAlpha = -1) {
    return {{dark, light}, alpha, lightAlpha < 0 ? alpha : lightAlpha};
}

} // namespace

// Blue leaves the switch and shares the final return with any value outside the enumerators, so
// the default accent's pairs are written once.
AccentValues accentValues(AccentColor accent) noexcept {
    switch (accent) {
    case AccentColor::graphite: return {{0xE4E4E7, 0x18181B}, {0xE4E4E7, 0x18181B}, {0x0B0B0D, 0xFFFFFF}};
    case AccentColor::brown: return {{0xC49A6C, 0x7C4A2D}, {0xC49A6C, 0x7C4A2D}, {0x0B0B0D, 0xFFFFFF}};
    // Orange, yellow and lime are the accents whose light fill and light mark differ: the mark is
    // darker than the fill, and the text on the fill stays near black in light too.
    case AccentColor::orange: return {{0xFB923C, 0xEA580C}, {0xFB923C, 0xC2410C}, {0x0B0B0D, 0x09090B}};
    case AccentColor::yellow: return {{0xFDE047, 0xFACC15}, {0xFDE047, 0xA16207}, {0x0B0B0D, 0x09090B}};
    case AccentColor::lime: return {{0xBEF264, 0xA3E635}, {0xBEF264, 0x4D7C0F}, {0x0B0B0D, 0x09090B}};
    case AccentColor::green: return {{0x4ADE80, 0x15803D}, {0x4ADE80, 0x15803D}, {0x0B0B0D, 0xFFFFFF}};
    case AccentColor::cyan: return {{0x22D3EE, 0x0E7490}, {0x22D3EE, 0x0E7490}, {0x0B0B0D, 0xFFFFFF}};
    case AccentColor::blue: break;
    case AccentColor::purple: return {{0xC084FC, 0x9333EA}, {0xC084FC, 0x9333EA}, {0x0B0B0D, 0xFFFFFF}};
    case AccentColor::pink: return {{0xF472B6, 0xDB2777}, {0xF472B6, 0xDB2777}, {0x0B0B0D, 0xFFFFFF}};
    }
    return {{0x60A5FA, 0x2563EB}, {0x60A5FA, 0x2563EB}, {0x0B0B0D, 0xFFFFFF}};
}

AccentColor accentFromStored(std::optional<std::string_view> stored) noexcept {
    if (!stored) return AccentColor::blue;
    // "teal" is not among the names in `enumCases`, so it has to be matched before the name
    // lookup, which would otherwise fall back to blue.
    if (*stored == "teal") return AccentColor::cyan;
    return enumFromName<AccentColor>(*stored).value_or(AccentColor::blue);
}

Rgba resolveColor(ColorRole role, Appearance appearance, AccentColor accent) noexcept {
    const AccentValues a = accentValues(accent);
    // The switch sits in a lambda called at once, so each case can return its row and the choice
    // between dark and light is made in one place below.
    const auto entry = [&]() -> Entry {
        switch (role) {
        case ColorRole::bgApp: return fixed(0x0B0B0D, 0xFFFFFF);
        case ColorRole::bgSidebar: return fixed(0x0F0F12, 0xFAFAFA);
        case ColorRole::bgSurface: return fixed(0x141417, 0xFFFFFF);
        case ColorRole::bgElevated: return fixed(0x1A1A1F, 0xFFFFFF);
        case ColorRole::bgHover: return fixed(0x1E1E24, 0xF4F4F5);
        case ColorRole::bgActive: return fixed(0x24242B, 0xEBEBED);
        case ColorRole::border: return fixed(0x232329, 0xE4E4E7);
        case ColorRole::borderSubtle: return fixed(0x1A1A1F, 0xF0F0F2);
        case ColorRole::borderStrong: return fixed(0x2E2E36, 0xD4D4D8);
        case ColorRole::textPrimary: return fixed(0xEDEDEF, 0x09090B);
        case ColorRole::textSecondary: return fixed(0x9C9CA6, 0x52525B);
        case ColorRole::textTertiary: return fixed(0x7C7C86, 0x71717A);
        case ColorRole::textDisabled: return fixed(0x4A4A52, 0xA1A1AA);
        case ColorRole::accent: return {a.fill, 1, 1};
        case ColorRole::accentMark: return {a.mark, 1, 1};
        case ColorRole::onMark: return fixed(0x0B0B0D, 0xFFFFFF);
        case ColorRole::accentText: return fixed(0x7DB8FB, 0x2563EB);
        // The report bands keep their own blue whatever the accent is; of the roles here, only
        // `accent`, `accentMark`, `accentSubtle` and `onAccent` read the accent's pairs.
        case ColorRole::reportBand: return fixed(0x7DB8FB, 0x2563EB, 0.08, 0.05);
        case ColorRole::reportBandStrong: return fixed(0x7DB8FB, 0x2563EB, 0.14, 0.09);
        case ColorRole::accentSubtle: return {a.mark, 0.16, 0.08};
        case ColorRole::onAccent: return {a.on, 1, 1};
        case ColorRole::chartLine: return fixed(0x60A5FA, 0x3B82F6);
        // The desktop has no system blue of its own: a fixed pair in its place.
        case ColorRole::systemBlue: return fixed(0x0A84FF, 0x007AFF);
        case ColorRole::positive: return fixed(0x34D399, 0x047857);
        case ColorRole::positiveSubtle: return fixed(0x34D399, 0x047857, 0.12);
        case ColorRole::negative: return fixed(0xFB7185, 0xE11D48);
        case ColorRole::negativeSubtle: return fixed(0xFB7185, 0xE11D48, 0.12);
        case ColorRole::warning: return fixed(0xFB923C, 0xC2410C);
        case ColorRole::warningSubtle: return fixed(0xFB923C, 0xC2410C, 0.12);
        case ColorRole::info: return fixed(0xA78BFA, 0x7C3AED);
        case ColorRole::chartIn: return fixed(0x10B981, 0x10B981);
        case ColorRole::chartOut: return fixed(0xF43F5E, 0xF43F5E);
        case ColorRole::chartCategory1: return fixed(0x60A5FA, 0x2563EB);
        case ColorRole::chartCategory2: return fixed(0x2DD4BF, 0x0D9488);
        case ColorRole::chartCategory3: return fixed(0xFB923C, 0xEA580C);
        case ColorRole::chartCategory4: return fixed(0xF472B6, 0xDB2777);
        case ColorRole::chartCategory5: return fixed(0xC8B79A, 0x8B7355);
        case ColorRole::chartCategory6: return fixed(0x94A3B8, 0x64748B);
        case ColorRole::aging1: return fixed(0x94A3B8, 0x94A3B8);
        case ColorRole::aging2: return fixed(0xF2C94C, 0xEAB308);
        case ColorRole::aging3: return fixed(0xFB923C, 0xF97316);
        case ColorRole::aging4: return fixed(0xF87171, 0xEF4444);
        case ColorRole::aging5: return fixed(0xE11D48, 0xBE123C);
        case ColorRole::white: return fixed(0xFFFFFF, 0xFFFFFF);
        }
        // Reached only by a value that is no enumerator, since every role has a case above. With
        // no default label, a compiler can warn when a new role is left out; until then it would
        // show as magenta.
        return fixed(0xFF00FF, 0xFF00FF);
    }();
    return appearance == Appearance::dark ? Rgba{entry.pair.dark, entry.alpha}
                                          : Rgba{entry.pair.light, entry.lightAlpha};
}

Appearance resolveAppearance(AppearanceSetting setting, std::optional<std::uint32_t> portalColorScheme,
                             std::optional<bool> paletteIsDark) noexcept {
    switch (setting) {
    case AppearanceSetting::light: return Appearance::light;
    case AppearanceSetting::dark: return Appearance::dark;
    case AppearanceSetting::system: break;
    }
    // An empty optional compares unequal to any number, so no answer, 0 and numbers other than 1
    // and 2 all go on to the palette check.
    if (portalColorScheme == 1u) return Appearance::dark;
    if (portalColorScheme == 2u) return Appearance::light;
    if (paletteIsDark) return *paletteIsDark ? Appearance::dark : Appearance::light;
    return Appearance::light;
}

double shadowOpacity(FloatingShadow kind, Appearance appearance) noexcept {
    // Dark uses one opacity for both kinds; `kind` matters in light only.
    if (appearance == Appearance::dark) return 0.4;
    return kind == FloatingShadow::card ? 0.12 : 0.16;
}

} // namespace kelvo
