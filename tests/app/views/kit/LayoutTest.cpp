#include <gtest/gtest.h>

#include <limits>

#include "app/views/kit/model/Layout.h"

namespace kelvo {
namespace {

using namespace KitLayout;

TEST(SheetSizeTest, HeightsFollowTheWindowWithinTheirLimits) {
    // No window: a sheet is as tall as its form; a scrolling one takes the largest heights.
    const SheetHeights none = sheetHeights(std::nullopt);
    EXPECT_EQ(none.tall, 1100);
    EXPECT_EQ(none.normalCap, 760);
    EXPECT_EQ(none.wholeCap, std::numeric_limits<double>::infinity());
    const SheetHeights small = sheetHeights(350);
    EXPECT_EQ(small.wholeCap, 320);
    EXPECT_EQ(small.normalCap, 322);
    EXPECT_EQ(small.tall, 322);
    const SheetHeights large = sheetHeights(1500);
    EXPECT_EQ(large.tall, 1100);
    EXPECT_EQ(large.normalCap, 760);
    EXPECT_EQ(large.wholeCap, 1420);
}

TEST(SheetSizeTest, BoundsPerRequest) {
    const struct {
        SheetRequest request;
        bool scrollsWhole;
        std::optional<double> window;
        double minimum;
        double maximum;
    } cases[] = {
        {{false, std::nullopt, false}, false, std::nullopt, 300, std::numeric_limits<double>::infinity()},
        {{true, std::nullopt, true}, false, std::nullopt, 1100, 1100},
        {{false, 500, true}, false, std::nullopt, 500, 500},
        {{false, 900, true}, false, std::nullopt, 760, 760},
        {{false, std::nullopt, true}, false, 1000, 300, 760},
        {{false, 400, false}, false, 1000, 400, 920},
        {{false, 400, false}, true, 1000, 920, 920},
        {{true, 400, true}, false, 1000, 972, 972}, // tall wins over height
        // A tall sheet that does not scroll as such never has a minimum above its maximum.
        {{true, std::nullopt, false}, false, 1000, 920, 920},
        {{true, std::nullopt, false}, false, 1500, 1100, 1420},
    };
    for (const auto& c : cases) {
        const SheetBounds bounds = sheetBounds(c.request, c.scrollsWhole, c.window);
        EXPECT_EQ(bounds.minimum, c.minimum)
            << c.request.tall << ' ' << c.request.scrolls << ' ' << c.window.value_or(-1);
        EXPECT_EQ(bounds.maximum, c.maximum)
            << c.request.tall << ' ' << c.request.scrolls << ' ' << c.window.value_or(-1);
    }
}

TEST(SheetSizeTest, FitCheckHasHalfAPixelOfSlackBothWays) {
    // Window 1000: whole cap 920; title 60 and footer 60 leave a room of 800.
    const double room = 800;
    const struct {
        bool before;
        double middle;
        bool expected;
    } cases[] = {
        {false, room + 0.4, false}, {false, room + 0.6, true}, {true, room - 0.4, true},
        {true, room - 0.5, false},  {true, room + 10, true},   {false, room - 100, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheetScrollsWhole(c.before, false, 60, c.middle, 60, 1000), c.expected)
            << c.before << ' ' << c.middle;
    // Not yet measured, or a sheet that scrolls anyway: no change.
    EXPECT_FALSE(sheetScrollsWhole(false, false, 0, 5000, 60, 1000));
    EXPECT_FALSE(sheetScrollsWhole(false, true, 60, 5000, 60, 1000));
}

TEST(DetailSplitTest, DocksFromTheSumOfPanelAndListAndFloatsBelow) {
    EXPECT_TRUE(detailDocks(960, 400, 560));
    EXPECT_FALSE(detailDocks(959.99, 400, 560));
    EXPECT_EQ(floatingPanelWidth(420, 400), 372);
    EXPECT_EQ(floatingPanelWidth(900, 400), 400);
}

TEST(AmountColumnTest, ExtraWidthComesInFullFrom110AndInProportionBelow) {
    EXPECT_EQ(amountColumnWidth(200, 0), 200);
    EXPECT_EQ(amountColumnWidth(200, 48), 248);
    EXPECT_EQ(amountColumnWidth(110, 48), 158);
    EXPECT_NEAR(amountColumnWidth(90, 48), 129.27, 0.01);
}

TEST(ScreenHeaderTest, TurnsCompactBelow780) {
    EXPECT_TRUE(headerCompact(779.5));
    EXPECT_FALSE(headerCompact(780));
}

TEST(SliderTest, PointerPositionsMapOntoTheRange) {
    const struct {
        double x;
        double width;
        double expected;
    } cases[] = {
        {0, 216, 0},     {8, 216, 0},     {4, 216, 0},   {108, 216, 50},
        {208, 216, 100}, {300, 216, 100}, {10, 12, 100}, // a slider narrower than 17: track of 1
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(sliderValue(c.x, c.width, 0, 100), c.expected) << c.x << ' ' << c.width;
    EXPECT_DOUBLE_EQ(sliderKnobOffset(50, 216, 0, 100), 100);
}

// An option row's detail gets what the label leaves, but never less than its least (its first
// tag), itself at most a quarter of the row, unless it needs less.
TEST(KitLayoutTest, AnOptionsLabelTakesItsRoomBeforeTheDetail) {
    struct {
        int width, label, detail, least, expected;
    } cases[] = {
        {280, 100, 60, 30, 60},   // both fit: the detail as it is
        {280, 150, 160, 30, 122}, // the detail cut to what the label leaves (280 - 150 - 8)
        {280, 400, 160, 30, 30},  // a name wider than the row leaves the tags their first one
        {280, 400, 20, 30, 20},   // ... or less, when the detail needs less
        {280, 400, 160, 200, 70}, // a long first tag gets no more than a quarter
        {280, 260, 160, 30, 30},  // the name first: 12 left, the first tag still shows
        {0, 10, 10, 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(optionDetailWidth(c.width, c.label, c.detail, c.least), c.expected) << c.width << ' ' << c.label;
}

} // namespace
} // namespace kelvo
