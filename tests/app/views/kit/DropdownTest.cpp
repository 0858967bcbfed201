/*
 * Drives dropdown menus with real clicks and keys and checks their size, their rows, when they
 * close and which action runs. Rows are given through setProps, a click or key opens a popover
 * holding the list, and each row's action writes to a vector that the test then compares. The
 * fixture serves the pointer tests; the key tests build a window of their own, since focus decides
 * where the letters go. The last test does the same for the name picker, which opens with a search
 * box.
 */
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/pickers/NamePicker.h"
#include "support/AccessibleTree.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::pixelIs;

// Holds one dropdown in a plain window. The popover's parts are looked up again on each call,
// because they exist only while it is open; list() and scroll() give null when it is closed.
class DropdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(500, 600);
        dropdown = new ADropdown(new DropdownButtonLabel(QStringLiteral("ellipsis"), QStringLiteral("More")), &window);
        dropdown->move(20, 20);
        // No layout manages the window, so the size has to be set by hand.
        dropdown->resize(dropdown->sizeHint());
        window.show();
        QApplication::processEvents();
    }
    // Fills the dropdown with rows that append their own index to ran. A count of 0 gives an empty
    // list, which can still be opened.
    void items(int count, bool staysOpen = false) {
        std::vector<DropdownItem> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back({QStringLiteral("Row %1").arg(i), std::nullopt, false, std::nullopt, false,
                            [this, i] { ran.push_back(i); }});
        dropdown->setProps({rows, 220, staysOpen});
    }
    [[nodiscard]] DropdownListView* list() const {
        return dropdown->popover() ? dropdown->popover()->findChild<DropdownListView*>() : nullptr;
    }
    [[nodiscard]] QScrollArea* scroll() const {
        return dropdown->popover() ? dropdown->popover()->findChild<QScrollArea*>() : nullptr;
    }
    QWidget window;
    // Owned by the window as its child. A test may delete it earlier, since a QObject takes itself
    // out of its parent, but must then clear this pointer, which list() and scroll() read.
    ADropdown* dropdown = nullptr;
    // The numbers of the actions in the order they ran, so both a missing and a repeated run show.
    std::vector<int> ran;
};

// A label as wide as its title says, as the screens' own labels are.
class GrowingLabel : public QWidget {
public:
    void setTitle(int width) {
        width_ = width;
        // Tells the layouts above that the size hint has changed; without it the row would keep
        // the old width.
        updateGeometry();
    }
    [[nodiscard]] QSize sizeHint() const override { return {width_, 26}; }

private:
    int width_ = 40;
};

// A label that grows (its title set after the row was laid out) gets the room it needs: the
// dropdown once kept the size of its first title and cut the new one ("All ye").
TEST(DropdownSizeTest, ALabelThatGrowsGetsItsRoomInTheRow) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    // The stretch takes the spare width, so the dropdown gets what it asks for and not the whole
    // 600.
    row->addStretch(1);
    auto* label = new GrowingLabel;
    auto* dropdown = new ADropdown(label, &window);
    row->addWidget(dropdown);
    window.resize(600, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int before = dropdown->width();
    label->setTitle(160);
    // A changed hint reaches the row through posted layout requests, and handling one may post the
    // next, so several rounds are run.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(0);
    }
    // The dropdown adds nothing to its label's width: 40 in, 40 out.
    EXPECT_EQ(before, 40);
    EXPECT_EQ(dropdown->width(), 160);
}

TEST_F(DropdownTest, ListHeightFollowsTheRowsUpTo320) {
    // Rows are 28 high with 1 between them and 8 in all around the list. Ten rows make 8 + 280 + 9
    // = 297; eleven would make 8 + 308 + 10 = 326 and are cut to 320.
    const struct {
        int rows;
        int height;
    } cases[] = {{0, 8}, {10, 297}, {11, 320}};
    for (const auto& c : cases) {
        items(c.rows);
        QTest::mouseClick(dropdown, Qt::LeftButton);
        ASSERT_NE(scroll(), nullptr);
        EXPECT_EQ(scroll()->height(), c.height) << c.rows;
        EXPECT_EQ(scroll()->width(), 220);
        if (c.rows == 11) {
            // The list itself keeps its full height inside the shorter scroll area, which leaves 6
            // to scroll.
            EXPECT_EQ(list()->sizeHint().height(), 326);
        }
        QTest::keyClick(dropdown->popover()->content(), Qt::Key_Escape);
        EXPECT_FALSE(dropdown->isOpen());
    }
}

TEST_F(DropdownTest, TogglesStayOpenOnlyWhereAskedAndActionsRunFirst) {
    // The fourth value of a row makes it a toggle: false is an unchecked box, true a checked one,
    // and nullopt a plain row. The first row here is a toggle and the second is not.
    const auto toggles = [this](bool staysOpen) {
        dropdown->setProps(
            {{{QStringLiteral("Show archived"), std::nullopt, false, false, false, [this] { ran.push_back(0); }},
              {QStringLiteral("Export"), QStringLiteral("square.and.arrow.up"), false, std::nullopt, false,
               [this] {
                   EXPECT_TRUE(dropdown->isOpen()); // the action runs before the list closes
                   ran.push_back(1);
               }}},
             220,
             staysOpen});
    };
    toggles(true);
    QTest::mouseClick(dropdown, Qt::LeftButton);
    QTest::mouseClick(list(), Qt::LeftButton, {}, list()->rowRect(0).center());
    EXPECT_TRUE(dropdown->isOpen());
    // A plain row closes the list even when the props ask it to stay open; that wish holds for
    // toggles only.
    QTest::mouseClick(list(), Qt::LeftButton, {}, list()->rowRect(1).center());
    EXPECT_FALSE(dropdown->isOpen());
    toggles(false);
    QTest::mouseClick(dropdown, Qt::LeftButton);
    QTest::mouseClick(list(), Qt::LeftButton, {}, list()->rowRect(0).center());
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 0}));
}

// Props that show the same rows leave the open list as it is (its scroll, its place), while
// what the rows do follows the props given last; rows that show otherwise reach it at once.
TEST_F(DropdownTest, TheSameRowsLeaveTheOpenListAloneAndTakeTheNewActions) {
    // Thirty rows are far taller than the 320 limit, so there is a scroll position to lose.
    items(30);
    QTest::mouseClick(dropdown, Qt::LeftButton);
    ASSERT_TRUE(dropdown->isOpen());
    QScrollBar* bar = scroll()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    const QRect placed = dropdown->popover()->geometry();
    std::vector<DropdownItem> again;
    for (int i = 0; i < 30; ++i)
        again.push_back({QStringLiteral("Row %1").arg(i), std::nullopt, false, std::nullopt, false,
                         [this, i] { ran.push_back(100 + i); }});
    // Titles and flags are the same as before and only the actions differ, each now adding 100 to
    // its index.
    dropdown->setProps({again, 220, false});
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(dropdown->popover()->geometry(), placed);
    // Row 29 is in view because the list is still scrolled to its end. The old action would have
    // recorded 29, the new one records 129.
    QTest::mouseClick(list(), Qt::LeftButton, {}, list()->rowRect(29).center());
    EXPECT_EQ(ran, std::vector<int>{129});

    items(3);
    QTest::mouseClick(dropdown, Qt::LeftButton);
    // This time the props change while the list is open and it must shrink from three rows to one.
    dropdown->setProps({{{QStringLiteral("Only"), std::nullopt, false, std::nullopt, false, {}}}, 220, false});
    QApplication::processEvents();
    const QRect oneRow = list()->rowRect(0);
    EXPECT_EQ(scroll()->height(), list()->sizeHint().height()) << "the list took the new row";
    // One row needs 8 + 28 = 36, under the 56 of two bare rows, so a list still sized for three
    // would fail.
    EXPECT_LT(list()->sizeHint().height(), 2 * oneRow.height());
}

TEST_F(DropdownTest, AnActionMayDeleteTheDropdownAndItsListGoesWithIt) {
    dropdown->setProps({{{QStringLiteral("Delete"), QStringLiteral("trash"), true, std::nullopt, false,
                          [this] {
                              // The dropdown goes while the click on its own list is still being
                              // handled, so nothing that runs after the action may rely on it.
                              delete dropdown;
                              dropdown = nullptr;
                          }}},
                        220,
                        false});
    QTest::mouseClick(dropdown, Qt::LeftButton);
    // The list is fetched once, before the click; afterwards list() would go through a null
    // dropdown.
    auto* view = list();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rowRect(0).center());
    EXPECT_EQ(dropdown, nullptr);
    // Asked of the window's overlay layer, since the dropdown that owned the popover is no longer
    // there to ask.
    EXPECT_TRUE(OverlayLayer::of(&window)->popovers().empty());
}

TEST_F(DropdownTest, GrabShowsTheHoveredRowCheckboxAndDestructiveTitle) {
    // One row for each look: a checked toggle, an unchecked one to hover, and a destructive row
    // that is also marked as selected.
    dropdown->setProps({{{QStringLiteral("On"), std::nullopt, false, true, false, {}},
                         {QStringLiteral("Off"), QStringLiteral("trash"), false, false, false, {}},
                         {QStringLiteral("Delete"), QStringLiteral("trash"), true, std::nullopt, true, {}}},
                        220,
                        true});
    for (Appearance appearance : test::appearances) {
        QTest::mouseClick(dropdown, Qt::LeftButton);
        ASSERT_NE(list(), nullptr);
        test::hover(list(), list()->rowRect(1).center());
        EXPECT_EQ(list()->hovered(), 1u);
        const QImage image = test::grabIn(&window, appearance);
        // The image shows the whole window, so the row's rectangle is mapped from the list to
        // window coordinates.
        const auto row = [this](std::size_t i) {
            const QRect r = list()->rowRect(i);
            return QRect(list()->mapTo(&window, r.topLeft()), r.size());
        };
        EXPECT_EQ(row(0).height(), 28);
        EXPECT_GE(dropdown->popover()->geometry().top(), dropdown->geometry().bottom());
        // The checked box is filled with the accent; the hovered row lies on bgActive.
        EXPECT_TRUE(pixelIs(image, row(0).topLeft() + QPoint(8 + 3, 14 - 5), Theme::color(ColorRole::accent), 20));
        // The hover colour is expected as bgActive laid over the popover's bgElevated. The sample
        // sits near the right end and close to the top edge, away from the titles.
        EXPECT_TRUE(pixelIs(image, QPoint(row(1).right() - 40, row(1).top() + 3),
                            test::over(ColorRole::bgActive, ColorRole::bgElevated)));
        // Being selected or destructive gives a row no background of its own.
        EXPECT_TRUE(pixelIs(image, QPoint(row(2).right() - 40, row(2).top() + 3), Theme::color(ColorRole::bgElevated)));
        QTest::keyClick(dropdown->popover()->content(), Qt::Key_Escape);
    }
}

// A letter typed on a closed menu opens it at the first row that begins with it, and the
// letters after go on with it; letters that begin no row mark none (Return runs nothing) and
// open no closed menu. In a real window at both sizes, key by key.
TEST(DropdownKeysTest, TypedLettersMarkTheFirstRowThatBeginsWithThem) {
    using test::pressKey;
    using test::typeText;
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        test::TestWindow window(size);
        auto* menu = new ADropdown(new DropdownButtonLabel(QStringLiteral("square.and.arrow.up"), QStringLiteral("Export")),
                                   window.content());
        menu->move(40, 40);
        menu->resize(menu->sizeHint());
        std::vector<QString> ran;
        std::vector<DropdownItem> rows;
        // CSV stands before Copy link, so "c" alone and "co" must lead to different rows.
        for (const char* title : {"PDF", "CSV", "Copy link", "Excel workbook"})
            rows.push_back({QString::fromUtf8(title), std::nullopt, false, std::nullopt, false,
                            [&ran, title] { ran.push_back(QString::fromUtf8(title)); }});
        menu->setProps({rows, 220, false});
        menu->show();
        test::letEventsRun();
        menu->setFocus(Qt::TabFocusReason);
        // Tells three states apart: "(closed)" without a list, an empty text when the list marks
        // no row, and otherwise the title of the marked row.
        const auto marked = [menu, &rows]() -> QString {
            auto* list = menu->popover() ? menu->popover()->findChild<DropdownListView*>() : nullptr;
            if (!list) return QStringLiteral("(closed)");
            return list->hovered() ? rows[*list->hovered()].title : QString();
        };
        typeText(&window, QStringLiteral("z"));
        EXPECT_FALSE(menu->isOpen()) << "a letter that begins no row opened the menu";
        // Opening at CSV also shows that the refused "z" is not kept: "zc" would begin no row.
        typeText(&window, QStringLiteral("c"));
        ASSERT_TRUE(menu->isOpen());
        EXPECT_EQ(marked(), QStringLiteral("CSV"));
        typeText(&window, QStringLiteral("o"));
        EXPECT_EQ(marked(), QStringLiteral("Copy link"));
        // The letters now read "coq", which begins no row, so the earlier mark on Copy link has to
        // go.
        typeText(&window, QStringLiteral("q"));
        EXPECT_EQ(marked(), QString());
        pressKey(&window, Qt::Key_Return);
        EXPECT_TRUE(ran.empty()) << "Return ran a row nothing typed marked";
        pressKey(&window, Qt::Key_Escape);
        ASSERT_FALSE(menu->isOpen());
        // Closing drops the letters typed so far; carried over, they would make "coqe" and match
        // nothing.
        typeText(&window, QStringLiteral("e"));
        EXPECT_EQ(marked(), QStringLiteral("Excel workbook"));
        pressKey(&window, Qt::Key_Return);
        EXPECT_EQ(ran, std::vector<QString>{QStringLiteral("Excel workbook")});
    }
}

// A menu opened from the keys stands on a row at once, so one Return runs it: its first row, or
// in a menu of one of many the row of the current choice; the tree says the keys are on that
// row. Opened by a click it stands on none, the rows left to the pointer, and Return runs
// nothing until Down marks the first. Every way a menu opens, in a real window at both sizes.
TEST(DropdownKeysTest, AMenuOpenedByKeysStandsOnARowAtOnce) {
    using test::pressKey;
    const std::vector<QString> titles{QStringLiteral("Rename…"), QStringLiteral("Merge into…"), QStringLiteral("Remove…")};
    // The three ways to open the same rows: a dropdown's own list, a menu hung on a button, and a
    // menu placed at a rectangle of the window.
    enum class Way { dropdown, anchored, placed };
    const struct {
        const char* name;
        Way way;
        std::optional<Qt::Key> key; ///< none: a click opens it
        std::optional<std::size_t> selected;
        // The row marked right after opening, or none when the pointer opened the menu.
        std::optional<std::size_t> standsOn;
    } cases[] = {
        {"a dropdown by Return", Way::dropdown, Qt::Key_Return, std::nullopt, 0},
        {"a dropdown by Space", Way::dropdown, Qt::Key_Space, std::nullopt, 0},
        {"a dropdown by Down", Way::dropdown, Qt::Key_Down, std::nullopt, 0},
        {"a dropdown of one of many", Way::dropdown, Qt::Key_Return, 2, 2},
        {"a dropdown by a click", Way::dropdown, std::nullopt, std::nullopt, std::nullopt},
        {"a button's menu by Return", Way::anchored, Qt::Key_Return, std::nullopt, 0},
        {"a button's menu by a click", Way::anchored, std::nullopt, std::nullopt, std::nullopt},
        {"a row's menu by Return", Way::placed, Qt::Key_Return, std::nullopt, 0},
    };
    for (const test::WindowSize& size : test::windowSizes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + ", " + c.name);
            test::TestWindow window(size);
            std::vector<QString> ran;
            std::vector<DropdownItem> rows;
            // c.selected is compared as an optional, so with no current choice it equals no index
            // and no row is selected.
            for (std::size_t at = 0; at < titles.size(); ++at)
                rows.push_back({titles[at], std::nullopt, false, std::nullopt, c.selected == at,
                                [&ran, title = titles[at]] { ran.push_back(title); }});
            KitButton* opener = nullptr;
            if (c.way == Way::dropdown) {
                auto* menu = new ADropdown(new DropdownButtonLabel(QStringLiteral("ellipsis"), QStringLiteral("Group")),
                                           window.content());
                menu->setProps({rows, 220, false});
                opener = menu;
            } else {
                auto* more = new SymbolButton(QStringLiteral("ellipsis"), 24, 12, Icons::Weight::regular, window.content());
                // The rows are copied into the handler, while the window is held by reference and
                // has to outlive the click.
                more->onClick = [more, rows, way = c.way, &window] {
                    if (way == Way::anchored) openDropdownMenu(more, rows, 220);
                    else openDropdownMenu(window.content(), QRect(40, 80, 200, 24), QStringLiteral("Group"), rows, 220);
                };
                opener = more;
            }
            opener->move(40, 40);
            opener->resize(opener->sizeHint());
            opener->show();
            test::letEventsRun();
            // Keys are sent to the window and reach whatever holds the focus, so the opener must
            // have it first.
            opener->setFocus(Qt::TabFocusReason);
            if (c.key) pressKey(&window, *c.key);
            else test::click(opener);
            // The list itself must hold the focus, not the popover around it; otherwise the cast
            // gives null and the case stops here.
            auto* list = qobject_cast<DropdownListView*>(QApplication::focusWidget());
            ASSERT_TRUE(list) << "the menu did not take the keys";
            EXPECT_EQ(list->hovered(), c.standsOn);
            if (c.standsOn) {
                // The accessible tree is asked separately, because a row can be drawn as marked
                // without being reported as focused.
                QAccessibleInterface* face = test::focusedElement();
                ASSERT_TRUE(face);
                EXPECT_EQ(face->text(QAccessible::Name), titles[*c.standsOn]) << "the tree does not say the row";
            } else {
                pressKey(&window, Qt::Key_Return);
                EXPECT_TRUE(ran.empty()) << "Return ran a row the pointer did not mark";
                // Down marks the first row, so the Return shared by both branches has something to
                // run.
                pressKey(&window, Qt::Key_Down);
            }
            pressKey(&window, Qt::Key_Return);
            // Without a starting row the Down above led to row 0, hence value_or(0). Comparing the
            // whole vector also rules out a second run.
            EXPECT_EQ(ran, std::vector<QString>{titles[c.standsOn.value_or(0)]});
            EXPECT_TRUE(OverlayLayer::of(&window)->popovers().empty()) << "the menu stayed open";
        }
}

// Letters typed on a closed name picker open it with them in its search box, the keys there.
TEST(NamePickerKeysTest, TypedLettersOpenTheClosedPickerWithThemInItsSearch) {
    using test::typeText;
    test::TestWindow window(test::windowSizes[0]);
    auto* picker = new NamePicker(window.content());
    picker->move(40, 40);
    picker->resize(picker->sizeHint());
    NamePicker::Props props;
    props.source.names = {"Travel", "Software"};
    props.symbol = QStringLiteral("folder");
    props.none = QStringLiteral("No group");
    props.search = QStringLiteral("Find or create a group");
    props.create = QStringLiteral("Create group “%@”");
    props.empty = QStringLiteral("No groups");
    picker->setProps(props);
    std::vector<std::optional<std::string>> picks;
    picker->onPick = [&picks](const std::optional<std::string>& name) { picks.push_back(name); };
    picker->show();
    test::letEventsRun();
    picker->setFocus(Qt::TabFocusReason);
    // The first letter has to open the picker and the second has to land in the search box that
    // opening created.
    typeText(&window, QStringLiteral("So"));
    ASSERT_TRUE(picker->isOpen());
    auto* search = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(search) << "the keys are not in the search box";
    // Both letters are there: "S" was not spent on opening, nor replaced when "o" came.
    EXPECT_EQ(search->text(), QStringLiteral("So"));
    // Return takes the existing name that matches, giving "Software" and not a new group called
    // "So". Travel comes first in the source but does not match.
    test::pressKey(&window, Qt::Key_Return);
    EXPECT_EQ(picks, (std::vector<std::optional<std::string>>{std::string("Software")}));
}

} // namespace
} // namespace kelvo
