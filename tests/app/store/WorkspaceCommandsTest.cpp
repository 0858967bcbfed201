/*
 * Drives an AppStore on empty books without a file and checks help, new books and the welcome by
 * the state they leave behind. Help is a section of the settings screen, so opening it changes the
 * screen, the section and the topic together. Each test declares its Preferences before the store,
 * because the options hold only a pointer to them and the store has to be destroyed first.
 */
#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/state/HelpState.h"
#include "app/store/state/SettingsState.h"
#include "core/books/WorkspaceCore.h"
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
    // A sheet is put up first so that opening help can be seen to close it.
    store->setSheet(sheets::Pending{});
    store->openHelp(std::string("accounting-basics"));
    EXPECT_FALSE(store->sheet());
    EXPECT_EQ(store->screen(), Screen::settings);
    EXPECT_EQ(store->state<SettingsState>().settingsSection, SettingsSection::help);
    EXPECT_EQ(store->state<HelpState>().helpTopicID, "accounting-basics");
    store->newWorkspace();
    EXPECT_TRUE(store->isCreatingWorkspace());
}

TEST(WorkspaceCommandsTest, HelpForTheScreenOpensThePageThatExplainsIt) {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    AppStoreOptions options;
    options.preferences = &preferences;
    AppStore store(Workspace{}, std::nullopt, std::move(options));
    // Every call opens the section anew, since asking for help has moved the store to the help
    // section.
    const auto helpOn = [&store](SettingsSection section) {
        store.openSettings(section);
        store.openHelpForScreen();
        return store.state<HelpState>().helpTopicID;
    };
    EXPECT_EQ(helpOn(SettingsSection::bankImport), "bank-import");
    // Sections need not have a page of their own name: numbering is explained with invoices and
    // bills, and about falls under the general settings page.
    EXPECT_EQ(helpOn(SettingsSection::numbering), "invoices-bills");
    EXPECT_EQ(helpOn(SettingsSection::about), "settings");
    // The help section's own help is the list, also with a page open there.
    store.openHelp(std::string("closing"));
    store.openHelpForScreen();
    EXPECT_EQ(store.state<HelpState>().helpTopicID, std::nullopt);

    store.setScreen(Screen::chartOfAccounts);
    store.openHelpForScreen();
    EXPECT_EQ(store.state<HelpState>().helpTopicID, "chart-of-accounts");
    EXPECT_EQ(store.screen(), Screen::settings);
    // The screen is set again because the help just opened left the store on settings.
    store.setScreen(Screen::investments);
    store.openHelpForScreen();
    EXPECT_EQ(store.state<HelpState>().helpTopicID, "investments");

    // An id no page has is stored as it is; a second opening changes nothing more.
    store.openHelp(std::string("no-such-page"));
    // Measured after the first opening, so only a step added by the repeated one would show.
    const std::size_t back = store.backStack().size();
    store.openHelp(std::string("no-such-page"));
    EXPECT_EQ(store.state<HelpState>().helpTopicID, "no-such-page");
    EXPECT_EQ(store.backStack().size(), back);
}

TEST(WorkspaceWelcomeTest, ASnapshotRunEndsTheWelcomeWithoutWritingIt) {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(Workspace{}, std::nullopt, std::move(options));
    // Opened by hand so that finishWelcome has something to close.
    store.setWelcomeOpen(true);
    store.finishWelcome();
    EXPECT_FALSE(store.isWelcomeOpen());
    // The welcome is closed in the store only; the stored flag stays unset.
    EXPECT_FALSE(preferences.value("welcomed").flag());
}

} // namespace
} // namespace kelvo
