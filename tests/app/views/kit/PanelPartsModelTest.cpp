/*
 * Checks the arithmetic and colour choices behind a panel's small parts, with no widget or window
 * made. Inputs are plain numbers, tones and decimals, so each expected value can be worked out by
 * hand from fixed paddings and gaps. Sizes that would turn negative are expected as 0, and so are
 * fractions with no sensible quotient.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/views/kit/model/PanelParts.h"

namespace kelvo::panel_parts_model_test {
namespace {

using namespace PanelParts;

// Dereferences the parse result unchecked, so the text must be a valid number.
Decimal dec(const char* text) { return *Decimal::parse(text); }

// With info and negative given, only the first colour of the look changes; the card and border
// stay info at 0.1 and 0.25.
TEST(NoticeLookTest, OnlyInfoTintsTheCardAndAGivenColourTakesOnlyTheIcon) {
    const struct {
        NoticeTone tone;
        std::optional<ColorRole> color;
        NoticeLook expected;
    } cases[] = {
        {NoticeTone::neutral, std::nullopt, {ColorRole::textSecondary, ColorRole::bgHover, 1, ColorRole::border, 1}},
        {NoticeTone::info, std::nullopt, {ColorRole::info, ColorRole::info, 0.1, ColorRole::info, 0.25}},
        // A warning colours its icon only: the card is the neutral one.
        {NoticeTone::warning, std::nullopt, {ColorRole::warning, ColorRole::bgHover, 1, ColorRole::border, 1}},
        {NoticeTone::info, ColorRole::negative, {ColorRole::negative, ColorRole::info, 0.1, ColorRole::info, 0.25}},
        {NoticeTone::warning, ColorRole::positive, {ColorRole::positive, ColorRole::bgHover, 1, ColorRole::border, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(noticeLook(c.tone, c.color), c.expected) << static_cast<int>(c.tone);
}

TEST(NoticeLookTest, TextWrapsToWhatThePaddingIconAndGapsLeave) {
    EXPECT_EQ(noticeTextWidth(400), 340);
    // Padding, icon and gaps take 60, so 50 would leave -10 and is held at 0.
    EXPECT_EQ(noticeTextWidth(50), 0);
    // The text's 32 plus 20 of padding; a link of 16 adds itself and its gap: 32 + 4 + 16 + 20 =
    // 72.
    EXPECT_EQ(noticeHeight(32, std::nullopt), 52);
    EXPECT_EQ(noticeHeight(32, 16), 72); // the link line 4 under the text
}

TEST(PaidBarTest, PaidFractionIsTheDecimalQuotientClampedToTheBar) {
    const struct {
        const char* paid;
        const char* total;
        double fraction;
    } cases[] = {
        {"0", "100", 0},   {"150", "100", 1}, {"30", "0", 0},     {"-10", "100", 0},   {"30", "100", 0.3},
        {"100", "100", 1}, {"50", "-100", 0}, {"-50", "-100", 0}, {"1", "3", 1.0 / 3}, {"0.01", "1000000000000", 1e-14},
    };
    // A total of zero or less gives 0 before any division counts: -50 of -100 is 0, not 0.5. The
    // 1e-14 case shows that a tiny share is not rounded away.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(paidFraction(dec(c.paid), dec(c.total)), c.fraction) << c.paid << " of " << c.total;
    EXPECT_EQ(paidFraction(Decimal::nan(), dec("100")), 0);
    EXPECT_EQ(paidFraction(dec("10"), Decimal::nan()), 0);
}

TEST(PanelFactLayoutTest, ValueColumnStartsAfterTheFixedLabelColumn) {
    EXPECT_EQ(factValueX(), 124);
    EXPECT_EQ(factValueWidth(400), 276);
    // 100 - 124 would be negative, so the width stops at 0.
    EXPECT_EQ(factValueWidth(100), 0);
}

TEST(EmptyStateLayoutTest, PartsStackTenApartInACentredColumnAtMost380Wide) {
    // Title only: the tile and the title, centred both ways.
    EmptyStateLayout plain = emptyStateLayout(1000, 600, 20, std::nullopt, std::nullopt);
    EXPECT_EQ(plain.columnWidth, 380);
    EXPECT_EQ(plain.columnX, 310);
    // Tile, gap and title make 40 + 10 + 20 = 70, so the top is (600 - 70) / 2 = 265 and the title
    // starts at 265 + 40 + 10 = 315.
    EXPECT_EQ(plain.tile, (Span{265, 40}));
    EXPECT_EQ(plain.title, (Span{315, 20}));
    EXPECT_FALSE(plain.message);
    EXPECT_FALSE(plain.button);

    // All parts: the button 4 further down than the others are apart.
    EmptyStateLayout full = emptyStateLayout(300, 400, 20, 32, 28);
    EXPECT_EQ(full.columnWidth, 300);
    EXPECT_EQ(full.columnX, 0);
    // 154 in all, which puts the tile at 123, the title at 173, the message at 203 and the button
    // at 249.
    const double total = 40 + 10 + 20 + 10 + 32 + 14 + 28;
    EXPECT_EQ(full.tile.top, (400 - total) / 2);
    EXPECT_EQ(full.message->top, full.title.top + 20 + 10);
    EXPECT_EQ(full.button->top, full.message->top + 32 + 14);

    // Taller than the space: from the top, never above it.
    EXPECT_EQ(emptyStateLayout(300, 60, 20, 32, 28).tile.top, 0);
}

} // namespace
} // namespace kelvo::panel_parts_model_test
