#include <gtest/gtest.h>

#include "app/store/AppStore.h"
#include "app/store/ShellLayout.h"
#include "app/store/ShellWindow.h"
#include "core/preferences/Preferences.h"
#include "support/EditingBooks.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

TEST(ShellLayoutTest, SplitsTheWindowAsTheRoomAllows) {
    const PageRoom room{560, 960};
    struct Row {
        const char* name;
        double width;
        ShellState state;
        ShellLayout want;
    };
    const std::vector<Row> rows{
        {"chat at its least beside the page",
         1390,
         {std::nullopt, false, false, true, 400},
         {false, false, true, 340, 810}},
        {"one point short: the chat lies over the page",
         1389,
         {std::nullopt, false, false, true, 400},
         {false, false, false, 0, 1149}},
        {"wide window", 1600, {std::nullopt, false, false, true, 400}, {false, false, true, 400, 960}},
        {"rail by choice", 1202, {std::nullopt, true, false, true, 400}, {true, false, true, 340, 810}},
        {"rail by choice, one short", 1201, {std::nullopt, true, false, true, 400}, {true, false, false, 0, 1149}},
        {"page keeps the full sidebar", 1200, {room, false, false, false, 400}, {false, false, true, 0, 960}},
        {"page too narrow: automatic rail", 1199, {room, false, false, false, 400}, {true, true, true, 0, 1147}},
        {"user keeps the sidebar open", 1199, {room, false, true, false, 400}, {false, false, true, 0, 959}},
        {"page and chat both fit", 1600, {room, false, false, true, 400}, {false, false, true, 400, 960}},
        {"collapsed is never automatic", 1000, {room, true, false, true, 400}, {true, false, true, 388, 560}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shellLayout(row.width, row.state), row.want);
    }
}

class FakeWindow : public ShellWindow {
public:
    QRect current{100, 50, 1200, 800};
    std::optional<QRect> area;
    bool fullScreen = false;
    [[nodiscard]] QRect frame() const override { return current; }
    [[nodiscard]] bool isFullScreen() const override { return fullScreen; }
    [[nodiscard]] std::optional<QRect> screenArea() const override { return area; }
    void setFrame(const QRect& frame) override { current = frame; }
};

struct ChatRoomFixture {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    FakeWindow window;
    std::unique_ptr<AppStore> store;
    ChatRoomFixture() {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(test::EditingBooks().books, std::nullopt, options);
        store->setShellWindow(&window);
    }
};

TEST(ChatRoomTest, OpeningGrowsTheWindowAndFoldsTheSidebarOnlyWhenThatHelps) {
    struct Row {
        const char* name;
        int screenWidth;
        int wantWidth;
        bool wantFolded;
    };
    for (const Row& row : {Row{"room enough", 1440, 1440, false}, Row{"narrow screen", 1280, 1280, true}}) {
        SCOPED_TRACE(row.name);
        ChatRoomFixture fixture;
        fixture.window.area = QRect(0, 0, row.screenWidth, 900);
        fixture.store->setChatOpen(true);
        EXPECT_EQ(fixture.window.current.width(), row.wantWidth);
        EXPECT_LE(fixture.window.current.right(), row.screenWidth - 1);
        EXPECT_EQ(fixture.store->isSidebarCollapsed(), row.wantFolded);

        fixture.store->setChatOpen(false);
        EXPECT_EQ(fixture.window.current, QRect(100, 50, 1200, 800));
        EXPECT_FALSE(fixture.store->isSidebarCollapsed());
    }
}

TEST(ChatRoomTest, WhatTheUserChangedMeanwhileStays) {
    ChatRoomFixture fixture;
    fixture.window.area = QRect(0, 0, 1280, 900);
    fixture.store->setChatOpen(true);
    fixture.store->toggleSidebar(false);                        // unfolds by hand
    EXPECT_EQ(fixture.window.current, QRect(0, 50, 1280, 800)); // pushed back onto the screen
    fixture.window.current.moveLeft(10);                        // the user moves the window
    fixture.store->setChatOpen(false);
    EXPECT_FALSE(fixture.store->isSidebarCollapsed());
    EXPECT_EQ(fixture.window.current.left(), 10);
    EXPECT_EQ(fixture.window.current.width(), 1280);
}

TEST(ChatRoomTest, AFullScreenWindowKeepsItsFrame) {
    ChatRoomFixture fixture;
    fixture.window.area = QRect(0, 0, 1440, 900);
    fixture.window.fullScreen = true;
    fixture.store->setChatOpen(true);
    fixture.store->setChatOpen(false);
    EXPECT_EQ(fixture.window.current, QRect(100, 50, 1200, 800));
}

TEST(ChatRoomTest, ToggleSectionTwiceRestoresAndWritesBothTimes) {
    ChatRoomFixture fixture;
    fixture.store->toggleSection("Money");
    EXPECT_EQ(fixture.store->collapsedSections(), std::set<std::string>{"Money"});
    fixture.store->toggleSection("Money");
    EXPECT_TRUE(fixture.store->collapsedSections().empty());
    const JSONValue stored = fixture.preferences.value("collapsedSections");
    ASSERT_NE(stored.array(), nullptr);
    EXPECT_TRUE(stored.array()->empty());
}

TEST(ChatRoomTest, ANewPageRoomBringsTheAutomaticRailBack) {
    ChatRoomFixture fixture;
    fixture.store->setPageRoom(PageRoom{560, 960});
    fixture.store->toggleSidebar(true);
    EXPECT_FALSE(fixture.store->shellLayout(1199).rail);
    fixture.store->setPageRoom(PageRoom{560, 900});
    fixture.store->setPageRoom(PageRoom{560, 960});
    EXPECT_TRUE(fixture.store->shellLayout(1199).autoRail);
}

} // namespace
} // namespace kelvo
