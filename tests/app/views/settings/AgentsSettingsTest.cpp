#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "app/services/McpSnippets.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/ConnectCard.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/AgentsSettings.h"
#include "app/views/settings/model/AgentsPage.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "support/WorkspaceBooks.h"
#include "views/settings/SettingsPagesFixture.h"

namespace kelvo::agents_settings_test {
namespace {

using namespace kelvo::test;

TEST(AgentsPageModel, HiddenSummaryCountsExistingAccountsArchivedOrNot) {
    WorkspaceBooks b;
    const Account cash = b.account("1000", "Cash", AccountType::asset);
    const Account rent = b.account("6000", "Rent", AccountType::expense);
    const Account old = b.account("6100", "Old", AccountType::expense, false, std::nullopt, true);
    std::vector<Uuid>& hidden = b.books.agentSettings.hiddenAccountIDs;
    EXPECT_EQ(AgentsPage::hiddenSummary(b.books), "None");
    hidden = {Uuid::random()};
    EXPECT_EQ(AgentsPage::hiddenSummary(b.books), "None");
    hidden.push_back(rent.id);
    EXPECT_EQ(AgentsPage::hiddenSummary(b.books), "6000 · Rent");
    hidden.push_back(old.id);
    EXPECT_EQ(AgentsPage::hiddenSummary(b.books), "2 accounts");

    // The archived account still counts but is no longer offered.
    const std::vector<AgentsPage::HiddenChoice> choices = AgentsPage::hiddenChoices(b.books);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].account, cash.id);
    EXPECT_FALSE(choices[0].hidden);
    EXPECT_EQ(choices[1].title, "6000 · Rent");
    EXPECT_TRUE(choices[1].hidden);
}

TEST(AgentsPageModel, ToggleRemovesEveryCopyAndAppendsOnlyWhatWasShown) {
    const Uuid a = Uuid::random();
    const Uuid b = Uuid::random();
    AgentSettings settings;
    settings.hiddenAccountIDs = {a, b, a};
    AgentsPage::toggleHidden(settings, a, true);
    EXPECT_EQ(settings.hiddenAccountIDs, std::vector<Uuid>{b});
    AgentsPage::toggleHidden(settings, a, false);
    EXPECT_EQ(settings.hiddenAccountIDs, (std::vector<Uuid>{b, a}));
}

TEST(AgentsPageModel, SnippetsQuoteTheProgramPath) {
    const std::vector<AgentsPage::ConnectChoice> plain = AgentsPage::connectChoices("/opt/Kelvo App/kelvo");
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain[0].snippet, "claude mcp add --scope user kelvo -- \"/opt/Kelvo App/kelvo\" --mcp");
    EXPECT_EQ(plain[1].snippet, "codex mcp add kelvo -- \"/opt/Kelvo App/kelvo\" --mcp");
    EXPECT_EQ(plain[2].snippet, R"("kelvo": { "command": "/opt/Kelvo App/kelvo", "args": ["--mcp"] })");
    EXPECT_EQ(plain[3].snippet, "\"/opt/Kelvo App/kelvo\" --mcp");
    EXPECT_STREQ(plain[3].title, "Any other MCP app");
    EXPECT_STREQ(plain[0].detail, "Paste this in a terminal once:");

    // A path a shell would read inside double quotes stays one word that starts nothing; the
    // configuration writes it as a JSON string.
    const std::vector<AgentsPage::ConnectChoice> odd = AgentsPage::connectChoices("/tmp/a\"$(x)'b/kelvo");
    EXPECT_EQ(odd[0].snippet, "claude mcp add --scope user kelvo -- '/tmp/a\"$(x)'\\''b/kelvo' --mcp");
    EXPECT_EQ(odd[3].snippet, "'/tmp/a\"$(x)'\\''b/kelvo' --mcp");
    EXPECT_EQ(odd[2].snippet, R"("kelvo": { "command": "/tmp/a\"$(x)'b/kelvo", "args": ["--mcp"] })");
}

TEST_F(SettingsPages, TheHeaderButtonShowsAndHidesTheConnectCards) {
    WorkspaceBooks b;
    AppStore& store = over(b.books);
    ViewContext context;
    store.preferences().set("aiAgentsTab", JSONValue("Apps & permissions"));
    AgentsSettings page(store, context, parts_);
    settle();
    EXPECT_FALSE(page.showsSetup());
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("connectCards")));
    EXPECT_TRUE(page.findChild<HeaderButton*>(QStringLiteral("connectApp")));

    page.toggleSetup();
    settle();
    auto* cards = page.findChild<QWidget*>(QStringLiteral("connectCards"));
    ASSERT_TRUE(cards);
    const QList<ConnectCard*> four = cards->findChildren<ConnectCard*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(four.size(), 4);
    auto* snippet = four[0]->findChild<TextLabel*>(QStringLiteral("snippet"));
    ASSERT_TRUE(snippet);
    // The running program, as one quoted shell word.
    const std::string path = McpSnippets::programPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(snippet->text().toStdString(), "claude mcp add --scope user kelvo -- \"" + path + "\" --mcp");

    page.toggleSetup();
    settle();
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("connectCards")));

    // A page made again starts with the cards hidden.
    page.toggleSetup();
    AgentsSettings again(store, context, parts_);
    EXPECT_FALSE(again.showsSetup());
}

TEST_F(SettingsPages, HidingAnAccountWritesTheBooksAndTheButtonSaysWhich) {
    WorkspaceBooks b;
    b.account("1000", "Cash", AccountType::asset);
    const Account rent = b.account("6000", "Rent", AccountType::expense);
    AppStore& store = over(b.books);
    ViewContext context;
    store.preferences().set("aiAgentsTab", JSONValue("Apps & permissions"));
    AgentsSettings page(store, context, parts_);
    settle();
    auto* dropdown = page.findChild<ADropdown*>(QStringLiteral("hiddenAccounts"));
    ASSERT_TRUE(dropdown);

    page.show();
    dropdown->click();
    settle();
    ASSERT_TRUE(dropdown->isOpen());
    const QPointer<ADropdown> first = dropdown;
    page.toggleHidden(rent.id, false);
    settle();
    EXPECT_EQ(store.workspace().agentSettings.hiddenAccountIDs, std::vector<Uuid>{rent.id});
    // The list stays open over the rebuilt page while accounts are toggled.
    auto* rebuilt = page.findChild<ADropdown*>(QStringLiteral("hiddenAccounts"));
    ASSERT_TRUE(rebuilt);
    EXPECT_FALSE(first);
    EXPECT_TRUE(rebuilt->isOpen());
    EXPECT_EQ(AgentsPage::hiddenSummary(store.workspace()), "6000 · Rent");
    // The rebuilt page shows the new choice; pressing the hidden account shows it again.
    page.toggleHidden(rent.id, true);
    settle();
    EXPECT_TRUE(store.workspace().agentSettings.hiddenAccountIDs.empty());
    EXPECT_EQ(AgentsPage::hiddenSummary(store.workspace()), "None");
    EXPECT_TRUE(page.findChild<ADropdown*>(QStringLiteral("hiddenAccounts")));
}

// Reading cannot wait for the user, so its row offers what the gate does, Off and Allow; books
// that hold Ask first for it (older books, another program) show Off, which it counts as, and say
// so under the row's title. A click, and the keys, store the other choice.
TEST_F(SettingsPages, ReadingOffersOffAndAllowAndSaysAskFirstCountsAsOff) {
    WorkspaceBooks b;
    b.books.agentSettings.set(AgentPermission::ask, AgentArea::read);
    AppStore& store = over(b.books);
    ViewContext context;
    store.preferences().set("aiAgentsTab", JSONValue("Apps & permissions"));
    AgentsSettings page(store, context, parts_);
    page.resize(1440, 900);
    page.show();
    settle();
    const auto reading = [&page] { return page.findChild<ASegmented*>(QStringLiteral("permission-0")); };
    // The hint of the row that holds `control`, as the page shows it.
    const auto hintOf = [](QWidget* control) {
        QWidget* row = control;
        while (row != nullptr && qobject_cast<SettingRow*>(row) == nullptr) row = row->parentWidget();
        auto* setting = qobject_cast<SettingRow*>(row);
        return setting != nullptr && setting->hintLabel() != nullptr ? setting->hintLabel()->text() : QString();
    };
    ASSERT_TRUE(reading());
    EXPECT_EQ(reading()->props().labels, (std::vector<QString>{"Off", "Allow"}));
    EXPECT_EQ(reading()->props().selected, std::optional<std::size_t>(0));
    EXPECT_EQ(hintOf(reading()),
              "Accounts, entries, reports, activity, contacts. Set to Ask first, which counts as Off: a read can’t "
              "wait for your approval, so agents read nothing until you choose Allow.");
    // Every area that changes the books keeps its three choices.
    for (int at = 1; at < 10; ++at) {
        auto* control = page.findChild<ASegmented*>(QStringLiteral("permission-") + QString::number(at));
        ASSERT_TRUE(control) << at;
        EXPECT_EQ(control->props().labels.size(), 3u) << at;
    }

    QTest::mouseClick(reading()->segment(1), Qt::LeftButton);
    settle();
    EXPECT_EQ(store.workspace().agentSettings.permissions.at("read"), AgentPermission::allow);
    ASSERT_TRUE(reading());
    EXPECT_EQ(reading()->props().selected, std::optional<std::size_t>(1));
    EXPECT_EQ(hintOf(reading()), "Accounts, entries, reports, activity, contacts");

    // The keys alone: the arrow picks Off, as a click does.
    reading()->segment(1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    settle();
    EXPECT_EQ(store.workspace().agentSettings.permissions.at("read"), AgentPermission::off);
}

} // namespace
} // namespace kelvo::agents_settings_test
