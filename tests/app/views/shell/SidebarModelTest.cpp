/*
 * Checks the sidebar's contents and wording without building any widget: inputs go in as plain
 * values, and the returned sections, click results and tip texts are compared. Most tests fill a
 * SidebarInputs, call sidebarSections and pick out what they need through the lookup helpers
 * below. Click and tip tests call their functions directly, with hand-made rows or titles.
 */
#include <gtest/gtest.h>

#include "app/views/shell/model/SidebarModel.h"

namespace kelvo {
namespace {

// The result refers into the vector passed in. With a temporary vector it lasts only to the end of
// the full expression, so callers either read a member at once or copy the section.
const SidebarSection& section(const std::vector<SidebarSection>& sections, std::string_view title) {
    for (const SidebarSection& s : sections) {
        if (s.title == title) return s;
    }
    // A missing title throws, which GoogleTest reports as a failure of the running test.
    throw std::logic_error("no section");
}

std::vector<std::string> rowTitles(const SidebarSection& s) {
    std::vector<std::string> titles;
    for (const SidebarRow& row : s.rows) titles.emplace_back(row.title);
    return titles;
}

// Collects across all sections in display order, so comparing with a one-element list also proves
// that no other row is lit.
std::vector<std::string> activeTitles(const std::vector<SidebarSection>& sections) {
    std::vector<std::string> titles;
    for (const SidebarSection& s : sections) {
        for (const SidebarRow& row : s.rows) {
            if (row.active) titles.emplace_back(row.title);
        }
    }
    return titles;
}

TEST(SidebarModelTest, InvestmentGainsIsOfferedOnlyWithHoldings) {
    SidebarInputs inputs;
    EXPECT_EQ(section(sidebarSections(inputs), "Reports").count, 5);
    inputs.hasHoldings = true;
    const SidebarSection reports = section(sidebarSections(inputs), "Reports");
    EXPECT_EQ(reports.count, 6);
    EXPECT_EQ(rowTitles(reports).back(), "Investment gains");
}

TEST(SidebarModelTest, AFoldedSectionKeepsOnlyTheRowShown) {
    SidebarInputs inputs;
    inputs.collapsed = {"Books"};
    inputs.screen = Screen::invoices;
    const SidebarSection books = section(sidebarSections(inputs), "Books");
    EXPECT_TRUE(books.folded);
    // The count still covers the whole section while folding cuts the rows to one, so the two must
    // not be derived from each other.
    EXPECT_EQ(books.count, 7);
    EXPECT_EQ(rowTitles(books), std::vector<std::string>{"Invoices"});
    inputs.screen = Screen::overview;
    EXPECT_TRUE(section(sidebarSections(inputs), "Books").rows.empty());
}

TEST(SidebarModelTest, FoldedWorkspaceShowsSettingsAndHelpOnlyWhenShown) {
    struct Case {
        const char* name;
        Screen screen;
        SettingsSection settings;
        std::vector<std::string> rows;
        std::vector<std::string> active;
    };
    const Case cases[] = {
        {"help shown", Screen::settings, SettingsSection::help, {"Settings", "Help"}, {"Help"}},
        {"another settings section", Screen::settings, SettingsSection::brands, {"Settings"}, {"Settings"}},
        {"another screen", Screen::taxes, SettingsSection::help, {}, {"Taxes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SidebarInputs inputs;
        inputs.collapsed = {"Workspace"};
        inputs.screen = c.screen;
        inputs.settingsSection = c.settings;
        const auto sections = sidebarSections(inputs);
        EXPECT_EQ(rowTitles(section(sections, "Workspace")), c.rows);
        EXPECT_EQ(activeTitles(sections), c.active);
    }
}

TEST(SidebarModelTest, TheJournalLightsTransactionsAndHasNoRowOfItsOwn) {
    SidebarInputs inputs;
    inputs.screen = Screen::journal;
    const auto sections = sidebarSections(inputs);
    EXPECT_EQ(activeTitles(sections), std::vector<std::string>{"Transactions"});
    for (const SidebarSection& s : sections) {
        // A row without a screen, such as Help, also passes, since an empty optional never equals
        // a value.
        for (const SidebarRow& row : s.rows) EXPECT_NE(row.screen, Screen::journal);
    }
}

TEST(SidebarModelTest, TheRailFoldsNothing) {
    SidebarInputs inputs;
    inputs.rail = true;
    inputs.collapsed = {"Books", "Reports"};
    for (const SidebarSection& s : sidebarSections(inputs)) {
        EXPECT_FALSE(s.folded);
        // Settings is followed by Help in an unfolded section.
        EXPECT_EQ(static_cast<int>(s.rows.size()), s.count + (s.title == "Workspace" ? 1 : 0));
    }
}

TEST(SidebarModelTest, SettingsWhileHelpIsShownOpensTheBusinessSection) {
    const SidebarRow settings{Screen::settings, "Settings", "gearshape", false};
    const SidebarRow help{std::nullopt, "Help", "questionmark.circle", true};
    // The second argument says whether help is showing. If so, Settings changes only the settings
    // section; otherwise it changes only the screen.
    EXPECT_EQ(sidebarClick(settings, true), (SidebarClick{std::nullopt, SettingsSection::business}));
    EXPECT_EQ(sidebarClick(settings, false), (SidebarClick{Screen::settings, std::nullopt}));
    EXPECT_EQ(sidebarClick(help, false), (SidebarClick{std::nullopt, SettingsSection::help}));
    const SidebarRow taxes{Screen::taxes, "Taxes", "building.columns", false};
    EXPECT_EQ(sidebarClick(taxes, true), (SidebarClick{Screen::taxes, std::nullopt}));
}

TEST(SidebarModelTest, HeaderTipsSayWhatAClickDoes) {
    EXPECT_EQ(sectionHeaderTip("Reports", true).toStdString(), "Show Reports");
    EXPECT_EQ(sectionHeaderTip("Reports", false).toStdString(), "Hide Reports");
    EXPECT_EQ(workspaceButtonTip("Kelvo Studio").toStdString(), "Kelvo Studio · Switch workspace");
}

} // namespace
} // namespace kelvo
