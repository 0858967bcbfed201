/*
 * Checks the shell's layout arithmetic as plain numbers, with no window. shellFrame shares a
 * window width among sidebar, page and chat, and draggedChatWidth turns a drag of the chat's
 * handle into its new width. chatOpen() supplies the state for the cases with an open chat.
 */
#include <gtest/gtest.h>

#include "app/views/shell/model/ShellFrame.h"

namespace kelvo {
namespace {

ShellState chatOpen(double width, std::optional<PageRoom> room = std::nullopt) {
    ShellState state;
    state.isChatOpen = true;
    state.chatPanelWidth = width;
    state.pageRoom = room;
    return state;
}

TEST(ShellFrameTest, ChatBesideThePageStopsItsHandleWhereThePageWouldShrink) {
    const ShellFrame frame = shellFrame(1500, chatOpen(400));
    EXPECT_TRUE(frame.chatBeside);
    EXPECT_FALSE(frame.chatFloats);
    EXPECT_EQ(frame.sidebarWidth, 240);
    EXPECT_EQ(frame.chatWidth, 400);
    EXPECT_EQ(frame.handleMaxWidth, 450); // min(640, 1500 - 240 - 810)
    // A screen that needs 900 points leaves the handle less.
    EXPECT_EQ(shellFrame(1500, chatOpen(400, PageRoom{900, 900})).handleMaxWidth, 360);
}

TEST(ShellFrameTest, AFloatingChatLeavesRoomOfTheWindowFree) {
    struct Case {
        const char* name;
        double stored;
        double width;
    };
    // In a window of 900 the stored 820 is cut to 780, leaving 120 free; 400 fits and stays as
    // stored.
    for (const Case& c : {Case{"stored width", 400, 400}, Case{"too wide for the window", 820, 780}}) {
        SCOPED_TRACE(c.name);
        const ShellFrame frame = shellFrame(900, chatOpen(c.stored));
        EXPECT_TRUE(frame.chatFloats);
        EXPECT_FALSE(frame.chatBeside);
        EXPECT_EQ(frame.chatWidth, c.width);
        EXPECT_EQ(frame.handleMaxWidth, 640);
    }
}

TEST(ShellFrameTest, AClosedChatTakesNoRoom) {
    const ShellFrame frame = shellFrame(1440, ShellState{});
    EXPECT_FALSE(frame.chatBeside);
    EXPECT_FALSE(frame.chatFloats);
    EXPECT_EQ(frame.chatWidth, 0);
    // The page gets all that the sidebar leaves: 1440 - 240 = 1200.
    EXPECT_EQ(frame.layout.pageWidth, 1200);
}

TEST(ShellFrameTest, DraggingTheHandleClampsAndRounds) {
    struct Case {
        const char* name;
        double start;
        double dx;
        bool rightToLeft;
        double maxWidth;
        double width;
    };
    // Left to right the width is start - dx, right to left start + dx, then rounded and clamped.
    // 400 - (-100) gives 500; mirrored, 400 - 100 gives 300, raised to the least, 340. The least
    // wins over the limit: 500 against a limit of 300 ends at 340. 400 + 12.5 = 412.5 becomes 413.
    const Case cases[] = {
        {"leftward widens left to right", 400, -100, false, 640, 500},
        {"leftward narrows right to left, to the least", 400, -100, true, 640, 340},
        {"rightward widens right to left", 400, 100, true, 640, 500},
        {"past the limit stops there", 400, -400, false, 640, 640},
        {"below the least stops there", 400, 200, false, 640, 340},
        {"a limit below the least gives the least", 400, -100, false, 300, 340},
        {"halves go away from zero", 400, -12.5, false, 640, 413},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(draggedChatWidth(c.start, c.dx, c.rightToLeft, c.maxWidth), c.width);
    }
}

TEST(ShellFrameTest, WholeCurrenciesWidenAmountColumns) {
    EXPECT_EQ(amountExtra(0), 48);
    EXPECT_EQ(amountExtra(2), 0);
    EXPECT_EQ(amountExtra(3), 0);
}

} // namespace
} // namespace kelvo
