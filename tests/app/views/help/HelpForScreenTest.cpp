// The "?" beside a screen's title in the real window, with every screen area's pages: a click
// on it opens the help page that explains that screen, titled in the interface's language, at
// the default and the least window size.

#include <QTest>
#include <gtest/gtest.h>

#include "app/snapshot/SnapshotShell.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/HelpState.h"
#include "app/store/state/SettingsState.h"
#include "app/views/help/HelpPage.h"
#include "app/views/help/HelpSettings.h"
#include "app/views/help/HelpText.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Theme.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/PageArea.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellTestSupport.h"
#include "app/views/shell/ShellView.h"
#include "core/preferences/Preferences.h"
#include "support/OnScreen.h"
#include "support/SampleBooks.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

// Drives a real MainWindow over a store with demo books: a table row names a screen, the fixture
// stores that screen, clicks the HelpButton found on its page and hands back the help page the
// window then shows. The tests compare the store's screen, settings section and help topic, and
// the page's title, with the same table row. The store is the shared state: the click changes it,
// and the widgets are looked up again afterwards. A change of screen or language and a click are
// followed by settleWindow before widgets are read.
void settleWindow() { test::settleShell(4); }

struct ScreenPage {
    Screen screen;
    const char* topic;
    const char* english;
    const char* german;
};

class HelpForScreenTest : public ::testing::Test {
protected:
    HelpForScreenTest() {
        // The snapshot flag belongs to the whole process, not to this window, so it is set before
        // the store and window are built and the destructor turns it off for the tests that
        // follow.
        Theme::setSnapshot(true);
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        store = std::make_unique<AppStore>(test::demoSample(), std::nullopt, std::move(options));
        window = std::make_unique<MainWindow>(*store, Snapshot::programServices());
        window->show();
    }
    // The window was built on *store, so it goes first; the settling then runs while the store and
    // the preferences still exist.
    ~HelpForScreenTest() override {
        window.reset();
        settleWindow();
        Theme::setSnapshot(false);
    }

    // Shows `screen`, clicks its "?" as a user does and gives the help page then shown.
    HelpPage* clickHelpOf(Screen screen) {
        store->setScreen(screen);
        settleWindow();
        // Looked up after the settling, because the page is the one of the screen just stored.
        QWidget* page = window->root()->shell()->pageArea()->page();
        // The ASSERT macros need a function returning void, so this records the failure and
        // returns null; the caller's ASSERT_NE then ends the test.
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        auto* help = page->findChild<HelpButton*>();
        EXPECT_TRUE(test::isOnScreen(help));
        if (!help) return nullptr;
        QTest::mouseClick(help, Qt::LeftButton, Qt::NoModifier, help->rect().center());
        settleWindow();
        // Searched from the window, as the click has left the screen whose page was held above.
        auto* pane = window->findChild<HelpSettings*>();
        EXPECT_NE(pane, nullptr) << "the help section is shown";
        return pane ? pane->page() : nullptr;
    }

    // The order of these members matters. The preferences' path is built from the folder and the
    // store holds options that point to the preferences; members end in reverse order, so the
    // folder outlives them all.
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    std::unique_ptr<MainWindow> window;
};

const std::vector<ScreenPage> screenPages{
    {Screen::investments, "investments", "Investments", "Geldanlagen"},
    {Screen::investmentGains, "investment-gains", "Investment gains", "Anlageergebnis"},
    {Screen::analytics, "analytics", "Analytics", "Analysen"},
    {Screen::recurring, "recurring", "Recurring items", "Wiederkehrende Posten"},
};

TEST_F(HelpForScreenTest, TheQuestionMarkOpensThePageOfItsScreenAtBothSizes) {
    // One window serves both sizes, so the second round starts on the settings screen with
    // "recurring" still stored as the topic, and has to leave it again.
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        window->resize(size);
        for (const ScreenPage& each : screenPages) {
            SCOPED_TRACE(std::string(each.topic) + " at " + std::to_string(size.width()));
            HelpPage* shown = clickHelpOf(each.screen);
            EXPECT_EQ(store->screen(), Screen::settings);
            EXPECT_EQ(store->state<SettingsState>().settingsSection, SettingsSection::help);
            EXPECT_EQ(store->state<HelpState>().helpTopicID, std::optional<std::string>(each.topic));
            // Must stop the test here, since the title is looked up through this pointer.
            ASSERT_NE(shown, nullptr) << "a page, not the list";
            const auto* title = shown->findChild<HelpText*>(QStringLiteral("helpPageTitle"));
            ASSERT_NE(title, nullptr);
            EXPECT_TRUE(title->isVisible());
            EXPECT_EQ(title->plainText(), QString::fromUtf8(each.english));
        }
    }
}

TEST_F(HelpForScreenTest, InGermanThePageOpensInGerman) {
    window->resize(1440, 900);
    // The texts' language as the program's language setting switches it; the store's own
    // setting then rebuilds the window in it.
    const test::ScopedLanguage german(AppLanguage::de);
    store->setLanguage("de");
    settleWindow();
    for (const ScreenPage& each : screenPages) {
        SCOPED_TRACE(each.topic);
        HelpPage* shown = clickHelpOf(each.screen);
        ASSERT_NE(shown, nullptr);
        // The id is the same in both languages and just the title changes: "investments" is titled
        // "Geldanlagen" here.
        EXPECT_EQ(shown->topic().id, each.topic);
        const auto* title = shown->findChild<HelpText*>(QStringLiteral("helpPageTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->plainText(), QString::fromUtf8(each.german));
    }
    // The store returns to English while the window is still alive; the scoped language ends after
    // that, when the test returns.
    store->setLanguage("en");
    settleWindow();
}

} // namespace
} // namespace kelvo
