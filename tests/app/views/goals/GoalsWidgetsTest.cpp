#include <set>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "GoalsTestSupport.h"
#include "app/views/goals/GoalEditor.h"
#include "app/views/goals/GoalsEmpty.h"
#include "app/views/goals/GoalPanel.h"
#include "app/views/goals/GoalRowList.h"
#include "app/views/goals/GoalsView.h"
#include "app/views/goals/GoalsServices.h"
#include "app/views/goals/model/GoalActions.h"
#include "app/views/goals/model/GoalEditorForm.h"
#include "app/views/goals/model/GoalChanges.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Fields.h"
#include "core/planning/GoalSuggestions.h"
#include "core/planning/GoalValues.h"
#include "core/samples/SampleData.h"

namespace kelvo::goals_test {
namespace {

void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

class GoalsWidgets : public ::testing::Test {
protected:
    void SetUp() override { Theme::setSnapshot(true); }
    StoreFixture fixture;
};

TEST_F(GoalsWidgets, ARowClickOpensThePanelAndASecondClickOrATabChangeClosesIt) {
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    ViewContext context;
    context.setContentWidth(1200);
    GoalsView page(store, context, GoalsServices{}, std::nullopt);
    page.resize(1200, 900);
    page.show();
    settle();
    EXPECT_FALSE(page.panel());
    auto* rows = page.findChild<GoalRowList*>(QStringLiteral("goalRows"));
    ASSERT_TRUE(rows);
    ASSERT_FALSE(rows->rows().empty());
    const Uuid first = rows->rows()[0].id;
    const QPoint inside = rows->rowRect(0).topLeft() + QPoint(40, 10);
    QTest::mouseClick(rows, Qt::LeftButton, {}, inside);
    settle();
    ASSERT_TRUE(page.panel());
    EXPECT_EQ(page.selectedID(), first);
    // The rows were made again in their compact form; a click on the selected row closes the panel.
    rows = page.findChild<GoalRowList*>(QStringLiteral("goalRows"));
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(0).topLeft() + QPoint(40, 10));
    settle();
    EXPECT_FALSE(page.panel());
    page.setSelectedID(first);
    settle();
    ASSERT_TRUE(page.panel());
    page.setTab("Archived");
    settle();
    EXPECT_FALSE(page.panel());
    EXPECT_FALSE(page.selectedID());
}

TEST_F(GoalsWidgets, EachPaintedRowIsOneButtonToAssistiveTechnologies) {
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    ViewContext context;
    GoalsView page(store, context, GoalsServices{}, std::nullopt);
    page.resize(1200, 900);
    page.show();
    settle();
    auto* rows = page.findChild<GoalRowList*>(QStringLiteral("goalRows"));
    ASSERT_TRUE(rows);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rows);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->childCount(), static_cast<int>(rows->rows().size()));
    QAccessibleInterface* first = list->child(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->role(), QAccessible::Button);
    EXPECT_TRUE(first->text(QAccessible::Name).startsWith(rows->rows()[0].name));
    EXPECT_EQ(list->indexOfChild(first), 0);
    const Uuid id = rows->rows()[0].id;
    ASSERT_TRUE(first->actionInterface());
    first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_EQ(page.selectedID(), id);
}

TEST_F(GoalsWidgets, TheHoverButtonEditsOnlyWhileItShows) {
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    ViewContext context;
    GoalsView page(store, context, GoalsServices{}, std::nullopt);
    page.resize(1200, 900);
    page.show();
    settle();
    auto* rows = page.findChild<GoalRowList*>(QStringLiteral("goalRows"));
    ASSERT_TRUE(rows);
    const QPoint button = rows->hoverButtonRect(1).center();
    const Uuid second = rows->rows()[1].id;
    // Not hovered: the click falls through to the row, which opens the goal.
    QTest::mouseClick(rows, Qt::LeftButton, {}, button);
    settle();
    EXPECT_FALSE(store.sheet());
    EXPECT_EQ(page.selectedID(), second);
    page.setSelectedID(std::nullopt);
    settle();
    rows = page.findChild<GoalRowList*>(QStringLiteral("goalRows"));
    rows->setHovered(1);
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->hoverButtonRect(1).center());
    settle();
    ASSERT_TRUE(store.sheet());
    const auto* sheet = std::get_if<sheets::EditGoal>(&*store.sheet());
    ASSERT_TRUE(sheet && sheet->goal);
    EXPECT_EQ(sheet->goal->id, second);
    EXPECT_FALSE(page.selectedID());
}

// With every target met the targets card offers the next one, worked out from the books as they
// stand when it is pressed, after an edit too.
TEST_F(GoalsWidgets, TheAllReachedCardOpensTheNextTargetOfTheFirstAchievedGoal) {
    Workspace books = SampleData::demo();
    const LocalDate today = SampleData::demoToday();
    {
        const AnalyticsBooks analytics(books);
        for (std::size_t i = 0; i < books.goals.size(); ++i) {
            Goal reached = books.goals[i];
            if (reached.kind != Goal::Kind::target) continue;
            const Decimal step = roundStep(goalValue(analytics, reached.metric, today), false);
            if (!(step < reached.target)) continue;
            reached.target = step;
            books.goals.replace(i, std::move(reached));
        }
    }
    AppStore& store = fixture.over(books, today);
    ViewContext context;
    GoalsView page(store, context, GoalsServices{}, std::nullopt);
    page.resize(1200, 900);
    page.show();
    settle();
    const auto expected = [&] {
        const AnalyticsBooks now(store.workspace());
        const GoalLists lists = goalLists(now, today);
        EXPECT_FALSE(lists.achieved.empty());
        return nextTarget(now, lists.achieved.front().goal, today);
    };
    const auto pressed = [&]() -> std::optional<Goal> {
        store.setSheet(std::nullopt);
        auto* reached = page.findChild<AllReached*>();
        EXPECT_TRUE(reached && reached->onNext);
        if (!reached || !reached->onNext) return std::nullopt;
        reached->onNext();
        const auto* sheet = store.sheet() ? std::get_if<sheets::EditGoal>(&*store.sheet()) : nullptr;
        if (!sheet) return std::nullopt;
        return sheet->goal;
    };
    const std::optional<Goal> next = pressed();
    ASSERT_TRUE(next);
    const Goal want = expected();
    EXPECT_EQ(next->kind, Goal::Kind::target);
    EXPECT_EQ(next->metric, want.metric);
    EXPECT_EQ(next->target, want.target);

    // Archiving that goal hands the offer to the next achieved one.
    const Uuid first = [&] {
        const AnalyticsBooks now(store.workspace());
        return goalLists(now, today).achieved.front().goal.id;
    }();
    ASSERT_TRUE(store.perform(QStringLiteral("archive"),
                              [&](Workspace& edited) { GoalChanges::setArchived(edited, first, true); }));
    settle();
    const std::optional<Goal> after = pressed();
    ASSERT_TRUE(after);
    const Goal wantAfter = expected();
    EXPECT_NE(wantAfter.metric, want.metric);
    EXPECT_EQ(after->metric, wantAfter.metric);
    EXPECT_EQ(after->target, wantAfter.target);
}

TEST_F(GoalsWidgets, ArchivingTheOpenGoalFromItsPanelClosesIt) {
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    const Goal goal = store.workspace().goals[0];
    ViewContext context;
    GoalsView page(store, context, GoalsServices{}, goal.id);
    page.resize(1200, 900);
    page.show();
    settle();
    ASSERT_TRUE(page.panel());
    page.actions().archive(goal, true);
    settle();
    EXPECT_FALSE(page.panel());
    EXPECT_TRUE(store.workspace().goals[0].isArchived);
}

TEST_F(GoalsWidgets, TheEditorSavesTheTypedAmountInPlaceAndCloses) {
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    const std::size_t count = store.workspace().goals.size();
    Goal stored = store.workspace().goals[1];
    ViewContext context;
    bool closed = false;
    GoalEditor editor(store, context, stored, store.today(), [&] { closed = true; });
    editor.show();
    settle();
    editor.edit([](GoalEditorForm& form) { form.target = "12345"; });
    ASSERT_TRUE(editor.save());
    EXPECT_TRUE(closed);
    EXPECT_EQ(store.workspace().goals.size(), count);
    EXPECT_EQ(store.workspace().goals[1].id, stored.id);
    EXPECT_EQ(store.workspace().goals[1].target, stored.metric.isPercent() ? dec("123.45") : dec("12345"));
    // A second press finds it done.
    EXPECT_FALSE(editor.save());
}

TEST_F(GoalsWidgets, TheEditorDoesNotSaveWithoutAnAmount) {
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    const std::size_t count = store.workspace().goals.size();
    ViewContext context;
    bool closed = false;
    GoalEditor editor(store, context, std::nullopt, store.today(), [&] { closed = true; });
    EXPECT_FALSE(editor.save());
    EXPECT_FALSE(closed);
    EXPECT_EQ(store.workspace().goals.size(), count);
    editor.edit([](GoalEditorForm& form) { form.target = "30000"; });
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(store.workspace().goals.size(), count + 1);
    EXPECT_EQ(store.workspace().goals.back().name, "$30K monthly recurring revenue");
}


// Types `text` into the goal editor's name field key by key, the event loop running between keys.
void typeName(GoalEditor& editor, const QString& text) {
    auto* name = editor.findChild<TextField*>(QStringLiteral("goalName"));
    ASSERT_NE(name, nullptr);
    name->editor()->setFocus();
    QTest::keyClick(name->editor(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) {
        QTest::keyClick(name->editor(), c.toLatin1());
        settle();
    }
}

// An agent's change made while the editor is open (the window reloads it from disk) survives the
// editor's save: the fields the editor does not edit keep the books' current values, and a goal
// removed meanwhile is refused with a sentence rather than made again.
TEST_F(GoalsWidgets, TheEditorSavesIntoTheGoalAsItIsNowAndNeverBringsBackARemovedOne) {
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    const Goal stored = store.workspace().goals[1];
    ViewContext context;
    {
        bool closed = false;
        GoalEditor editor(store, context, stored, store.today(), [&] { closed = true; });
        editor.resize(1440, 900);
        editor.show();
        settle();
        ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&](Workspace& books) {
            GoalChanges::setArchived(books, stored.id, true);
            Goal changed = books.goals[1];
            changed.startValue = dec("777");
            changed.startDate = LocalDate(2020, 1, 2);
            books.goals.replace(1, changed);
        }));
        settle();
        typeName(editor, QStringLiteral("Mine"));
        ASSERT_TRUE(editor.save());
        EXPECT_TRUE(closed);
        const Goal& saved = store.workspace().goals[1];
        EXPECT_EQ(saved.name, "Mine");
        EXPECT_TRUE(saved.isArchived);
        EXPECT_EQ(saved.startValue, dec("777"));
        EXPECT_EQ(saved.startDate, LocalDate(2020, 1, 2));
    }
    {
        const std::size_t count = store.workspace().goals.size();
        bool closed = false;
        GoalEditor editor(store, context, store.workspace().goals[1], store.today(), [&] { closed = true; });
        editor.resize(1050, 540);
        editor.show();
        settle();
        ASSERT_TRUE(store.perform(QStringLiteral("agent"),
                                  [&](Workspace& books) { GoalChanges::remove(books, stored.id); }));
        settle();
        typeName(editor, QStringLiteral("X"));
        EXPECT_FALSE(editor.save());
        EXPECT_FALSE(closed);
        EXPECT_EQ(store.workspace().goals.size(), count - 1);
        ASSERT_TRUE(store.alert());
        EXPECT_EQ(store.alert()->message, QStringLiteral("It was deleted while this editor was open, so nothing was saved."));
    }
}

// A double click on "Send reminders" opens each reminder once.
TEST_F(GoalsWidgets, ADoubleClickOnSendRemindersOpensEachReminderOnce) {
    Workspace books = SampleData::demo();
    Goal guardrail;
    guardrail.id = Uuid::random();
    guardrail.kind = Goal::Kind::guardrail;
    guardrail.metric = *GoalEditorForm::metric(GoalMetricChoice::overdue, std::nullopt);
    guardrail.direction = Goal::Direction::atMost;
    guardrail.target = dec("0");
    guardrail.startDate = SampleData::demoToday();
    GoalChanges::add(books, guardrail);
    AppStore& store = fixture.over(books, SampleData::demoToday());
    ViewContext context;
    context.setContentWidth(1200);
    std::vector<Uuid> opened;
    GoalsServices services;
    services.emailReminder = [&opened](const Uuid& id) { opened.push_back(id); };
    GoalsView page(store, context, services, std::nullopt);
    page.resize(1440, 900);
    page.show();
    settle();
    page.setSelectedID(guardrail.id);
    settle();
    ASSERT_TRUE(page.panel());
    auto* send = page.findChild<QWidget*>(QStringLiteral("goalReminders"));
    ASSERT_TRUE(send) << "the demo has overdue invoices of customers with an email address";
    // The two clicks of a double click, as the window system delivers them.
    QTest::mouseClick(send, Qt::LeftButton);
    QTest::mouseClick(send, Qt::LeftButton);
    settle();
    ASSERT_FALSE(opened.empty());
    const std::set<Uuid> each(opened.begin(), opened.end());
    EXPECT_EQ(each.size(), opened.size());
}

// Archiving a goal that is gone says so and shows no "Archived" toast.
TEST_F(GoalsWidgets, ArchivingAGoneGoalIsRefusedWithoutAToast) {
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    const Goal stored = store.workspace().goals[0];
    ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&](Workspace& books) { GoalChanges::remove(books, stored.id); }));
    store.setToast(std::nullopt);
    GoalActions(store, {}, {}).archive(stored, true);
    EXPECT_FALSE(store.toast());
    EXPECT_TRUE(store.alert());
}

} // namespace
} // namespace kelvo::goals_test
