// The planner worked by keys alone in the window of the demo books, at the default and the
// least size, as a screen reader user meets it: the charts' months walked by the arrows with
// the month's card drawn and its figures named by the focus, and a scenario's change opened
// from its row.

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/views/planner/AdjustmentEditor.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/PaintedText.h"
#include "support/TestWindow.h"

namespace kelvo::planner_keys_test {
namespace {

using namespace test;

// The name of the element the focus names; empty without one.
QString focusedName() {
    QAccessibleInterface* face = focusedElement();
    return face ? face->text(QAccessible::Name) : QString();
}

// The names of the chart's months, the elements under it that are no widget of their own.
std::vector<QString> monthsOf(QWidget* chart) {
    std::vector<QString> months;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chart);
    for (int child = 0; child < face->childCount(); ++child)
        if (face->child(child)->object() == nullptr) months.push_back(face->child(child)->text(QAccessible::Name));
    return months;
}

// Whether `widget` paints a run that starts with `words` (a card's title in its capitals).
bool paintsStart(QWidget* widget, const QString& words) {
    const std::vector<QString> runs = textsPaintedBy(widget);
    return std::ranges::any_of(runs, [&](const QString& run) { return run.startsWith(words); });
}

// The month of a column's name: "OCTOBER 2026" of "October 2026 · Actual: Ending cash …", in
// the capitals its card draws it in.
QString shownMonth(const QString& spoken) {
    return spoken.section(QStringLiteral(": "), 0, 0).section(QStringLiteral(" · "), 0, 0).toUpper();
}

// Tab until the named control has the keys, from where they are in the page; `passed` gathers
// the names of the controls the keys stood on on the way.
QWidget* tabToNamed(DemoWindow& w, const QString& name, std::vector<QString>* passed = nullptr) {
    return tabInPageTo(w, [&](QWidget* focus) {
        if (passed) passed->push_back(focus->objectName());
        return focus->objectName() == name;
    });
}

// To the Scenarios tab by keys: Tab to the header's tabs (one stop), Right to it, Space.
void showScenarios(DemoWindow& w) {
    QWidget* tab = tabInPageTo(w, [](QWidget* focus) { return focus->objectName().startsWith(QLatin1String("tab:")); });
    ASSERT_TRUE(tab) << "Tab did not reach the header's tabs";
    for (int press = 0; press < 6 && QApplication::focusWidget()->objectName() != QLatin1String("tab:Scenarios"); ++press)
        pressKey(w.window.get(), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("tab:Scenarios")) << "Right did not reach the Scenarios tab";
    pressKey(w.window.get(), Qt::Key_Space);
}

// Walks `chart`'s months from where the keys start: Right, Left, End and Home move them, the
// focus names the month with its figures and the chart draws that month's card.
void walkMonths(DemoWindow& w, QWidget* chart, std::size_t start, const QString& figure) {
    const std::vector<QString> months = monthsOf(chart);
    ASSERT_GE(months.size(), 6U) << "the months are not elements of the chart";
    const struct {
        Qt::Key key;
        std::size_t month;
    } steps[] = {{Qt::Key_unknown, start}, {Qt::Key_Right, start + 1}, {Qt::Key_Left, start},
                 {Qt::Key_End, months.size() - 1}, {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        if (step.key != Qt::Key_unknown) pressKey(w.window.get(), step.key);
        SCOPED_TRACE(step.month);
        ASSERT_EQ(QApplication::focusWidget(), chart);
        EXPECT_EQ(focusedName(), months[step.month]);
        EXPECT_TRUE(focusedName().contains(figure)) << focusedName().toStdString();
        EXPECT_TRUE(paintsStart(chart, shownMonth(months[step.month]))) << "the month's card is not drawn";
    }
}

// The forecast's chart: Tab reaches it, the keys stand on today's month (the last actual one)
// and walk the months, each named by its figures. Then, on the Scenarios tab, Tab reaches the
// scenario's chart after the controls over it and its months are walked too, and with Table on it has none and says every word of the table.
TEST(PlannerKeysTest, TheChartsMonthsAreWalkedByKeys) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setScreen(Screen::planner);
        letEventsRun();
        QWidget* forecast = tabToNamed(w, QStringLiteral("plannerForecastChart"));
        ASSERT_TRUE(forecast) << "Tab did not reach the forecast's chart";
        EXPECT_TRUE(isOnScreen(forecast));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(forecast)->text(QAccessible::Name),
                  QStringLiteral("Ending cash by month"));
        const std::vector<QString> months = monthsOf(forecast);
        const auto today = std::ranges::find_if(months, [](const QString& name) { return name.contains(QStringLiteral("· Forecast")); });
        ASSERT_NE(today, months.begin()) << "the chart shows no actual month before the forecast";
        walkMonths(w, forecast, static_cast<std::size_t>(today - months.begin()) - 1, QStringLiteral("Ending cash $"));

        showScenarios(w);
        std::vector<QString> passed;
        QWidget* scenario = tabToNamed(w, QStringLiteral("plannerScenarioChart"), &passed);
        ASSERT_TRUE(scenario) << "Tab did not reach the scenario's chart";
        EXPECT_NE(std::ranges::find(passed, QStringLiteral("plannerScenarioTable")), passed.end())
            << "the months come before the controls over them";
        EXPECT_TRUE(isOnScreen(scenario));
        walkMonths(w, scenario, 0, QStringLiteral("Forecast $"));

        ASSERT_TRUE(tabToNamed(w, QStringLiteral("plannerScenarioTable")));
        pressKey(w.window.get(), Qt::Key_Space);
        EXPECT_TRUE(monthsOf(scenario).empty()) << "the table keeps the chart's months";
        const QString table = QAccessible::queryAccessibleInterface(scenario)->text(QAccessible::Description);
        EXPECT_TRUE(table.contains(QStringLiteral("Ending cash, "))) << table.toStdString();
        for (const std::string& unsaid : drawnButMissing(scenario)) ADD_FAILURE() << unsaid;
        EXPECT_FALSE(table.contains(QStringLiteral("Months: "))) << "the hidden chart is still said";
    }
}

// A scenario's changes: Tab reaches their rows, the focus names the change the keys are on by
// its title, detail and amount; Down goes to the next, and Return opens it in its editor.
TEST(PlannerKeysTest, AScenariosChangeIsOpenedFromItsRowByKeys) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setScreen(Screen::planner);
        letEventsRun();
        showScenarios(w);
        QWidget* changes = tabToNamed(w, QStringLiteral("plannerChangesCard"));
        ASSERT_TRUE(changes) << "Tab did not reach the changes";
        const std::vector<QString> rows = childNames(changes);
        ASSERT_GE(rows.size(), 2U);
        EXPECT_EQ(focusedName(), rows[0]);
        pressKey(w.window.get(), Qt::Key_Down);
        ASSERT_EQ(QApplication::focusWidget(), changes);
        const QString second = focusedName();
        EXPECT_EQ(second, rows[1]);
        EXPECT_TRUE(second.contains(QStringLiteral("$"))) << "the row does not say its amount: " << second.toStdString();
        // The row the keys are on is scrolled into sight.
        const QRect window(w.window->mapToGlobal(QPoint()), w.window->size());
        EXPECT_TRUE(window.contains(focusedElement()->rect().center())) << "the row is out of sight";
        pressKey(w.window.get(), Qt::Key_Return);
        auto* editor = qobject_cast<AdjustmentEditor*>(w.layer().sheet());
        ASSERT_TRUE(editor) << "Return opened no change";
        EXPECT_TRUE(w.escape());
    }
}

// The changes of every scenario of `books`.
std::vector<Adjustment> allChanges(const Workspace& books) {
    std::vector<Adjustment> changes;
    for (const Scenario& scenario : books.scenarios)
        changes.insert(changes.end(), scenario.adjustments.begin(), scenario.adjustments.end());
    return changes;
}

// A change of each kind added to the scenario shown by keys alone: Tab to "Add change", Return
// opens the sheet, Tab to the kinds (one stop, on the monthly amount, said as a radio button
// with its name and state), Right to the kind, Tab to what it needs and type it (or Space on
// the item that stops), and save by Return; the scenario holds the change of that kind.
TEST(PlannerKeysTest, AChangeOfEachKindIsAddedByKeysAlone) {
    const struct {
        const char* name;
        int rights;           // Right presses from the monthly amount to the kind
        const char* field;    // the field typed into, or the item list's rows
        const char* typed;    // what is typed; none: Space picks the item the keys are on
        Adjustment::Kind kind;
        Decimal value;
    } kinds[] = {
        {"monthly amount", 0, "adjustmentMonthlyAmount", "1200", Adjustment::Kind::addExpense, Decimal(1200)},
        {"change by %", 1, "adjustmentPercent", "10", Adjustment::Kind::changeExpenses, Decimal::parse("0.1").value()},
        {"stop a recurring item", 2, "adjustmentItem", nullptr, Adjustment::Kind::removeRecurring, Decimal()},
        {"one-time", 3, "adjustmentOnceAmount", "500", Adjustment::Kind::oneTime, Decimal(-500)},
    };
    for (const WindowSize& size : windowSizes) {
        DemoWindow w(size.size);
        w.store->setScreen(Screen::planner);
        letEventsRun();
        showScenarios(w);
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(size.name) + " " + kind.name);
            const std::vector<Adjustment> before = allChanges(w.store->workspace());
            QWidget* add = tabToNamed(w, QStringLiteral("plannerAddChange"));
            ASSERT_TRUE(add) << "Tab did not reach Add change";
            pressKey(w.window.get(), Qt::Key_Return);
            auto* editor = qobject_cast<AdjustmentEditor*>(w.layer().sheet());
            ASSERT_TRUE(editor) << "Return opened no change";
            const auto onKind = [] {
                const QWidget* focus = QApplication::focusWidget();
                return focus && focus->objectName().startsWith(QLatin1String("adjustmentMode"));
            };
            for (int press = 0; press < 20 && !onKind(); ++press) pressKey(w.window.get(), Qt::Key_Tab);
            ASSERT_TRUE(onKind()) << "Tab did not reach the kinds";
            QAccessibleInterface* monthly = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
            EXPECT_EQ(monthly->role(), QAccessible::RadioButton);
            EXPECT_EQ(monthly->text(QAccessible::Name), QStringLiteral("Monthly amount"));
            EXPECT_TRUE(monthly->state().checked);
            for (int press = 0; press < kind.rights; ++press) pressKey(w.window.get(), Qt::Key_Right);
            ASSERT_TRUE(onKind());
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->state().checked);
            EXPECT_EQ(static_cast<int>(editor->form().mode), kind.rights) << "the arrows did not choose the kind";

            const QString field = QString::fromLatin1(kind.field);
            const auto onField = [&field] {
                const QWidget* focus = QApplication::focusWidget();
                for (const QWidget* up = focus; up; up = up->parentWidget())
                    if (up->objectName() == field) return true;
                return false;
            };
            for (int press = 0; press < 20 && !onField(); ++press) pressKey(w.window.get(), Qt::Key_Tab);
            ASSERT_TRUE(onField()) << "Tab did not reach " << kind.field;
            EXPECT_TRUE(isOnScreen(QApplication::focusWidget()));
            if (kind.typed) {
                typeText(w.window.get(), QString::fromLatin1(kind.typed));
                pressKey(w.window.get(), Qt::Key_Return);
            } else {
                pressKey(w.window.get(), Qt::Key_Space);
                EXPECT_TRUE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->state().checked)
                    << "Space did not choose the item";
                ASSERT_TRUE(editor->form().recurringItemID.has_value());
                ASSERT_TRUE(tabTo(w, QStringLiteral("adjustmentSave"), 20)) << "Tab did not reach Add change";
                pressKey(w.window.get(), Qt::Key_Return);
            }
            EXPECT_FALSE(w.layer().sheet()) << "the change was not saved";
            const std::vector<Adjustment> after = allChanges(w.store->workspace());
            ASSERT_EQ(after.size(), before.size() + 1) << "no change was added";
            const auto made = std::ranges::find_if(after, [&](const Adjustment& change) {
                return std::ranges::none_of(before, [&](const Adjustment& was) { return was.id == change.id; });
            });
            ASSERT_NE(made, after.end());
            EXPECT_EQ(made->kind, kind.kind);
            if (kind.kind == Adjustment::Kind::removeRecurring) EXPECT_TRUE(made->recurringItemID.has_value());
            else EXPECT_EQ(made->value, kind.value);
            w.escape();
        }
    }
}

} // namespace
} // namespace kelvo::planner_keys_test
