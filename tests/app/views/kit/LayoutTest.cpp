#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "app/views/kit/model/Layout.h"

namespace kelvo {
namespace {

using namespace KitLayout;

TEST(SheetSizeTest, TheRoomIsTheWindowLessTheMarginAboveAndBelow) {
    EXPECT_EQ(sheetRoom(540), 540 - 2 * sheetMargin);
    EXPECT_EQ(sheetRoom(900), 900 - 2 * sheetMargin);
    // A window too low for its margins gives them up first.
    EXPECT_EQ(sheetRoom(350), 320);
    EXPECT_EQ(sheetRoom(300), 300);
}

TEST(SheetSizeTest, ASheetHangsFromTheTopMarginAndGrowsDownToTheBottomOne) {
    const struct {
        int window;
        int wanted;
        SheetPlace place;
    } cases[] = {
        {540, 422, {40, 422}},
        {540, 460, {40, 460}},
        {540, 900, {40, 460}},
        {900, 300, {40, 300}},
        {900, 2000, {40, 820}},
        // A window too low for its margins gives them up first.
        {350, 500, {15, 320}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheetPlace(c.window, c.wanted), c.place) << c.window << ' ' << c.wanted;
}

TEST(SheetSizeTest, FitCheckHasHalfAPixelOfSlackBothWays) {
    // A sheet 920 high: title 60 and footer 60 leave a room of 800.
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
        EXPECT_EQ(sheetScrollsWhole(c.before, false, 60, c.middle, 60, 920), c.expected)
            << c.before << ' ' << c.middle;
    // Not yet measured, or a sheet that scrolls anyway: no change.
    EXPECT_FALSE(sheetScrollsWhole(false, false, 0, 5000, 60, 920));
    EXPECT_FALSE(sheetScrollsWhole(false, true, 60, 5000, 60, 920));
    // No layer holds the sheet: it is as tall as its form.
    EXPECT_FALSE(sheetScrollsWhole(true, false, 60, 5000, 60, std::nullopt));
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
