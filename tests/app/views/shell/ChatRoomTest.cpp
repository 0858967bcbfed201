/*
 * Checks how the window's frame and the sidebar respond when the chat opens and closes. Each test
 * builds a real store and a ChatRoom over a fake window, sets the screen area, then acts only on
 * the store. The outcome is read back from the fake's frame and the store's sidebar state, so no
 * real window is needed.
 */
#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "app/views/shell/ChatRoom.h"
#include "app/views/shell/ShellWindow.h"
#include "core/preferences/Preferences.h"
#include "support/EditingBooks.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

class FakeWindow : public ShellWindow {
public:
    QRect current{100, 50, 1200, 800};
    std::optional<QRect> area;
    bool fullScreen = false;
    [[nodiscard]] QRect frame() const override { return current; }
    [[nodiscard]] bool isFullScreen() const override { return fullScreen; }
    [[nodiscard]] std::optional<QRect> screenArea() const override { return area; }
    // Takes the frame as given, without fitting it to the area, so a frame that runs off the
    // screen shows up in the tests.
    void setFrame(const QRect& frame) override { current = frame; }
};

// Member order matters: destruction runs in reverse, so the room goes before the store and window
// it was given, and the store before the preferences its options point to.
struct ChatRoomFixture {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    FakeWindow window;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<ChatRoom> room;
    ChatRoomFixture() {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(test::EditingBooks().books, std::nullopt, options);
        room = std::make_unique<ChatRoom>(*store, window);
    }
};

TEST(ChatRoomTest, OpeningGrowsTheWindowAndFoldsTheSidebarOnlyWhenThatHelps) {
    struct Row {
        const char* name;
        int screenWidth;
        int wantWidth;
        bool wantFolded;
    };
    // From 1200 wide, the window can gain 240 on the first screen but only 80 on the second, where
    // the sidebar folds too.
    for (const Row& row : {Row{"room enough", 1440, 1440, false}, Row{"narrow screen", 1280, 1280, true}}) {
        SCOPED_TRACE(row.name);
        ChatRoomFixture fixture;
        fixture.window.area = QRect(0, 0, row.screenWidth, 900);
        fixture.store->setChatOpen(true);
        EXPECT_EQ(fixture.window.current.width(), row.wantWidth);
        // QRect's right edge is left + width - 1: at 1440 wide the window must move from 100 to 0
        // to end at 1439.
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
    // Written straight to the field, so the frame now differs from the one set on opening; closing
    // must then leave both position and width alone.
    fixture.window.current.moveLeft(10);                        // the user moves the window
    fixture.store->setChatOpen(false);
    EXPECT_FALSE(fixture.store->isSidebarCollapsed());
    EXPECT_EQ(fixture.window.current.left(), 10);
    EXPECT_EQ(fixture.window.current.width(), 1280);
}

TEST(ChatRoomTest, AFullScreenWindowKeepsItsFrame) {
    ChatRoomFixture fixture;
    // The same area lets a normal window grow to 1440, so only the full screen flag accounts for
    // the unchanged frame.
    fixture.window.area = QRect(0, 0, 1440, 900);
    fixture.window.fullScreen = true;
    fixture.store->setChatOpen(true);
    fixture.store->setChatOpen(false);
    EXPECT_EQ(fixture.window.current, QRect(100, 50, 1200, 800));
}

} // namespace
} // namespace kelvo
