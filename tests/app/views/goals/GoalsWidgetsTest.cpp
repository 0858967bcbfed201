#include <set>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include "GoalsTestSupport.h"
#include "app/views/goals/GoalEditor.h"
#include "app/views/goals/GoalsEmpty.h"
#include "app/views/goals/GoalPanel.h"
#include "app/views/goals/GoalRowList.h"
#include "app/views/goals/GoalsView.h"
#include "app/views/goals/GoalsServices.h"
#include "app/views/goals/GoalActions.h"
#include "app/views/goals/model/GoalEditorForm.h"
#include "app/views/goals/model/GoalChanges.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/model/GoalTexts.h"
#include "core/money/Format.h"
#include "core/planning/GoalSuggestions.h"
#include "core/planning/GoalValues.h"
#include "core/samples/SampleData.h"
#include "app/views/kit/controls/Buttons.h"
#include "support/DemoWindow.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/UserInput.h"
#include "support/TestWindow.h"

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

// The goal editor's control named `name`, scrolled into the sheet's visible part as the user
// scrolls the sheet's body to it.
template <typename T>
T* shownIn(const SheetInWindow& shown, const char* name) {
    T* control = shown.find<T>(name);
    if (!control) return nullptr;
    for (QWidget* up = control->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(control, 0, 0);
    letEventsRun();
    return control;
}

// A new goal made as a user makes it, at both window sizes: the kind card clicked, the measure
// picked from its list, the amount and the name typed key by key. Each field shows what was
// typed and keeps the focus; Save waits, saying why, until there is an amount; the preview and
// the footer are where the user sees them; the saved goal is what was typed.
TEST_F(GoalsWidgets, ANewGoalTypedKeyByKeyShowsAndSavesWhatWasTyped) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
        const std::size_t count = store.workspace().goals.size();
        ViewContext context;
        int closed = 0;
        SheetInWindow shown(new GoalEditor(store, context, std::nullopt, store.today(), [&] { ++closed; }), size.size);
        StyledButton* save = shown.button("goalSave");
        ASSERT_TRUE(save);
        EXPECT_TRUE(isOnScreen(save));
        EXPECT_FALSE(save->isEnabled());
        auto* status = shown.find<QWidget>("sheetStatus");
        ASSERT_TRUE(status);
        EXPECT_EQ(status->accessibleName(), QStringLiteral("Add an amount to save."));
        // Return does nothing while Save waits.
        pressKey(shown.sheet, Qt::Key_Return);
        EXPECT_EQ(store.workspace().goals.size(), count);

        click(shown.find<QWidget>("goalKindGuardrail"));
        ASSERT_TRUE(chooseOption(shown.find<ASelect>("goalMeasure"), static_cast<int>(GoalMetricChoice::cash)));
        EXPECT_EQ(status->accessibleName(), QStringLiteral("Add a limit to save."));
        auto* amount = shownIn<MoneyField>(shown, "goalAmountMoney");
        ASSERT_TRUE(amount && amount->isVisible());
        typeKeyByKey(amount->editor(), QStringLiteral("25000"));
        EXPECT_EQ(amount->editor()->text(), QStringLiteral("25,000"));
        EXPECT_TRUE(amount->editor()->hasFocus());
        auto* name = shownIn<TextField>(shown, "goalName");
        ASSERT_TRUE(name);
        typeKeyByKey(name->editor(), QStringLiteral("Keep a cushion"));
        EXPECT_EQ(name->editor()->text(), QStringLiteral("Keep a cushion"));
        EXPECT_TRUE(name->editor()->hasFocus());
        EXPECT_EQ(name->editor()->cursorPosition(), name->editor()->text().size());
        EXPECT_TRUE(isOnScreen(shownIn<QWidget>(shown, "goalPreview")));
        EXPECT_TRUE(isOnScreen(save));
        ASSERT_TRUE(save->isEnabled());
        EXPECT_TRUE(status->accessibleName().isEmpty());

        click(save);
        EXPECT_EQ(closed, 1);
        // A second press (a double click) finds it done.
        click(save);
        ASSERT_EQ(store.workspace().goals.size(), count + 1);
        const Goal& saved = store.workspace().goals.back();
        EXPECT_EQ(saved.name, "Keep a cushion");
        EXPECT_EQ(saved.kind, Goal::Kind::guardrail);
        EXPECT_EQ(saved.metric, cash);
        EXPECT_EQ(saved.target, dec("25000"));
    }
}

// Books kept in pounds show their examples of a target in pounds: the empty page's explanation
// and the new goal's name field, where dollars used to stand whatever the books' currency.
TEST_F(GoalsWidgets, TheExamplesOfATargetAreInTheBooksCurrency) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Workspace books = SampleData::demo();
        books.reporting = CurrencyCode("GBP");
        books.goals = {};
        AppStore& store = fixture.over(books, SampleData::demoToday());
        ViewContext context;
        TestWindow window(size);
        auto* page = new GoalsView(store, context, GoalsServices{}, std::nullopt);
        window.setCentralWidget(page);
        window.show();
        settle();
        auto* empty = page->findChild<EmptyGoals*>(QStringLiteral("goalsEmpty"));
        ASSERT_TRUE(empty && empty->isVisible());
        QStringList shown;
        for (const QLabel* label : empty->findChildren<QLabel*>())
            if (label->isVisible()) shown << label->text();
        const QString all = shown.join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QStringLiteral("like £25K MRR by June"))) << all.toStdString();
        EXPECT_FALSE(all.contains(QLatin1Char('$'))) << all.toStdString();

        SheetInWindow editor(new GoalEditor(store, context, std::nullopt, store.today(), [] {}), size.size);
        auto* name = shownIn<TextField>(editor, "goalName");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->editor()->placeholderText(), QStringLiteral("e.g. £50K MRR by June"));
    }
}

// Editing a stored target offers to fill its bar from today's value of the measure, not from the
// value the goal started at.
TEST_F(GoalsWidgets, EditingAGoalOffersToFillFromTodaysValue) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Workspace books = SampleData::demo();
        Goal stored = goal(Goal::Kind::target, cash, Goal::Direction::atLeast, "900000");
        stored.startValue = dec("42");
        stored.startDate = LocalDate(2025, 2, 2);
        GoalChanges::add(books, stored);
        AppStore& store = fixture.over(books, SampleData::demoToday());
        const AnalyticsBooks analytics(store.workspace());
        const std::optional<Decimal> now = GoalEditorForm::open(stored, store.today(), store.workspace(), Format::state().locale)
                                               .now(analytics, store.today());
        ASSERT_TRUE(now && *now != dec("42"));
        ViewContext context;
        SheetInWindow shown(new GoalEditor(store, context, stored, store.today(), [] {}), size.size);
        auto* fill = shownIn<ASegmented>(shown, "goalFill");
        ASSERT_TRUE(fill);
        ASSERT_EQ(fill->props().labels.size(), 2U);
        const QString today = fill->props().labels[1];
        EXPECT_TRUE(today.startsWith(QStringLiteral("Today’s ")) &&
                    today.contains(formatMetric(*now, cash, store.workspace().reporting)))
            << today.toStdString();
    }
}

// An agent's change made while the editor is open (the window reloads it from disk) survives the
// editor's save: the fields the editor does not edit keep the books' current values, and a goal
// removed meanwhile is refused with a sentence rather than made again.
TEST_F(GoalsWidgets, TheEditorSavesIntoTheGoalAsItIsNowAndNeverBringsBackARemovedOne) {
    for (const WindowSize& size : windowSizes) {
        for (const bool removed : {false, true}) {
            SCOPED_TRACE(std::string(size.name) + (removed ? " removed" : " changed"));
            AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
            const Goal stored = store.workspace().goals[1];
            const std::size_t count = store.workspace().goals.size();
            ViewContext context;
            int closed = 0;
            SheetInWindow shown(new GoalEditor(store, context, stored, store.today(), [&] { ++closed; }), size.size);
            // Opened and left as it is, it has nothing to save.
            ASSERT_TRUE(shown.button("goalSave"));
            EXPECT_FALSE(shown.button("goalSave")->isEnabled());
            ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&](Workspace& books) {
                if (removed) {
                    GoalChanges::remove(books, stored.id);
                    return;
                }
                GoalChanges::setArchived(books, stored.id, true);
                Goal changed = books.goals[1];
                changed.startValue = dec("777");
                changed.startDate = LocalDate(2020, 1, 2);
                books.goals.replace(1, changed);
            }));
            letEventsRun();
            auto* name = shownIn<TextField>(shown, "goalName");
            ASSERT_TRUE(name);
            typeKeyByKey(name->editor(), QStringLiteral("Mine"));
            EXPECT_EQ(name->editor()->text(), QStringLiteral("Mine"));
            // Return saves, as the Save button does.
            pressKey(shown.sheet, Qt::Key_Return);
            if (removed) {
                EXPECT_EQ(closed, 0);
                EXPECT_EQ(store.workspace().goals.size(), count - 1);
                ASSERT_TRUE(store.alert());
                EXPECT_EQ(store.alert()->message,
                          QStringLiteral("It was deleted while this editor was open, so nothing was saved."));
                continue;
            }
            EXPECT_EQ(closed, 1);
            ASSERT_EQ(store.workspace().goals.size(), count);
            const Goal& saved = store.workspace().goals[1];
            EXPECT_EQ(saved.name, "Mine");
            EXPECT_EQ(saved.target, stored.target);
            EXPECT_TRUE(saved.isArchived);
            EXPECT_EQ(saved.startValue, dec("777"));
            EXPECT_EQ(saved.startDate, LocalDate(2020, 1, 2));
        }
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
    services.emailReminders = [&opened](AppStore&, const std::vector<Uuid>& ids) {
        opened.insert(opened.end(), ids.begin(), ids.end());
    };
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

// A breached guardrail's panel offers its reminders and "Ask AI why" with their whole titles at
// the default and at the least window: side by side where both fit, else one under the other
// (German's "KI nach dem Grund fragen" was cut beside "2 Erinnerungen senden").
TEST_F(GoalsWidgets, ThePanelsButtonsKeepTheirWholeTitlesInALongerLanguage) {
    const test::ScopedLanguage german(AppLanguage::de);
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    std::optional<Uuid> overdue;
    for (const Goal& goal : store.workspace().goals)
        if (goal.metric.kind() == GoalMetricKind::overdueShare) overdue = goal.id;
    ASSERT_TRUE(overdue);
    ViewContext context;
    GoalsServices services;
    services.emailReminders = [](AppStore&, const std::vector<Uuid>&) {};
    GoalsView page(store, context, services, std::nullopt);
    for (const QSize size : {QSize(1200, 852), QSize(810, 492)}) {
        SCOPED_TRACE(size.width());
        context.setContentWidth(size.width());
        page.resize(size);
        page.show();
        settle();
        page.setSelectedID(*overdue);
        settle();
        ASSERT_TRUE(page.panel());
        auto* send = page.panel()->findChild<HeaderButton*>(QStringLiteral("goalReminders"));
        auto* ask = page.panel()->findChild<QWidget*>(QStringLiteral("goalAskAI"));
        ASSERT_TRUE(send && ask);
        for (QWidget* button : {static_cast<QWidget*>(send), ask}) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->accessibleName().toStdString();
            const QRect shown(button->mapTo(page.panel(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(page.panel()->rect().contains(shown)) << button->accessibleName().toStdString();
        }
        EXPECT_EQ(ask->accessibleName(), QStringLiteral("KI nach dem Grund fragen"));
    }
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

// A goal archived from its panel's menu by the keys and then undone from the toast's button in
// the window: the archive and its undo are two changes of the history, the undo naming the
// archive, and Redo's key archives the goal again as a third.
TEST(GoalsWindowTest, AnArchiveUndoneFromTheToastIsAChangeOfItsOwn) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        test::DemoWindow w(size.size);
        AppStore& store = *w.store;
        QWidget* window = w.window.get();
        store.setScreen(Screen::goals);
        test::letEventsRun();
        auto* page = qobject_cast<GoalsView*>(w.page());
        ASSERT_NE(page, nullptr);
        const Goal goal = store.workspace().goals[0];
        ASSERT_FALSE(goal.isArchived);
        page->setSelectedID(goal.id);
        settle();
        auto* more = page->findChild<QWidget*>(QStringLiteral("goalPanelMore"));
        ASSERT_NE(more, nullptr);
        const std::size_t count = store.workspace().history.size();
        test::click(more);
        // Edit…, then Archive.
        test::pressKey(window, Qt::Key_Down);
        test::pressKey(window, Qt::Key_Down);
        test::pressKey(window, Qt::Key_Return);
        settle();
        const auto archived = [&] {
            for (const Goal& g : store.workspace().goals)
                if (g.id == goal.id) return g.isArchived;
            return false;
        };
        ASSERT_TRUE(archived()) << "the menu's second item did not archive the goal";
        ASSERT_EQ(store.workspace().history.size(), count + 1);
        const Uuid archive = store.workspace().history.back().id;

        auto* undo = window->findChild<QWidget*>(QStringLiteral("toastAction"));
        ASSERT_NE(undo, nullptr);
        ASSERT_TRUE(undo->isVisible());
        test::click(undo);
        settle();
        EXPECT_FALSE(archived());
        ASSERT_EQ(store.workspace().history.size(), count + 2) << "the undo took the archive's change away";
        EXPECT_EQ(store.workspace().history.back().undoes, archive);
        EXPECT_TRUE(store.workspace().history[count].isUndone());

        test::pressKey(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(archived());
        EXPECT_EQ(store.workspace().history.size(), count + 3);
    }
}

} // namespace
} // namespace kelvo::goals_test
