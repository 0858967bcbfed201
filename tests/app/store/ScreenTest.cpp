/*
 * Checks the fixed tables that give a screen its stored name, title, symbol, sidebar section and
 * report, and then the store's walk through its screens. The navigation tests build an AppStore on
 * sample books without a file and move it with setScreen, goBack and goForward. setScreen puts the
 * screen being left on the back stack and empties the forward stack, while the other two shift
 * screens between the stacks.
 */
#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/ReportScreens.h"
#include "app/store/state/InvestmentsState.h"
#include "core/preferences/Preferences.h"
#include "support/EditingBooks.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

struct NavigationFixture {
    test::TempFolder folder;
    // Built from the folder's path, so it must stay declared after the folder. The store gets a
    // pointer to it and comes last, so that it is destroyed first.
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    NavigationFixture() {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(test::EditingBooks().books, std::nullopt, options);
    }
};

TEST(ScreenTest, RawValuesTitlesAndSections) {
    EXPECT_EQ(enumFromName<Screen>("generalLedger"), Screen::generalLedger);
    EXPECT_EQ(enumFromName<Screen>("General ledger"), std::nullopt);
    EXPECT_EQ(screenTitle(Screen::agents), "Activity");
    EXPECT_EQ(screenSymbol(Screen::settings), "gearshape");
    std::size_t inSidebar = 0;
    for (const ScreenSection& section : screenSections()) {
        inSidebar += section.screens.size();
    }
    EXPECT_EQ(inSidebar, 23u); // all but the journal and the activity log
}

TEST(ScreenTest, EachReportKindOpensOnItsScreenAndBothAgingsShareOne) {
    const std::pair<ReportKind, Screen> cases[] = {
        {ReportKind::profitAndLoss, Screen::profitAndLoss}, {ReportKind::balanceSheet, Screen::balanceSheet},
        {ReportKind::cashFlow, Screen::cashFlow},           {ReportKind::trialBalance, Screen::trialBalance},
        {ReportKind::receivablesAging, Screen::aging},      {ReportKind::payablesAging, Screen::aging},
        {ReportKind::realizedGains, Screen::investmentGains}};
    static_assert(std::size(cases) == enumCases(ReportKind{}).size());
    for (const auto& [kind, screen] : cases) EXPECT_EQ(reportScreen(kind), screen) << enumName(kind);
}

TEST(NavigationTest, TheBackStackKeepsTheFiftyMostRecentScreens) {
    NavigationFixture fixture;
    AppStore& store = *fixture.store;
    EXPECT_EQ(store.screen(), Screen::transactions);
    // The 51 moves push transactions, overview, bills and so on; the cap of 50 drops transactions,
    // which leaves overview at the front.
    for (int i = 0; i < 51; ++i) {
        store.setScreen(i % 2 == 0 ? Screen::overview : Screen::bills);
    }
    ASSERT_EQ(store.backStack().size(), 50u);
    EXPECT_EQ(store.backStack().front(), Screen::overview); // the first screen left is gone
    store.setScreen(store.screen());
    EXPECT_EQ(store.backStack().size(), 50u);
}

TEST(NavigationTest, BackAndForwardMoveWithoutRemembering) {
    NavigationFixture fixture;
    AppStore& store = *fixture.store;
    // With both stacks empty, either move does nothing.
    store.goBack();
    store.goForward();
    EXPECT_TRUE(store.backStack().empty());
    EXPECT_TRUE(store.forwardStack().empty());

    store.setScreen(Screen::investments);
    store.editState<InvestmentsState>([](InvestmentsState& state) { state.investmentsAccountID = Uuid::random(); });
    store.setScreen(Screen::settings);
    // Leaving Investments clears the account picked there, and coming back does not restore it.
    EXPECT_EQ(store.state<InvestmentsState>().investmentsAccountID, std::nullopt);
    store.goBack();
    EXPECT_EQ(store.screen(), Screen::investments);
    EXPECT_EQ(store.state<InvestmentsState>().investmentsAccountID, std::nullopt);
    EXPECT_EQ(store.forwardStack(), std::vector<Screen>{Screen::settings});
    store.goForward();
    EXPECT_EQ(store.screen(), Screen::settings);
    store.goBack();
    // A new move after going back drops settings from the forward stack, so the goForward below
    // stays on contacts.
    store.setScreen(Screen::contacts);
    EXPECT_TRUE(store.forwardStack().empty());
    store.goForward();
    EXPECT_EQ(store.screen(), Screen::contacts);
}

} // namespace
} // namespace kelvo
