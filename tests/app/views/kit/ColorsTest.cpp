/*
 * Pins the colour rules as tables of inputs and exact results, without a window: how a stored
 * accent name is read, which colour and opacity a role gets for an appearance and an accent, how
 * the appearance is chosen, and how strong shadows are. The expected values are written out here,
 * so a deliberate change of a colour has to be made in these tables too.
 */
#include <gtest/gtest.h>

#include "app/views/kit/model/Colors.h"

namespace kelvo {
namespace {

TEST(ColorsTest, StoredAccentsReadTealAsCyanAndAnythingElseUnknownAsBlue) {
    // Names match exactly: a capital letter or a misspelling counts as unknown and gives blue, the
    // same as an empty or absent value.
    const struct {
        std::optional<std::string_view> stored;
        AccentColor expected;
    } cases[] = {
        {"teal", AccentColor::cyan},   {"orange", AccentColor::orange},   {"graphite", AccentColor::graphite},
        {"", AccentColor::blue},       {std::nullopt, AccentColor::blue}, {"Orange", AccentColor::blue},
        {"oragne", AccentColor::blue},
    };
    for (const auto& c : cases) EXPECT_EQ(accentFromStored(c.stored), c.expected) << (c.stored ? *c.stored : "(none)");
}

TEST(ColorsTest, TextOnTheAccentIsDarkOnLightFillsAndWhiteOnTheRest) {
    // The loop covers every accent the enumeration lists, so a new one is expected to carry white
    // text in light unless it is added to lightFill.
    for (const auto& accent : enumCases(AccentColor{})) {
        const bool lightFill = accent.value == AccentColor::orange || accent.value == AccentColor::yellow ||
                               accent.value == AccentColor::lime;
        EXPECT_EQ(resolveColor(ColorRole::onAccent, Appearance::light, accent.value).rgb,
                  lightFill ? 0x09090Bu : 0xFFFFFFu)
            << accent.name;
        // In the dark appearance the accent makes no difference: the text is the same near black
        // on each of them.
        EXPECT_EQ(resolveColor(ColorRole::onAccent, Appearance::dark, accent.value).rgb, 0x0B0B0Du) << accent.name;
    }
}

TEST(ColorsTest, AccentRolesFollowTheAccentMarkAndFill) {
    EXPECT_EQ(resolveColor(ColorRole::accentSubtle, Appearance::dark, AccentColor::orange), (Rgba{0xFB923C, 0.16}));
    // The light tint is not the light fill made fainter: it is 0xC2410C at 0.08, while the fill
    // checked next is 0xEA580C.
    EXPECT_EQ(resolveColor(ColorRole::accentSubtle, Appearance::light, AccentColor::orange), (Rgba{0xC2410C, 0.08}));
    EXPECT_EQ(resolveColor(ColorRole::accent, Appearance::light, AccentColor::orange), (Rgba{0xEA580C, 1}));
    EXPECT_EQ(resolveColor(ColorRole::accentMark, Appearance::light, AccentColor::yellow), (Rgba{0xA16207, 1}));
    EXPECT_EQ(resolveColor(ColorRole::accent, Appearance::dark, AccentColor::blue), (Rgba{0x60A5FA, 1}));
    // The fixed blue of links does not follow the accent.
    EXPECT_EQ(resolveColor(ColorRole::accentText, Appearance::light, AccentColor::pink),
              resolveColor(ColorRole::accentText, Appearance::light, AccentColor::blue));
}

TEST(ColorsTest, PairsKeepTheirOpacitiesPerAppearance) {
    // Colour and opacity are both compared, as either may differ by appearance: reportBand has
    // 0.08 in dark and 0.05 in light, whereas the chart colours are the same in both.
    const struct {
        ColorRole role;
        Rgba dark;
        Rgba light;
    } cases[] = {
        {ColorRole::chartIn, {0x10B981, 1}, {0x10B981, 1}},
        {ColorRole::chartOut, {0xF43F5E, 1}, {0xF43F5E, 1}},
        {ColorRole::positiveSubtle, {0x34D399, 0.12}, {0x047857, 0.12}},
        {ColorRole::negativeSubtle, {0xFB7185, 0.12}, {0xE11D48, 0.12}},
        {ColorRole::warningSubtle, {0xFB923C, 0.12}, {0xC2410C, 0.12}},
        {ColorRole::reportBand, {0x7DB8FB, 0.08}, {0x2563EB, 0.05}},
        {ColorRole::bgApp, {0x0B0B0D, 1}, {0xFFFFFF, 1}},
        {ColorRole::aging2, {0xF2C94C, 1}, {0xEAB308, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolveColor(c.role, Appearance::dark, AccentColor::blue), c.dark) << static_cast<int>(c.role);
        EXPECT_EQ(resolveColor(c.role, Appearance::light, AccentColor::blue), c.light) << static_cast<int>(c.role);
    }
}

TEST(ColorsTest, SystemAppearanceFollowsThePortalThenThePaletteThenLight) {
    // The portal answers 1 for dark and 2 for light, and either beats the palette. Any other
    // answer, or none, leaves it to the palette, and without a palette the result is light. A
    // setting of light or dark ignores both sources, as the last two rows show.
    const struct {
        AppearanceSetting setting;
        std::optional<std::uint32_t> portal;
        std::optional<bool> paletteIsDark;
        Appearance expected;
    } cases[] = {
        {AppearanceSetting::system, 1u, false, Appearance::dark},
        {AppearanceSetting::system, 2u, true, Appearance::light},
        {AppearanceSetting::system, 0u, true, Appearance::dark}, // no preference: the palette
        {AppearanceSetting::system, 0u, std::nullopt, Appearance::light},
        {AppearanceSetting::system, std::nullopt, true, Appearance::dark},
        {AppearanceSetting::system, std::nullopt, std::nullopt, Appearance::light},
        {AppearanceSetting::system, 7u, std::nullopt, Appearance::light}, // an unknown answer
        {AppearanceSetting::light, 1u, true, Appearance::light},
        {AppearanceSetting::dark, 2u, false, Appearance::dark},
    };
    // The 99 appears only in the failure message, where it marks a portal that gave no answer.
    for (const auto& c : cases)
        EXPECT_EQ(resolveAppearance(c.setting, c.portal, c.paletteIsDark), c.expected)
            << static_cast<int>(c.setting) << ' ' << c.portal.value_or(99);
}

TEST(ColorsTest, ShadowsAreDeeperInTheDark) {
    EXPECT_DOUBLE_EQ(shadowOpacity(FloatingShadow::card, Appearance::dark), 0.4);
    EXPECT_DOUBLE_EQ(shadowOpacity(FloatingShadow::card, Appearance::light), 0.12);
    // In the same appearance paper casts a stronger shadow than a card, 0.16 against 0.12.
    EXPECT_DOUBLE_EQ(shadowOpacity(FloatingShadow::paper, Appearance::light), 0.16);
}

} // namespace
} // namespace kelvo
