/*
 * Checks how a window's width is shared between sidebar, page and chat, and how the user's choices
 * about it are kept. The first test gives shellLayout plain widths and states; the others go
 * through an AppStore, which holds the page room and the sidebar choice itself. In the expected
 * numbers a full sidebar takes 240 points and a rail 52.
 */
#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/ShellLayout.h"
#include "core/json/JSONValue.h"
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
    // At 1390, 1150 is left beside the sidebar: 810 for the page and 340 for a chat that would
    // like 400. At 1389 the chat takes no width and the page gets all 1149. With a room of {560,
    // 960} the full sidebar needs 960 left for the page, and 1199 leaves 959. In the last row 1000
    // − 52 − 560 leaves the chat 388.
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

struct ShellStateFixture {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    ShellStateFixture() {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(test::EditingBooks().books, std::nullopt, options);
    }
};

TEST(ShellStateTest, ToggleSectionTwiceRestoresAndWritesBothTimes) {
    ShellStateFixture fixture;
    fixture.store->toggleSection("Money");
    EXPECT_EQ(fixture.store->collapsedSections(), std::set<std::string>{"Money"});
    fixture.store->toggleSection("Money");
    EXPECT_TRUE(fixture.store->collapsedSections().empty());
    // Without a write on the second toggle, the preferences would still list Money as collapsed.
    const JSONValue stored = fixture.preferences.value("collapsedSections");
    ASSERT_NE(stored.array(), nullptr);
    EXPECT_TRUE(stored.array()->empty());
}

TEST(ShellStateTest, ANewPageRoomBringsTheAutomaticRailBack) {
    ShellStateFixture fixture;
    fixture.store->setPageRoom(PageRoom{560, 960});
    fixture.store->toggleSidebar(true);
    EXPECT_FALSE(fixture.store->shellLayout(1199).rail);
    // A changed page room drops the choice to keep the sidebar open, so going to 900 and back to
    // 960 brings the rail back at 1199.
    fixture.store->setPageRoom(PageRoom{560, 900});
    fixture.store->setPageRoom(PageRoom{560, 960});
    EXPECT_TRUE(fixture.store->shellLayout(1199).autoRail);
}

} // namespace
} // namespace kelvo
