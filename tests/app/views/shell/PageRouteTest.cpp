/*
 * Checks how a screen and the record it is opened for are turned into a PageRoute: the page's
 * identity, the selected record, and the tab, kind and preference it starts with. pageRoute is
 * called as a plain function of its two arguments, so no store or view is needed.
 */
#include <gtest/gtest.h>

#include "app/store/PageRoute.h"

namespace kelvo {
namespace {

// A fixed id, used for every focused record; parse gives an optional, and the star relies on this
// text being a valid UUID.
const Uuid focused = *Uuid::parse("0F0E0D0C-0B0A-4908-8706-050403020100");

TEST(PageRouteTest, PagesOpenedForARecordTakeItsIdInTheirIdentity) {
    struct Case {
        Screen screen;
        PageFocus focus;
        std::string identity;
        std::optional<Uuid> selected;
    };
    const std::string id = focused.toString();
    // Each screen reads one slot of the focus: goals, investments, contacts and the chart the
    // first, invoices and bills the second, recurring the third. Without an id the identity keeps
    // its bare prefix, "goals-". Journal and taxes get all three slots filled to show that they
    // take none of them.
    const Case cases[] = {
        {Screen::goals, {}, "goals-", std::nullopt},
        {Screen::goals, {focused, {}, {}}, "goals-" + id, focused},
        {Screen::invoices, {{}, focused, {}}, "invoices-" + id, focused},
        {Screen::bills, {{}, focused, {}}, "bills-" + id, focused},
        {Screen::recurring, {{}, {}, focused}, "recurring-" + id, focused},
        {Screen::investments, {focused, {}, {}}, "investments-" + id, focused},
        {Screen::contacts, {focused, {}, {}}, "contacts-" + id, focused},
        {Screen::chartOfAccounts, {focused, {}, {}}, "accounts-" + id, focused},
        {Screen::journal, {focused, focused, focused}, "journal", std::nullopt},
        {Screen::taxes, {focused, focused, focused}, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.screen)));
        const PageRoute route = pageRoute(c.screen, c.focus);
        EXPECT_EQ(route.identity, c.identity);
        EXPECT_EQ(route.selectedID, c.selected);
    }
}

// An empty focus is passed throughout, so these values depend on the screen alone.
TEST(PageRouteTest, PagesStartOnTheirTabsAndKinds) {
    EXPECT_EQ(pageRoute(Screen::goals, {}).tab, "Active");
    EXPECT_EQ(pageRoute(Screen::transactions, {}).tab, "All");
    EXPECT_EQ(pageRoute(Screen::journal, {}).tab, "Journals");
    EXPECT_EQ(pageRoute(Screen::invoices, {}).tab, "Unpaid");
    EXPECT_EQ(pageRoute(Screen::taxes, {}).tab, "Summary");
    EXPECT_EQ(pageRoute(Screen::planner, {}).tab, "Forecast");
    EXPECT_EQ(pageRoute(Screen::agents, {}).tab, "All");
    EXPECT_EQ(pageRoute(Screen::bills, {}).documentKind, DocumentKind::bill);
    EXPECT_EQ(pageRoute(Screen::aging, {}).reportKind, ReportKind::receivablesAging);
    EXPECT_EQ(pageRoute(Screen::investmentGains, {}).reportKind, ReportKind::realizedGains);
    EXPECT_EQ(pageRoute(Screen::analytics, {}).preference, "analyticsRange");
    EXPECT_EQ(pageRoute(Screen::chartOfAccounts, {}).preference, "chartStarterNoticeDismissed");
    EXPECT_EQ(pageRoute(Screen::taxes, {}).preference, "taxMatchNoticesSeen");
}

// Both screens read the same slot of the focus, so only the prefix keeps the two identities apart.
TEST(PageRouteTest, InvoicesAndBillsOfOneDocumentAreDifferentPages) {
    const PageFocus focus{{}, focused, {}};
    EXPECT_NE(pageRoute(Screen::invoices, focus).identity, pageRoute(Screen::bills, focus).identity);
}

} // namespace
} // namespace kelvo
