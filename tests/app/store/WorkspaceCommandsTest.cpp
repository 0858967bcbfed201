#include <gtest/gtest.h>

#include "app/store/AppStore.h"
#include "app/store/state/SettingsState.h"
#include "app/store/state/HelpState.h"
#include "app/store/FilePanels.h"
#include "app/store/NewWorkspace.h"
#include "core/preferences/Preferences.h"
#include "support/EditingBooks.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Panels that answer as the test says and remember what they were asked.
struct FakePanels : FilePanels {
    std::optional<std::filesystem::path> answer;
    QString askedTitle;
    QString askedName;
    std::optional<std::filesystem::path> saveBooks(const QString& title, const QString& fileName) override {
        askedTitle = title;
        askedName = fileName;
        return answer;
    }
    std::optional<std::filesystem::path> openBooks(const QString&) override { return answer; }
};

struct WorkspaceCommandsTest : ::testing::Test {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::filesystem::path openPath = folder / "Shop.kelvo";
    std::unique_ptr<AppStore> store;
    FakePanels panels;

    WorkspaceCommandsTest() {
        test::EditingBooks shop;
        shop.books.name = "Shop";
        writeBooksFile(shop.books, openPath);
        AppStoreOptions options;
        options.preferences = &preferences;
        WorkspaceFile file(openPath);
        Workspace books = file.load();
        store = std::make_unique<AppStore>(std::move(books), std::move(file), std::move(options));
        store->setWelcomeOpen(true);
    }

    static NewWorkspace choice(const char* name) {
        NewWorkspace c;
        c.name = name;
        c.reporting = CurrencyCode("EUR");
        c.language = AppLanguage::en;
        return c;
    }
};

TEST_F(WorkspaceCommandsTest, ACancelledPanelWritesNothingAndKeepsTheSheet) {
    panels.answer.reset();
    EXPECT_FALSE(store->createWorkspace(panels, choice("Acme")));
    EXPECT_EQ(panels.askedName, QStringLiteral("Acme"));
    EXPECT_EQ(store->workspace().name, "Shop");
    EXPECT_TRUE(store->isWelcomeOpen());
}

TEST_F(WorkspaceCommandsTest, NewBooksAreWrittenOpenedRememberedAndEndTheWelcome) {
    panels.answer = folder / "Acme.kelvo";
    EXPECT_TRUE(store->createWorkspace(panels, choice("Acme")));
    EXPECT_EQ(store->workspace().name, "Acme");
    EXPECT_EQ(store->file()->path(), folder / "Acme.kelvo");
    EXPECT_EQ(readBooksFile(folder / "Acme.kelvo").name, "Acme");
    EXPECT_EQ(store->recentPaths().front(), (folder / "Acme.kelvo").string());
    EXPECT_FALSE(store->isWelcomeOpen());
    EXPECT_EQ(preferences.value("welcomed").flag(), true);
    // The books left were saved and stay as they were.
    EXPECT_EQ(readBooksFile(openPath).name, "Shop");
}

TEST_F(WorkspaceCommandsTest, AFileThatCannotBeWrittenAlertsAndKeepsTheOpenBooks) {
    panels.answer = "/proc/kelvo-not-writable/Acme.kelvo";
    EXPECT_TRUE(store->createWorkspace(panels, choice("Acme")));
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title.toStdString(), "Couldn’t create the workspace");
    EXPECT_EQ(store->workspace().name, "Shop");
    EXPECT_TRUE(store->isWelcomeOpen());
}

TEST_F(WorkspaceCommandsTest, ChoosingTheOpenFileReplacesTheOpenBooksByTheNewOnes) {
    panels.answer = openPath;
    EXPECT_TRUE(store->createWorkspace(panels, choice("Acme")));
    EXPECT_EQ(store->workspace().name, "Acme");
    // The switch's save of the books being left wrote the new books, not the old ones.
    EXPECT_EQ(readBooksFile(openPath).name, "Acme");
    EXPECT_TRUE(readBooksFile(openPath).entries.empty());
    EXPECT_FALSE(store->alert());
}

TEST_F(WorkspaceCommandsTest, OpeningAFileThatDoesNotReadSaysWhy) {
    test::writeText(folder / "Broken.kelvo", "{ not books");
    store->open(folder / "Broken.kelvo");
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title.toStdString(), "Couldn’t open “Broken”");
    EXPECT_EQ(store->workspace().name, "Shop");
}

TEST_F(WorkspaceCommandsTest, RecentWorkspacesReadOtherFilesAndTheOpenOneFromMemory) {
    test::EditingBooks other;
    other.books.name = "Club";
    writeBooksFile(other.books, folder / "Club.kelvo");
    test::writeText(folder / "Odd.kelvo", "[]");
    store->setRecentPaths({openPath.string(), (folder / "Club.kelvo").string(), (folder / "Gone.kelvo").string(),
                           (folder / "Odd.kelvo").string(), (folder / "." / "Club.kelvo").string()});
    store->update([](Workspace& books) { books.name = "Shop renamed"; });
    const std::vector<RecentWorkspace> recent = store->recentWorkspaces();
    ASSERT_EQ(recent.size(), 3U);
    EXPECT_EQ(recent[0].summary.name, "Shop renamed");
    EXPECT_EQ(recent[1].summary.name, "Club");
    EXPECT_EQ(recent[2].summary.name, "Odd");
    store->setSwitcherOpen(true);
    store->switchToRecent(7);
    EXPECT_TRUE(store->isSwitcherOpen());
    store->switchToRecent(1);
    EXPECT_FALSE(store->isSwitcherOpen());
    EXPECT_EQ(store->workspace().name, "Club");
}

TEST_F(WorkspaceCommandsTest, HelpAndTheWelcomeAreReachedThroughTheStore) {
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
