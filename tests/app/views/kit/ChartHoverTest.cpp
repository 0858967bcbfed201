/*
 * Checks how a hover card is placed, by plain calls to ChartHover with no window or widget. Half
 * the count is rounded down, so with 5 columns the right half begins at index 2 and a lone column
 * is already in it.
 */
#include <gtest/gtest.h>

#include "app/views/kit/model/ChartHover.h"

namespace kelvo {
namespace {

TEST(ChartHoverTest, ColumnsFromHalfTheCountOnAreInTheRightHalf) {
    EXPECT_TRUE(ChartHover::inRightHalf(0, 1));
    EXPECT_FALSE(ChartHover::inRightHalf(0, 2));
    EXPECT_TRUE(ChartHover::inRightHalf(1, 2));
    EXPECT_FALSE(ChartHover::inRightHalf(1, 5));
    EXPECT_TRUE(ChartHover::inRightHalf(2, 5));
    EXPECT_FALSE(ChartHover::inRightHalf(2, 6));
    EXPECT_TRUE(ChartHover::inRightHalf(3, 6));
}

TEST(ChartHoverTest, CardsStayInsideTheLayerAndGoBelowWithoutRoomAbove) {
    const QSizeF layer(800, 600);
    const QSizeF card(200, 80);
    const struct {
        const char* name;
        QRectF slot;
        bool trailing;
        QSizeF card;
        QPointF expected;
    } cases[] = {
        {"above, leading-aligned", {100, 300, 40, 100}, false, card, {100, 214}},
        {"above, trailing-aligned", {400, 300, 40, 100}, true, card, {240, 214}},
        {"pinned 8 from the left", {2, 300, 40, 100}, false, card, {8, 214}},
        {"pinned 8 from the right", {700, 300, 40, 100}, false, card, {592, 214}},
        {"wider than the layer: 8 from the left", {100, 300, 40, 100}, false, {900, 80}, {8, 214}},
        {"no room above: below the slot", {100, 50, 40, 100}, false, card, {100, 156}},
        {"below, kept 8 above the bottom", {100, 40, 40, 540}, false, card, {100, 512}},
        {"exactly 8 above fits above", {100, 94, 40, 100}, false, card, {100, 8}},
    };
    // The usual top is the slot's top less a gap of 6 and the card's height: 300 - 6 - 80 = 214.
    // At slot top 50 that gives -36, less than 8, so the card goes under the slot at 50 + 100 + 6
    // = 156.
    for (const auto& c : cases)
        EXPECT_EQ(ChartHover::tooltipOrigin(c.slot, c.trailing, c.card, layer), c.expected) << c.name;
}

} // namespace
} // namespace kelvo
