// The activity page offscreen over the fixture books: what other screens ask of it, the panel
// that follows the selection, the review banner, and the row's controls reaching the store.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "app/snapshot/activity/ActivityFixture.h"
#include "app/store/AppStore.h"
#include "app/store/state/ActivityState.h"
#include "app/views/activity/ActivityList.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/activity/ChangePanel.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/AIBadge.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

class ActivityViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Theme::setSnapshot(true);
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(fixture().w, std::nullopt, options);
        store->setScreen(Screen::agents);
    }
    static const Snapshot::ActivityFixture& fixture() {
        static const Snapshot::ActivityFixture made = Snapshot::activityBooks();
        return made;
    }
    void click(ActivityView& page, const QRect& where) {
        QWidget* viewport = page.list()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, where.center());
        settle();
    }
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    ViewContext context;
};

TEST_F(ActivityViewTest, AFocusRequestWinsOverATabRequestAndOpensThePanel) {
    const Uuid focus = fixture().ids.at("contact");
    store->setState(ActivityState{std::string("Undone"), focus});
    ActivityView page(*store, context);
    page.resize(1200, 800);
    page.show();
    settle();
    EXPECT_EQ(page.pageState().tab, "All");
    EXPECT_EQ(page.pageState().selectedID, focus);
    EXPECT_EQ(store->state<ActivityState>(), ActivityState{}); // taken
    ASSERT_TRUE(page.panel());

    // A tab asked for while the page is shown is taken at once.
    store->setState(ActivityState{std::string("To review"), std::nullopt});
    settle();
    EXPECT_EQ(page.pageState().tab, "To review");
    page.panel()->close();
    settle();
    EXPECT_FALSE(page.pageState().selectedID);
    EXPECT_FALSE(page.panel());
}

TEST_F(ActivityViewTest, ClickingARowSelectsItAndItsUndoAsksTheStore) {
    ActivityView page(*store, context);
    page.resize(1400, 900);
    page.show();
    settle();
    const std::optional<Uuid> contact = Snapshot::activityItemID(fixture(), "contact");
    ASSERT_TRUE(contact);
    click(page, page.list()->lineRect(*contact));
    EXPECT_EQ(page.pageState().selectedID, contact);
    const QRect undo = page.list()->controlRect(*contact, QStringLiteral("undo"));
    ASSERT_FALSE(undo.isEmpty());
    click(page, undo);
    ASSERT_TRUE(store->confirmation());
    const std::size_t before = store->workspace().history.size();
    store->confirmation()->action();
    settle();
    EXPECT_EQ(store->workspace().history.size(), before + 1);
    // The undone change stays listed with its Redo, which puts it back as a new change.
    const QRect redo = page.list()->controlRect(*contact, QStringLiteral("redo"));
    ASSERT_FALSE(redo.isEmpty());
    click(page, redo);
    EXPECT_EQ(store->workspace().history.size(), before + 2);
}

TEST_F(ActivityViewTest, AGroupFoldsAndTheSelectionFollowsTheListWhenItsRowLeaves) {
    ActivityView page(*store, context);
    page.resize(1400, 900);
    page.show();
    settle();
    const std::optional<Uuid> group = Snapshot::activityItemID(fixture(), "group-1");
    ASSERT_TRUE(group);
    const std::size_t open = page.list()->lines().size();
    click(page, page.list()->controlRect(*group, QStringLiteral("toggle")));
    EXPECT_EQ(page.list()->lines().size(), open - 3);

    // On "To review" the void leaves the list once reviewed: the selection moves on.
    const Uuid voided = fixture().ids.at("void");
    page.edit([&](ActivityPageState& s) {
        s.tab = "To review";
        s.selectedID = voided;
    });
    settle();
    store->markReviewed({voided});
    settle();
    ASSERT_TRUE(page.pageState().selectedID);
    EXPECT_NE(*page.pageState().selectedID, voided);
}

// In a window too narrow for the panel beside the list, the panel floats over the list's
// trailing part; the rows then lay out in what is left, so the selected row's undo stays in
// sight beside the panel instead of under it, either way the interface runs.
TEST_F(ActivityViewTest, RowsLayOutBesideTheFloatingPanel) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        context.setContentWidth(998);
        const std::optional<Uuid> contact = Snapshot::activityItemID(fixture(), "contact");
        ASSERT_TRUE(contact);
        ActivityView page(*store, context, "All", contact);
        page.setLayoutDirection(direction);
        page.resize(998, 800);
        page.show();
        settle();
        ASSERT_TRUE(page.panel());
        QWidget* viewport = page.list()->viewport();
        const QWidget* frame = page.findChild<QWidget*>(QStringLiteral("detailPanel"));
        ASSERT_TRUE(frame);
        const QRect panel(viewport->mapFrom(frame->parentWidget(), frame->pos()), frame->size());
        ASSERT_TRUE(panel.intersects(viewport->rect())); // it floats over the list
        EXPECT_EQ(page.list()->coveredWidth(), panel.intersected(viewport->rect()).width());
        const QRect undo = page.list()->controlRect(*contact, QStringLiteral("undo"));
        ASSERT_FALSE(undo.isEmpty());
        EXPECT_FALSE(undo.intersects(panel));
        EXPECT_TRUE(viewport->rect().contains(undo));

        // Closed, the panel leaves the whole width to the rows again.
        page.panel()->close();
        settle();
        EXPECT_EQ(page.list()->coveredWidth(), 0);
    }
}

// The fixture keeps two proposals waiting: the coffee company's setup, then the accountant's,
// which a different agent sends and so does not merge into the first.
TEST_F(ActivityViewTest, TheFixtureHoldsTheSetupAndTheAccountantsProposal) {
    const Workspace& books = fixture().w;
    ASSERT_EQ(books.proposals.size(), 2u);
    EXPECT_EQ(books.proposals[0].id, fixture().ids.at("kopi"));
    ASSERT_TRUE(fixture().proposalID);
    const AgentProposal& accountant = books.proposals[1];
    EXPECT_EQ(accountant.id, *fixture().proposalID);
    EXPECT_EQ(accountant.agent, "Codex");
    EXPECT_EQ(accountant.accounts.size(), 4u);
    EXPECT_EQ(accountant.contacts.size(), 2u);
    EXPECT_FALSE(accountant.openingBalances);
    EXPECT_TRUE(accountant.profile && accountant.settings);
}

TEST(AIBadgeTest, ShowsTheShortNameAndSaysTheWholeOne) {
    EXPECT_EQ(AIBadge::shortName(QStringLiteral("Claude Code")), QStringLiteral("Claude"));
    EXPECT_EQ(AIBadge::shortName(QStringLiteral("Codex")), QStringLiteral("Codex"));
    for (const bool compact : {false, true}) {
        const AIBadge badge(QStringLiteral("Claude Code"), compact);
        EXPECT_EQ(badge.toolTip(), QStringLiteral("Made by Claude Code"));
        EXPECT_EQ(badge.accessibleName(), QStringLiteral("Made by Claude Code"));
    }
    EXPECT_LT(AIBadge(QStringLiteral("Claude Code"), false).sizeHint().width(),
              AIBadge(QStringLiteral("Claude Codes"), false).sizeHint().width());
}

} // namespace
} // namespace kelvo
