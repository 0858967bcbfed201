#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/model/MonthSwitch.h"
#include "app/views/kit/pickers/MonthSwitcher.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::pixelIs;

LocalDate switchMonth(const char* text) { return LocalDate::fromISO(text); }

TEST(MonthSwitchTest, BoundsAllowMonthsAndYears) {
    const MonthSwitch::Bounds none;
    const MonthSwitch::Bounds bounded{switchMonth("2025-03-17"), switchMonth("2026-10-05")};
    EXPECT_TRUE(MonthSwitch::allowed(switchMonth("1990-01-01"), none));
    EXPECT_TRUE(MonthSwitch::canPage(2026, -1, none));
    EXPECT_TRUE(MonthSwitch::canPage(2026, 1, none));
    const struct {
        const char* month;
        bool allowed;
    } months[] = {{"2025-02-01", false}, {"2025-03-01", true}, {"2026-10-01", true}, {"2026-11-01", false}};
    for (const auto& row : months)
        EXPECT_EQ(MonthSwitch::allowed(switchMonth(row.month), bounded), row.allowed) << row.month;
    EXPECT_FALSE(MonthSwitch::canPage(2025, -1, bounded));
    EXPECT_TRUE(MonthSwitch::canPage(2026, -1, bounded));
    EXPECT_TRUE(MonthSwitch::canPage(2025, 1, bounded));
    EXPECT_FALSE(MonthSwitch::canPage(2026, 1, bounded));
    EXPECT_STREQ(MonthSwitch::titleTemplate(999), "yMMM");
    EXPECT_STREQ(MonthSwitch::titleTemplate(1000), "yMMMM");
}

TEST(MonthSwitchTest, CellColoursFirstMatchWins) {
    const MonthSwitch::Bounds bounds{switchMonth("2026-03-01"), switchMonth("2026-08-01")};
    // Today's month (October) lies after the bounds; the shown month is also March.
    const auto cells = MonthSwitch::cells(2026, switchMonth("2026-03-01"), switchMonth("2026-10-01"), bounds);
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[1].text, ColorRole::textDisabled);
    EXPECT_FALSE(cells[1].enabled);
    EXPECT_TRUE(cells[2].selected && cells[2].strong);
    EXPECT_EQ(cells[2].text, ColorRole::textPrimary);
    EXPECT_EQ(cells[4].text, ColorRole::textSecondary);
    EXPECT_TRUE(cells[9].current && cells[9].strong);
    EXPECT_EQ(cells[9].text, ColorRole::textDisabled); // outside the bounds, not in the accent colour
    const auto open = MonthSwitch::cells(2026, switchMonth("2026-05-01"), switchMonth("2026-06-01"), {});
    EXPECT_EQ(open[5].text, ColorRole::accentText);
    const auto both = MonthSwitch::cells(2026, switchMonth("2026-06-01"), switchMonth("2026-06-01"), {});
    EXPECT_EQ(both[5].text, ColorRole::textPrimary);
    EXPECT_TRUE(both[5].strong);
}

class MonthSwitcherTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    void SetUp() override {
        window.resize(500, 400);
        switcher = new MonthSwitcher(&window);
        switcher->move(20, 20);
        switcher->onPick = [this](LocalDate month) { picks.push_back(month); };
        show("2026-01-01", {});
        window.show();
        QApplication::processEvents();
    }
    void show(const char* month, MonthSwitch::Bounds bounds, double contentWidth = 1200) {
        switcher->setProps({switchMonth(month), switchMonth("2026-03-01"), bounds, std::nullopt, contentWidth});
    }
    QWidget window;
    MonthSwitcher* switcher = nullptr;
    std::vector<LocalDate> picks;
};

TEST_F(MonthSwitcherTest, ArrowsStepAcrossYearsWithinBounds) {
    QTest::mouseClick(switcher->previous(), Qt::LeftButton);
    show("2025-12-01", {});
    QTest::mouseClick(switcher->next(), Qt::LeftButton);
    EXPECT_EQ(picks, (std::vector<LocalDate>{switchMonth("2025-12-01"), switchMonth("2026-01-01")}));
    EXPECT_EQ(switcher->titleButton()->accessibleDescription(), QStringLiteral("December 2025"));
    const int wide = switcher->width();
    show("2025-12-01", {}, 800);
    EXPECT_LT(switcher->width(), wide); // "Dec 2025"
    show("2025-12-01", {switchMonth("2025-12-01"), switchMonth("2025-12-01")});
    EXPECT_FALSE(switcher->previous()->isEnabled());
    EXPECT_FALSE(switcher->next()->isEnabled());
    EXPECT_EQ(switcher->previous()->toolTip(), QStringLiteral("Previous month"));
}

TEST_F(MonthSwitcherTest, MenuPagesYearsAndPicks) {
    for (Appearance appearance : test::appearances) {
        QTest::mouseClick(switcher->titleButton(), Qt::LeftButton);
        MonthSwitcherMenu* menu = switcher->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->width(), 264);
        EXPECT_EQ(menu->year(), 2026);
        const QImage image = test::grabIn(&window, appearance);
        // The shown month has the active background; the title the active one while open.
        EXPECT_TRUE(pixelIs(image, menu->mapTo(&window, menu->cellRect(1).topLeft() + QPoint(4, 15)),
                            test::over(ColorRole::bgActive, ColorRole::bgElevated)));
        EXPECT_TRUE(pixelIs(image, switcher->titleButton()->mapTo(&window, QPoint(4, 4)),
                            test::over(ColorRole::bgActive, ColorRole::bgSurface)));
        // Paging and leaving without a pick changes nothing; reopening shows the month's year.
        QTest::mouseClick(menu->previousYear(), Qt::LeftButton);
        EXPECT_EQ(menu->year(), 2025);
        EXPECT_FALSE(menu->cells()[0].selected);
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(switcher->isOpen());
    }
    EXPECT_TRUE(picks.empty());
    QTest::mouseClick(switcher->titleButton(), Qt::LeftButton);
    MonthSwitcherMenu* menu = switcher->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->year(), 2026);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->cellRect(7).center());
    EXPECT_FALSE(switcher->isOpen());
    QTest::mouseClick(switcher->titleButton(), Qt::LeftButton);
    QTest::mouseClick(switcher->menu()->thisMonth(), Qt::LeftButton);
    EXPECT_EQ(picks, (std::vector<LocalDate>{switchMonth("2026-07-01"), switchMonth("2026-03-01")}));
    EXPECT_FALSE(switcher->isOpen());
}

// The menu by keys alone: Space on the title opens it with the keys on the shown month, the
// arrows move among the months that can be picked (not past the bounds), Return picks; each
// month and the year's controls are in the accessibility tree.
TEST_F(MonthSwitcherTest, MenuIsWorkedByKeysAlone) {
    show("2026-01-01", {switchMonth("2025-11-01"), switchMonth("2026-02-01")});
    switcher->titleButton()->setFocus(Qt::TabFocusReason);
    test::pressKey(&window, Qt::Key_Space);
    MonthSwitcherMenu* menu = switcher->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), menu) << "the keys are not in the menu";
    EXPECT_EQ(menu->cursor(), 1);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    ASSERT_GE(face->childCount(), 12);
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), QStringLiteral("January 2026"));
    EXPECT_TRUE(face->child(0)->state().focused);
    QStringList others;
    for (int index = 12; index < face->childCount(); ++index) others << face->child(index)->text(QAccessible::Name);
    EXPECT_TRUE(others.contains(QStringLiteral("Previous year")) && others.contains(QStringLiteral("This month")))
        << others.join(QStringLiteral(", ")).toStdString();
    // Right to February; on to March, past the bounds, it stays; Up stays in the grid.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}) test::pressKey(&window, key);
    EXPECT_EQ(menu->cursor(), 2);
    test::pressKey(&window, Qt::Key_Return);
    EXPECT_FALSE(switcher->isOpen());
    EXPECT_EQ(picks, std::vector<LocalDate>{switchMonth("2026-02-01")});
    // The year arrows page by keys too: Tab reaches them, Space pages, the keys start on the
    // first month that can be picked.
    test::pressKey(&window, Qt::Key_Space);
    menu = switcher->menu();
    ASSERT_NE(menu, nullptr);
    test::pressKey(&window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), menu->previousYear());
    test::pressKey(&window, Qt::Key_Space);
    EXPECT_EQ(menu->year(), 2025);
    EXPECT_EQ(menu->cursor(), 11);
}

TEST_F(MonthSwitcherTest, BoundsGreyTheMenu) {
    show("2026-01-01", {switchMonth("2025-11-01"), switchMonth("2026-02-01")});
    QTest::mouseClick(switcher->titleButton(), Qt::LeftButton);
    MonthSwitcherMenu* menu = switcher->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->previousYear()->isEnabled());
    EXPECT_FALSE(menu->nextYear()->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->cellRect(3).center()); // March is after the bounds
    EXPECT_TRUE(switcher->isOpen());
    // "This month" picks today's month even outside the bounds.
    QTest::mouseClick(menu->thisMonth(), Qt::LeftButton);
    EXPECT_EQ(picks, std::vector<LocalDate>{switchMonth("2026-03-01")});
}

} // namespace
} // namespace kelvo
