#include <gtest/gtest.h>

#include "app/store/AppStore.h"
#include "app/store/state/SettingsState.h"
#include "app/store/state/HelpState.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

TEST(WorkspaceCommandsTest, HelpAndNewBooksAreReachedThroughTheStore) {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    AppStoreOptions options;
    options.preferences = &preferences;
    const std::unique_ptr<AppStore> store = std::make_unique<AppStore>(Workspace{}, std::nullopt, std::move(options));
    store->setSheet(sheets::Pending{});
    store->openHelp(std::string("accounting-basics"));
    EXPECT_FALSE(store->sheet());
    EXPECT_EQ(store->screen(), Screen::settings);
    EXPECT_EQ(store->state<SettingsState>().settingsSection, SettingsSection::help);
    EXPECT_EQ(store->state<HelpState>().helpTopicID, "accounting-basics");
    store->newWorkspace();
    EXPECT_TRUE(store->isCreatingWorkspace());
}

TEST(WorkspaceWelcomeTest, ASnapshotRunEndsTheWelcomeWithoutWritingIt) {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(Workspace{}, std::nullopt, std::move(options));
    store.setWelcomeOpen(true);
    store.finishWelcome();
    EXPECT_FALSE(store.isWelcomeOpen());
    EXPECT_FALSE(preferences.value("welcomed").flag());
}

} // namespace
} // namespace kelvo
