// A chart's columns worked by keys alone and read by a screen reader: a chart built of hover
// slots and one that paints its columns, in a window after a field, as the user meets them.
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/views/kit/charts/ChartKeys.h"
#include "app/views/kit/charts/HoverSlot.h"
#include "app/views/kit/charts/HoverTooltipLayer.h"
#include "support/AccessibleTree.h"
#include "support/KeyReach.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using namespace test;

// Column `index`'s card: "Column 2" with one row "In +$2.00".
ChartTooltip card(int index) {
    return {QStringLiteral("Column %1").arg(index), {{QStringLiteral("In"), QStringLiteral("+$%1.00").arg(index), std::nullopt, false}},
            std::nullopt};
}

// A field, then a chart of four slots (the second and the fourth take a click; the third is the
// chosen one when `chosen`), in a window that lays them out `direction`.
struct SlotChart {
    explicit SlotChart(Qt::LayoutDirection direction, bool chosen = false) {
        window.setLayoutDirection(direction);
        window.resize(600, 320);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(20, 150, 20, 20);
        field = new QLineEdit(&window);
        field->setObjectName(QStringLiteral("field"));
        column->addWidget(field);
        chart = new QWidget(&window);
        chart->setObjectName(QStringLiteral("chart"));
        chart->setAccessibleName(QStringLiteral("Cash by month"));
        auto* row = new QHBoxLayout(chart);
        row->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 4; ++i) {
            auto* slot = new HoverSlot(hovered, new QWidget, chart);
            std::function<void()> tap;
            if (i % 2 == 1) tap = [this, i] { taps.push_back(i); };
            slot->setProps({i, 4, card(i), std::move(tap), chosen && i == 2});
            slot->setMinimumHeight(80);
            row->addWidget(slot);
            slots.push_back(slot);
        }
        column->addWidget(chart);
        ChartKeys::forSlots(chart, hovered);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        field->setFocus(Qt::TabFocusReason);
        letEventsRun();
    }
    HoverIndex hovered;
    QWidget window;
    QLineEdit* field = nullptr;
    QWidget* chart = nullptr;
    std::vector<HoverSlot*> slots;
    std::vector<int> taps;
};

// The name of the element the keys are on, as a screen reader finds it.
QString focusedName() {
    QAccessibleInterface* face = focusedElement();
    return face ? face->text(QAccessible::Name) : QString();
}

// Tab from the field brings the keys to the chart, on its first column, which shows its card;
// the arrows then walk the columns in reading direction (Right goes back in a right-to-left
// chart), Home and End go to the ends, and the ends hold. The element the keys are on is the
// column, named by its card.
TEST(ChartKeysTest, TabReachesTheChartAndTheArrowsWalkItsColumnsInReadingDirection) {
    const struct {
        const char* name;
        Qt::LayoutDirection direction;
        std::vector<Qt::Key> keys;
        int column;
    } cases[] = {
        {"Right, Right", Qt::LeftToRight, {Qt::Key_Right, Qt::Key_Right}, 2},
        {"Right, Left", Qt::LeftToRight, {Qt::Key_Right, Qt::Key_Left}, 0},
        {"Left at the first", Qt::LeftToRight, {Qt::Key_Left}, 0},
        {"End, Right at the last", Qt::LeftToRight, {Qt::Key_End, Qt::Key_Right}, 3},
        {"End, Home", Qt::LeftToRight, {Qt::Key_End, Qt::Key_Home}, 0},
        {"right to left: Left, Left", Qt::RightToLeft, {Qt::Key_Left, Qt::Key_Left}, 2},
        {"right to left: Left, Right", Qt::RightToLeft, {Qt::Key_Left, Qt::Key_Right}, 0},
        {"right to left: Right at the first", Qt::RightToLeft, {Qt::Key_Right}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotChart chart(c.direction);
        EXPECT_EQ(chart.hovered.value(), std::nullopt);
        pressKey(&chart.window, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), chart.chart) << "Tab did not reach the chart";
        EXPECT_EQ(chart.hovered.value(), 0) << "the keys do not stand on the first column";
        const std::optional<QRectF> shown = HoverTooltipLayer::of(&chart.window)->cardRect();
        ASSERT_TRUE(shown) << "the first column shows no card";
        // The card stands over the column it belongs to.
        const QRect slot(chart.slots[0]->mapTo(&chart.window, QPoint(0, 0)), chart.slots[0]->size());
        EXPECT_LT(shown->bottom(), slot.top());
        EXPECT_EQ(focusedName(), QStringLiteral("Column 0: In +$0.00"));
        for (const Qt::Key key : c.keys) pressKey(&chart.window, key);
        EXPECT_EQ(chart.hovered.value(), c.column);
        EXPECT_EQ(focusedName(), card(c.column).spoken());
        EXPECT_EQ(QApplication::focusWidget(), chart.chart) << "an arrow took the keys out of the chart";
    }
}

// Return, Enter and Space on a column that takes a click do what the click does, and nothing on
// one that takes none; its element is a button pressed by its default action, the others'
// words with no action. Every column hands its focus to the chart, so the keys reach each.
TEST(ChartKeysTest, ReturnEnterAndSpaceDoWhatAClickDoes) {
    SlotChart chart(Qt::LeftToRight);
    pressKey(&chart.window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), chart.chart);
    pressKey(&chart.window, Qt::Key_Return); // the first column takes no click
    pressKey(&chart.window, Qt::Key_Right);
    pressKey(&chart.window, Qt::Key_Return);
    pressKey(&chart.window, Qt::Key_Space);
    pressKey(&chart.window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(chart.taps, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(QApplication::focusWidget(), chart.chart);

    for (HoverSlot* slot : chart.slots) {
        SCOPED_TRACE(slot->props().index);
        EXPECT_TRUE(keyReach::tabReaches(slot));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(slot);
        ASSERT_TRUE(face && face->actionInterface());
        const bool tappable = slot->props().onTap != nullptr;
        EXPECT_EQ(face->role(), tappable ? QAccessible::Button : QAccessible::StaticText);
        EXPECT_EQ(face->text(QAccessible::Name), card(slot->props().index).spoken());
        EXPECT_EQ(face->childCount(), 0) << "the column's content is said by the column";
        EXPECT_EQ(face->actionInterface()->actionNames().isEmpty(), !tappable);
    }
    chart.taps.clear();
    QAccessibleInterface* fourth = QAccessible::queryAccessibleInterface(chart.slots[3]);
    fourth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chart.taps, (std::vector<int>{3}));
}

// Leaving the chart takes the keys' card away; coming back, the keys stand where they were. A
// chart that shows a chosen column starts the keys on it.
TEST(ChartKeysTest, TheKeysComeBackWhereTheyWereAndStartOnTheChosenColumn) {
    SlotChart chart(Qt::LeftToRight);
    pressKey(&chart.window, Qt::Key_Tab);
    pressKey(&chart.window, Qt::Key_End);
    ASSERT_EQ(chart.hovered.value(), 3);
    pressKey(&chart.window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), chart.field);
    EXPECT_EQ(chart.hovered.value(), std::nullopt);
    EXPECT_FALSE(HoverTooltipLayer::of(&chart.window)->cardRect()) << "the card stayed after the keys left";
    pressKey(&chart.window, Qt::Key_Tab);
    EXPECT_EQ(chart.hovered.value(), 3);

    SlotChart chosen(Qt::LeftToRight, true);
    pressKey(&chosen.window, Qt::Key_Tab);
    EXPECT_EQ(chosen.hovered.value(), 2);
    EXPECT_EQ(focusedName(), card(2).spoken());
}

// A chart that paints its columns itself: three bars after a button of its own.
class PaintedChart : public QWidget {
public:
    PaintedChart() {
        setAccessibleName(QStringLiteral("Painted chart"));
        setMinimumSize(300, 100);
        button = new QPushButton(QStringLiteral("6M"), this);
        ChartColumns columns;
        columns.count = [] { return 3; };
        columns.tooltip = [](int index) { return card(index); };
        columns.rect = [this](int index) { return QRect(index * width() / 3, 30, width() / 3, height() - 30); };
        columns.tappable = [](int index) { return index != 1; };
        columns.tap = [this](int index) { taps.push_back(index); };
        columns.hovered = [this] { return hovered; };
        columns.setHovered = [this](std::optional<int> index) {
            hovered = index;
            update();
        };
        keys = new ChartKeys(this, std::move(columns));
    }
    QPushButton* button;
    ChartKeys* keys;
    std::optional<int> hovered;
    std::vector<int> taps;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        keys->paint(painter);
    }
};

// Its columns are elements of the chart's own after its button, each named by its card and
// standing where the column is drawn; the one the keys are on is the chart's focused child.
TEST(ChartKeysTest, APaintedChartsColumnsAreElementsOfItsOwn) {
    QWidget window;
    window.resize(400, 200);
    auto* column = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    field->setAccessibleName(QStringLiteral("Memo"));
    column->addWidget(field);
    auto* chart = new PaintedChart;
    column->addWidget(chart);
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    field->setFocus(Qt::TabFocusReason);
    letEventsRun();

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chart);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::Chart);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Painted chart"));
    ASSERT_EQ(face->childCount(), 4);
    EXPECT_EQ(face->child(0)->object(), chart->button);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        QAccessibleInterface* bar = face->child(index + 1);
        ASSERT_TRUE(bar);
        EXPECT_EQ(face->indexOfChild(bar), index + 1);
        EXPECT_EQ(bar->parent(), face);
        EXPECT_EQ(bar->text(QAccessible::Name), card(index).spoken());
        EXPECT_EQ(bar->role(), index != 1 ? QAccessible::Button : QAccessible::StaticText);
        const QRect drawn(chart->mapToGlobal(QPoint(index * chart->width() / 3, 30)),
                          QSize(chart->width() / 3, chart->height() - 30));
        EXPECT_EQ(bar->rect(), drawn);
        EXPECT_FALSE(bar->state().focused);
    }
    EXPECT_EQ(unnamedElements(&window), std::set<std::string>{});

    pressKey(&window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), chart);
    EXPECT_EQ(chart->hovered, 0);
    pressKey(&window, Qt::Key_Right);
    EXPECT_EQ(chart->hovered, 1);
    EXPECT_EQ(face->focusChild(), face->child(2));
    EXPECT_TRUE(face->child(2)->state().focused);
    EXPECT_EQ(focusedName(), card(1).spoken());
    pressKey(&window, Qt::Key_Space); // the middle bar takes no click
    pressKey(&window, Qt::Key_Right);
    pressKey(&window, Qt::Key_Return);
    face->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chart->taps, (std::vector<int>{2, 0}));
    EXPECT_TRUE(face->child(2)->actionInterface()->actionNames().isEmpty());
}

} // namespace
} // namespace kelvo
