#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

#include "KitTestSupport.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/layout/ScrollFade.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "support/AccessibleTree.h"
#include "support/ScopedFormatLanguage.h"
#include "support/SheetInput.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::pixelIs;

std::vector<SelectOption<int>> numbered(int count) {
    std::vector<SelectOption<int>> options;
    for (int i = 0; i < count; ++i) {
        SelectOption<int> option;
        option.value = i;
        option.label = "Option " + std::to_string(i);
        option.section = i < 6 ? "Assets" : "Income";
        options.push_back(std::move(option));
    }
    return options;
}

class SelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(600, 520);
        select = new ASelect(&window);
        select->setGeometry(20, 20, 240, 30);
        elsewhere = new QWidget(&window);
        elsewhere->setGeometry(500, 480, 40, 30);
        select->onPick = selectPick<int>([this](const int& value) { picks.push_back(value); });
        show(12, 3);
        window.show();
        QApplication::processEvents();
    }
    void show(int count, int selection, bool chip = false) {
        ASelect::Props props;
        props.options = selectOptions(numbered(count));
        props.selection = selection;
        props.placeholder = QStringLiteral("Choose…");
        props.chip = chip;
        select->setProps(props);
    }
    [[nodiscard]] OptionListView* list() const {
        return select->popover() ? select->popover()->findChild<OptionListView*>() : nullptr;
    }
    [[nodiscard]] QLineEdit* search() const {
        return select->popover() ? select->popover()->findChild<QLineEdit*>(QStringLiteral("search")) : nullptr;
    }
    QWidget window;
    ASelect* select = nullptr;
    QWidget* elsewhere = nullptr;
    std::vector<int> picks;
};

TEST_F(SelectTest, ClosedControlShowsTheOptionThePlaceholderOrADash) {
    EXPECT_EQ(select->shownText(), QStringLiteral("Option 3"));
    show(12, 99);
    EXPECT_TRUE(select->showsPlaceholder());
    EXPECT_EQ(select->shownText(), QStringLiteral("Choose…"));
    show(12, 99, true);
    EXPECT_EQ(select->shownText(), QStringLiteral("\u2014"));
    EXPECT_TRUE(select->isEnabled());
    // A chip with fewer than two options is disabled and does not open.
    show(1, 0, true);
    EXPECT_FALSE(select->isEnabled());
    QTest::mouseClick(select, Qt::LeftButton);
    EXPECT_FALSE(select->isOpen());
}

// The dash a select shows for none is told "None", closed as its value and its text, as its row
// in the open list says it, in a field and in a chip with nothing chosen; a choice of words is
// told as shown.
TEST_F(SelectTest, TheDashOfNoneIsToldNoneClosedAndOpen) {
    const auto told = [this] {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(select);
        QAccessibleTextInterface* text = face->textInterface();
        return std::pair{face->text(QAccessible::Value), text ? text->text(0, text->characterCount()) : QString()};
    };
    std::vector<SelectOption<int>> options = numbered(3);
    options[0].label = "\u2014";
    ASelect::Props props;
    props.options = selectOptions(options);
    props.selection = 0;
    select->setProps(props);
    EXPECT_EQ(select->shownText(), QStringLiteral("\u2014"));
    EXPECT_EQ(told(), (std::pair{QStringLiteral("None"), QStringLiteral("None")}));
    select->setFocus();
    test::pressKey(&window, Qt::Key_Space);
    ASSERT_TRUE(list());
    EXPECT_EQ(test::heardAtTheKeys(), QStringLiteral("None")) << "the row of none";
    test::pressKey(&window, Qt::Key_Escape);
    show(12, 99, true);
    EXPECT_EQ(told().first, QStringLiteral("None")) << "a chip with nothing chosen";
    show(12, 3);
    EXPECT_EQ(told(), (std::pair{QStringLiteral("Option 3"), QStringLiteral("Option 3")}));
}

TEST_F(SelectTest, AChipInALayoutTakesTheWidthOfEachNewChoice) {
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* chip = new ASelect(&row);
    layout->addWidget(chip);
    layout->addStretch(1);
    std::vector<SelectOption<int>> options = numbered(2);
    options[0].label = "I";
    options[1].label = "A much longer choice";
    ASelect::Props props;
    props.options = selectOptions(options);
    props.selection = 0;
    props.chip = true;
    chip->setProps(props);
    row.resize(500, 40);
    row.show();
    QApplication::processEvents();
    const int narrow = chip->width();
    props.selection = 1;
    chip->setProps(props);
    QApplication::processEvents();
    EXPECT_GT(chip->width(), narrow);
    EXPECT_EQ(chip->width(), chip->sizeHint().width());
}

TEST_F(SelectTest, SearchBarFromElevenOptionsTakesFocusFiltersAndPicksTheFirstOnReturn) {
    show(10, 3);
    QTest::mouseClick(select, Qt::LeftButton);
    ASSERT_TRUE(select->isOpen());
    EXPECT_EQ(search(), nullptr);
    QTest::keyClick(select->popover()->content(), Qt::Key_Escape);
    EXPECT_FALSE(select->isOpen());

    show(12, 3);
    QTest::mouseClick(select, Qt::LeftButton);
    ASSERT_NE(search(), nullptr);
    EXPECT_TRUE(search()->hasFocus() || QApplication::focusWidget() == nullptr);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->rows().size(), 12u);
    QTest::keyClicks(search(), QStringLiteral("option 1"));
    EXPECT_EQ(list()->rows().size(), 3u); // 1, 10 and 11; the search bar stays
    ASSERT_NE(search(), nullptr);
    QTest::keyClicks(search(), QStringLiteral("x"));
    EXPECT_TRUE(list()->rows().empty());
    QTest::keyClick(search(), Qt::Key_Return); // nothing to pick
    EXPECT_TRUE(picks.empty());
    EXPECT_TRUE(select->isOpen());
    QTest::keyClick(search(), Qt::Key_Backspace);
    QTest::keyClick(search(), Qt::Key_Return);
    EXPECT_EQ(picks, std::vector<int>{1});
    EXPECT_FALSE(select->isOpen());
}

// A select in a real window of `size`, counting its picks.
struct SelectInWindow {
    test::TestWindow window;
    ASelect* select;
    std::vector<int> picks;
    explicit SelectInWindow(test::WindowSize size) : window(size) {
        auto* form = new QWidget;
        select = new ASelect(form);
        select->setGeometry(40, 40, 240, 30);
        window.setCentralWidget(form);
        select->onPick = selectPick<int>([this](const int& value) { picks.push_back(value); });
    }
    // `count` options, the one at `selection` chosen.
    void showing(int count, int selection) const {
        ASelect::Props props;
        props.options = selectOptions(numbered(count));
        props.selection = selection;
        select->setProps(props);
    }
};

// The keyboard works an open list as the mouse does, in a real window at both sizes: Up and Down
// move the highlight from the chosen row, Return picks it and the focus comes back to the
// field; in a list with a search, Down from the search field and Return pick the highlighted
// match rather than the first.
TEST(SelectKeysTest, UpDownAndReturnPickFromTheListAndItsSearch) {
    const auto press = [](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no focus to type into";
        QTest::keyClick(focus, key);
        test::letEventsRun();
    };
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        SelectInWindow shown(size);
        ASelect* select = shown.select;
        std::vector<int>& picks = shown.picks;
        const auto showing = [&shown](int count, int selection) { shown.showing(count, selection); };
        shown.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        showing(5, 1);
        QTest::mouseClick(select, Qt::LeftButton);
        test::letEventsRun();
        ASSERT_TRUE(select->isOpen());
        auto* list = select->popover()->findChild<OptionListView*>();
        ASSERT_TRUE(list);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        EXPECT_EQ(list->highlighted(), QVariant::fromValue(3));
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        EXPECT_EQ(picks, std::vector<int>{2});
        EXPECT_FALSE(select->isOpen());
        EXPECT_TRUE(select->hasFocus()) << "the focus did not come back to the field";

        showing(12, 0);
        QTest::mouseClick(select, Qt::LeftButton);
        test::letEventsRun();
        ASSERT_TRUE(select->isOpen());
        for (const QChar c : QStringLiteral("option 1")) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            test::letEventsRun();
        }
        press(Qt::Key_Down); // 1, then 10
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        EXPECT_EQ(picks, (std::vector<int>{2, 10}));
        EXPECT_FALSE(select->isOpen());
    }
}

// While the search field keeps the keys, the row Return would pick is the element a screen
// reader finds the keys on: the chosen option on opening, the first match as the letters narrow
// the list, the row Down moves to; the list's focused and selected row, and Return picks it.
TEST(SelectKeysTest, TheRowReturnPicksFromTheSearchIsTheFocusedElement) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        SelectInWindow shown(size);
        ASelect* select = shown.select;
        shown.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        shown.showing(12, 3);
        QTest::mouseClick(select, Qt::LeftButton);
        test::letEventsRun();
        ASSERT_TRUE(select->isOpen());
        auto* search = select->popover()->findChild<QLineEdit*>(QStringLiteral("search"));
        ASSERT_TRUE(search);
        ASSERT_EQ(QApplication::focusWidget(), search);
        const auto focused = [] {
            QAccessibleInterface* face = test::focusedElement();
            if (!face) return std::string("nothing");
            return face->text(QAccessible::Name).toStdString() + (face->state().selected ? " (selected)" : "");
        };
        EXPECT_EQ(focused(), "Option 3 (selected)") << "the chosen option on opening";
        for (const QChar c : QStringLiteral("option 1")) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            test::letEventsRun();
        }
        ASSERT_EQ(QApplication::focusWidget(), search) << "the field keeps the keys";
        EXPECT_EQ(focused(), "Option 1 (selected)") << "the first match";
        QTest::keyClick(search, Qt::Key_Down); // 1, then 10
        test::letEventsRun();
        QTest::keyClick(search, Qt::Key_Down);
        test::letEventsRun();
        EXPECT_EQ(focused(), "Option 10 (selected)");
        QTest::keyClick(search, Qt::Key_Return);
        test::letEventsRun();
        EXPECT_EQ(shown.picks, std::vector<int>{10}) << "Return picks the row the keys were on";
    }
}

// In a list's search, letters that match nothing are said to match nothing ("No matches", where
// the keys' row was), Return picks nothing and leaves the list open, and Tab closes it and goes on to the next field,
// which takes the digits typed next; nothing was picked. In a real window at both sizes, key by key.
TEST(SelectKeysTest, TabFromASearchThatMatchesNothingGoesOnToTheNextField) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        SelectInWindow shown(size);
        auto* next = new QLineEdit(shown.select->parentWidget());
        next->setGeometry(40, 90, 240, 30);
        next->setAccessibleName(QStringLiteral("Amount"));
        shown.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        next->show();
        shown.showing(12, 3);
        shown.select->setFocus(Qt::TabFocusReason);
        test::pressKey(&shown.window, Qt::Key_Space);
        ASSERT_TRUE(shown.select->isOpen());
        auto* search = shown.select->popover()->findChild<QLineEdit*>(QStringLiteral("search"));
        ASSERT_TRUE(search);
        test::typeText(&shown.window, QStringLiteral("zz"));
        QAccessibleInterface* heard = test::focusedElement();
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->text(QAccessible::Name), QStringLiteral("No matches"));
        EXPECT_NE(heard->role(), QAccessible::ListItem) << "the note is said as an option";
        EXPECT_FALSE(heard->actionInterface() && !heard->actionInterface()->actionNames().isEmpty())
            << "the note can be picked";
        test::pressKey(&shown.window, Qt::Key_Return);
        EXPECT_TRUE(shown.select->isOpen()) << "Return with nothing found closed the list";
        test::pressKey(&shown.window, Qt::Key_Tab);
        EXPECT_FALSE(shown.select->isOpen()) << "Tab left the list open";
        EXPECT_TRUE(next->hasFocus()) << "Tab did not go on to the next field";
        test::typeText(&shown.window, QStringLiteral("12"));
        EXPECT_EQ(next->text(), QStringLiteral("12"));
        EXPECT_TRUE(shown.picks.empty());
    }
}

// Letters typed at a short list (no search field) mark the first choice that begins with them
// and Return picks that one; typed on the closed field they open it at the match; a Space
// between letters goes on with them; typing that matches nothing marks nothing, so Return keeps
// the choice made; a long list takes the letters typed on the closed field into its search. In a
// real window at both sizes, key by key, nothing picked but what was marked or chosen before.
TEST(SelectKeysTest, TypedLettersMarkTheFirstChoiceThatBeginsWithThem) {
    using test::pressKey;
    using test::typeText;
    const std::vector<std::string> names = {"Halcyon Labs", "Acme Robotics", "Kestrel Media", "Acorn Studio",
                                            "École Verte", "Kestrel Mining"};
    std::vector<SelectOption<int>> options;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SelectOption<int> option;
        option.value = static_cast<int>(i);
        option.label = names[i];
        options.push_back(std::move(option));
    }
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        test::TestWindow window(size);
        QWidget* form = window.content();
        auto* before = new QLineEdit(form);
        before->setGeometry(40, 0, 240, 30);
        auto* select = new ASelect(form);
        select->setGeometry(40, 40, 240, 30);
        select->setAccessibleName(QStringLiteral("Customer"));
        std::vector<int> picks;
        select->onPick = selectPick<int>([&](const int& value) { picks.push_back(value); });
        ASelect::Props props;
        props.options = selectOptions(options);
        props.selection = 0;
        select->setProps(props);
        before->show();
        select->show();
        test::letEventsRun();
        before->setFocus(Qt::TabFocusReason);
        pressKey(&window, Qt::Key_Tab);
        ASSERT_TRUE(select->hasFocus());
        const auto marked = [select]() -> QString {
            auto* list = select->popover() ? select->popover()->findChild<OptionListView*>() : nullptr;
            if (!list) return QStringLiteral("(closed)");
            const QVariant value = list->highlighted();
            return value.isValid() ? QString::fromStdString(select->props().options[value.toUInt()].label) : QString();
        };

        // Typed on the closed field: it opens at the match, and the letters after go on with it.
        typeText(&window, QStringLiteral("ac"));
        ASSERT_TRUE(select->isOpen());
        EXPECT_EQ(marked(), QStringLiteral("Acme Robotics"));
        typeText(&window, QStringLiteral("o"));
        EXPECT_EQ(marked(), QStringLiteral("Acorn Studio"));
        pressKey(&window, Qt::Key_Return);
        EXPECT_EQ(picks, std::vector<int>{3});
        EXPECT_FALSE(select->isOpen());
        EXPECT_TRUE(select->hasFocus()) << "the keys did not come back to the field";
        props.selection = 3;
        select->setProps(props);

        // A Space between words goes on with them; accents need not be typed.
        typeText(&window, QStringLiteral("Kestrel Mi"));
        EXPECT_EQ(marked(), QStringLiteral("Kestrel Mining"));
        pressKey(&window, Qt::Key_Escape);
        typeText(&window, QStringLiteral("ecole"));
        EXPECT_EQ(marked(), QStringLiteral("École Verte"));

        // Letters that begin no choice mark none: Return keeps the choice made, nothing else.
        typeText(&window, QStringLiteral("x"));
        EXPECT_EQ(marked(), QString());
        pressKey(&window, Qt::Key_Return);
        EXPECT_EQ(picks, (std::vector<int>{3, 3})) << "Return picked what was not typed";
        EXPECT_FALSE(select->isOpen());
        // On the closed field they open nothing.
        typeText(&window, QStringLiteral("z"));
        EXPECT_FALSE(select->isOpen());
        EXPECT_TRUE(select->hasFocus());

        // A long list takes what is typed on its closed field into its search.
        std::vector<SelectOption<int>> many = numbered(12);
        many[7].label = "Kestrel Media";
        props.options = selectOptions(many);
        props.selection = 0;
        select->setProps(props);
        typeText(&window, QStringLiteral("kes"));
        ASSERT_TRUE(select->isOpen());
        auto* search = select->popover()->findChild<QLineEdit*>(QStringLiteral("search"));
        ASSERT_TRUE(search);
        EXPECT_EQ(search->text(), QStringLiteral("kes"));
        EXPECT_TRUE(search->hasFocus());
        pressKey(&window, Qt::Key_Return);
        EXPECT_EQ(picks, (std::vector<int>{3, 3, 7}));
        props.options = selectOptions(options);
        select->setProps(props);
    }
}

// Return on a list just opened, before any key or the pointer moved its highlight, keeps the
// chosen option and closes the list, with the rows or with a search (which would otherwise
// take its first match, another option): the list neither stays open for the next click nor
// swaps the choice.
TEST(SelectKeysTest, ReturnOnAListJustOpenedKeepsTheChosenOptionAndCloses) {
    for (const test::WindowSize& size : test::windowSizes) {
        for (const int count : {5, 12}) {
            SCOPED_TRACE(std::string(size.name) + (count > 10 ? ", with a search" : ", rows only"));
            SelectInWindow shown(size);
            ASelect* select = shown.select;
            shown.showing(count, 3);
            QTest::mouseClick(select, Qt::LeftButton);
            test::letEventsRun();
            ASSERT_TRUE(select->isOpen());
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            test::letEventsRun();
            EXPECT_FALSE(select->isOpen());
            EXPECT_EQ(shown.picks, std::vector<int>{3});
            EXPECT_TRUE(select->hasFocus()) << "the focus did not come back to the field";
        }
    }
}

// A select opened by the keys (Space, Return) stands on its choice, with the rows or with a
// search: the chosen row is painted as the row the keys are on, the tree says the keys are on it,
// and Down goes on to the row after it. Opened by the pointer, the rows are left to the pointer:
// none is painted so. In a real window at both sizes, key by key.
TEST(SelectKeysTest, OpenedByTheKeysTheListStandsOnItsChoice) {
    const struct {
        const char* name;
        Qt::Key key; // none: a click
        int count;
    } openings[] = {{"Space, rows only", Qt::Key_Space, 5},
                    {"Return, rows only", Qt::Key_Return, 5},
                    {"Space, with a search", Qt::Key_Space, 12},
                    {"a click, rows only", Qt::Key_unknown, 5},
                    {"a click, with a search", Qt::Key_unknown, 12}};
    for (const test::WindowSize& size : test::windowSizes)
        for (const auto& opening : openings) {
            SCOPED_TRACE(std::string(size.name) + ", " + opening.name);
            SelectInWindow shown(size);
            ASelect* select = shown.select;
            shown.showing(opening.count, 3);
            const bool byKeys = opening.key != Qt::Key_unknown;
            if (byKeys) {
                select->setFocus(Qt::TabFocusReason);
                test::pressKey(&shown.window, opening.key);
            } else {
                QTest::mouseClick(select, Qt::LeftButton);
                test::letEventsRun();
            }
            ASSERT_TRUE(select->isOpen());
            auto* list = select->popover()->findChild<OptionListView*>();
            ASSERT_TRUE(list);
            const QImage image = shown.window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const QRect chosen(list->mapTo(&shown.window, list->rowRect(3).topLeft()), list->rowRect(3).size());
            const QRect other(list->mapTo(&shown.window, list->rowRect(1).topLeft()), list->rowRect(1).size());
            const QColor marked = test::over(ColorRole::bgActive, ColorRole::bgElevated);
            const QPoint inChosen(chosen.right() - 30, chosen.top() + 3);
            if (byKeys)
                EXPECT_TRUE(pixelIs(image, inChosen, marked)) << "the chosen row is not shown as where the keys are";
            else
                EXPECT_TRUE(pixelIs(image, inChosen, Theme::color(ColorRole::bgElevated)))
                    << "opened by the pointer, the chosen row is marked as if the keys were on it";
            EXPECT_TRUE(pixelIs(image, QPoint(other.right() - 30, other.top() + 3), Theme::color(ColorRole::bgElevated)));
            if (!byKeys) continue;
            QAccessibleInterface* face = test::focusedElement();
            ASSERT_TRUE(face);
            EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Option 3"));
            test::pressKey(&shown.window, Qt::Key_Down);
            face = test::focusedElement();
            ASSERT_TRUE(face);
            EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Option 4")) << "Down did not go to the row after";
            test::pressKey(&shown.window, Qt::Key_Return);
            EXPECT_EQ(shown.picks, std::vector<int>{4});
        }
}

// An option that holds no value (a language "as the app's", a currency left to the books) is a
// row like the others to the keys, with the rows or with a search: chosen, the list opens on it,
// Down goes on to the next row and Return picks that; Up from there comes back to it and Return
// picks it again, and Return on the list just opened keeps it. In a real window at both sizes.
TEST(SelectKeysTest, AnOptionThatHoldsNoValueIsARowTheKeysMoveFromAndPick) {
    for (const test::WindowSize& size : test::windowSizes) {
        for (const int count : {4, 12}) {
            SCOPED_TRACE(std::string(size.name) + (count > 10 ? ", with a search" : ", rows only"));
            test::TestWindow window(size);
            auto* form = new QWidget;
            auto* select = new ASelect(form);
            select->setGeometry(40, 40, 240, 30);
            window.setCentralWidget(form);
            std::vector<QVariant> picks;
            ASelect::Props props;
            props.options.push_back({QVariant(), "As the app"});
            for (int i = 0; i + 1 < count; ++i) props.options.push_back({QVariant::fromValue(i), "Option " + std::to_string(i)});
            select->setProps(props);
            select->onPick = [&](const QVariant& value) {
                picks.push_back(value);
                ASelect::Props chosen = select->props();
                chosen.selection = value;
                select->setProps(chosen);
            };
            const auto press = [&window](Qt::Key key) { test::pressKey(&window, key); };
            EXPECT_EQ(select->shownText(), QStringLiteral("As the app"));
            select->setFocus(Qt::TabFocusReason);
            test::letEventsRun();

            press(Qt::Key_Space);
            ASSERT_TRUE(select->isOpen());
            press(Qt::Key_Return);
            EXPECT_FALSE(select->isOpen()) << "Return on the list just opened did not keep the option";
            ASSERT_EQ(picks.size(), 1u);
            EXPECT_FALSE(picks.back().isValid());

            press(Qt::Key_Space);
            ASSERT_TRUE(select->isOpen());
            press(Qt::Key_Down);
            press(Qt::Key_Return);
            ASSERT_FALSE(select->isOpen()) << "Return after Down from the option picked nothing";
            ASSERT_EQ(picks.size(), 2u);
            EXPECT_EQ(picks.back(), QVariant::fromValue(0)) << "Down did not go on from the option to the next row";
            EXPECT_TRUE(select->hasFocus());

            press(Qt::Key_Space);
            ASSERT_TRUE(select->isOpen());
            press(Qt::Key_Up);
            press(Qt::Key_Return);
            ASSERT_FALSE(select->isOpen());
            ASSERT_EQ(picks.size(), 3u);
            EXPECT_FALSE(picks.back().isValid()) << "Up did not come back to the option";
            EXPECT_EQ(select->shownText(), QStringLiteral("As the app"));
            EXPECT_TRUE(select->hasFocus());
        }
    }
}

// A list with nothing chosen yet (a journal line's account) opened by the keys stands on its
// first row, with the rows or with a search, painted and said as where the keys are, without
// choosing it: Return takes it, Down goes on to the second row; letters that begin no choice
// (or find none) take the mark away, so Return takes nothing then. A list of rows opened by the
// pointer marks nothing and Return takes nothing. In a real window at both sizes, key by key.
TEST(SelectKeysTest, OpenedByTheKeysWithNothingChosenTheListStandsOnItsFirstRow) {
    for (const test::WindowSize& size : test::windowSizes)
        for (const int count : {5, 12}) {
            SCOPED_TRACE(std::string(size.name) + (count > 10 ? ", with a search" : ", rows only"));
            SelectInWindow shown(size);
            ASelect* select = shown.select;
            shown.showing(count, 99);
            ASSERT_TRUE(select->showsPlaceholder());
            select->setFocus(Qt::TabFocusReason);
            test::letEventsRun();
            const auto press = [&shown](Qt::Key key) { test::pressKey(&shown.window, key); };
            const auto focusedRow = []() -> QString {
                QAccessibleInterface* face = test::focusedElement();
                return face ? face->text(QAccessible::Name) : QString();
            };

            press(Qt::Key_Space);
            ASSERT_TRUE(select->isOpen());
            auto* list = select->popover()->findChild<OptionListView*>();
            ASSERT_TRUE(list);
            const QImage image = shown.window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const QRect first(list->mapTo(&shown.window, list->rowRect(0).topLeft()), list->rowRect(0).size());
            EXPECT_TRUE(pixelIs(image, QPoint(first.right() - 30, first.top() + 3),
                                test::over(ColorRole::bgActive, ColorRole::bgElevated)))
                << "the first row is not shown as where the keys are";
            EXPECT_EQ(focusedRow(), QStringLiteral("Option 0"));
            EXPECT_TRUE(shown.picks.empty()) << "opening the list chose its first row";
            press(Qt::Key_Return);
            EXPECT_FALSE(select->isOpen()) << "Return on the list just opened took nothing";
            EXPECT_EQ(shown.picks, std::vector<int>{0});
            EXPECT_TRUE(select->hasFocus());

            press(Qt::Key_Return);
            ASSERT_TRUE(select->isOpen());
            press(Qt::Key_Down);
            EXPECT_EQ(focusedRow(), QStringLiteral("Option 1")) << "Down did not go on from the first row";
            press(Qt::Key_Return);
            EXPECT_EQ(shown.picks, (std::vector<int>{0, 1}));

            press(Qt::Key_Space);
            ASSERT_TRUE(select->isOpen());
            test::typeText(&shown.window, QStringLiteral("x"));
            press(Qt::Key_Return);
            EXPECT_EQ(shown.picks, (std::vector<int>{0, 1})) << "Return took a row after letters that begin none";
            press(Qt::Key_Escape);
            EXPECT_FALSE(select->isOpen());
            if (count > 10) continue;

            QTest::mouseClick(select, Qt::LeftButton);
            test::letEventsRun();
            ASSERT_TRUE(select->isOpen());
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            test::letEventsRun();
            EXPECT_EQ(shown.picks, (std::vector<int>{0, 1})) << "opened by the pointer, Return took a row";
        }
}

// A list taller than its popover keeps every row and scrolls, its cut edge faded; it is not
// squeezed into the popover with its last rows lost.
TEST_F(SelectTest, AListTallerThanItsPopoverScrollsAndFadesItsCutEdge) {
    // The first row chosen, so the list opens at its top (a later one would be scrolled to).
    show(10, 0);
    QTest::mouseClick(select, Qt::LeftButton);
    ASSERT_NE(list(), nullptr);
    auto* scroll = select->popover()->findChild<QScrollArea*>(QStringLiteral("optionScroll"));
    auto* fade = dynamic_cast<ScrollFade*>(select->popover()->findChild<QWidget*>(QStringLiteral("scrollFade")));
    ASSERT_TRUE(scroll && fade);
    // A fade below exactly while rows lie below; then the popover is held lower than the rows
    // need, as a taller script's rows make it.
    EXPECT_EQ(fade->fadesBottom(), list()->sizeHint().height() > scroll->viewport()->height());
    scroll->setFixedHeight(list()->sizeHint().height() / 2);
    QApplication::processEvents();
    EXPECT_EQ(list()->height(), list()->sizeHint().height());
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(fade->fadesBottom());
    EXPECT_FALSE(fade->fadesTop());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_TRUE(fade->fadesTop());
    EXPECT_FALSE(fade->fadesBottom());
}

// A list too short to search shows all its rows, in a taller script too, within the window; a
// searchable one keeps the usual height and scrolls.
TEST_F(SelectTest, AShortListShowsAllItsRowsInEveryScript) {
    for (const char* language : {"en", "ar"}) {
        const test::ScopedFormatLanguage formatsInLanguage(language);
        for (const int count : {10, 40}) {
            show(count, count - 1);
            QTest::mouseClick(select, Qt::LeftButton);
            ASSERT_NE(list(), nullptr);
            auto* scroll = select->popover()->findChild<QScrollArea*>(QStringLiteral("optionScroll"));
            ASSERT_NE(scroll, nullptr);
            const std::string trace = std::string(language) + " " + std::to_string(count);
            if (count == 10) {
                EXPECT_EQ(scroll->height(), list()->sizeHint().height()) << trace;
            } else {
                EXPECT_LE(scroll->height(), 300) << trace;
            }
            QTest::keyClick(select->popover()->content(), Qt::Key_Escape);
            ASSERT_FALSE(select->isOpen());
        }
    }
}

// Opening a list taller than its popover brings the chosen row into view clear of the fades,
// wherever it stands; a chosen first row leaves the list at its top. Rows the arrows reach stay
// clear of the fades too.
TEST_F(SelectTest, OpeningScrollsTheChosenRowIntoView) {
    const auto clearOfTheFades = [this](QScrollArea* scroll, std::size_t row) {
        auto* fade = dynamic_cast<ScrollFade*>(select->popover()->findChild<QWidget*>(QStringLiteral("scrollFade")));
        const QRect rect = list()->rowRect(row);
        const int top = list()->mapTo(scroll->viewport(), rect.topLeft()).y();
        const int height = scroll->viewport()->height();
        const int fadeTop = fade && fade->fadesTop() ? ScrollFade::reach(height) : 0;
        const int fadeBottom = fade && fade->fadesBottom() ? ScrollFade::reach(height) : 0;
        EXPECT_GE(top, fadeTop) << "row " << row;
        EXPECT_LE(top + rect.height(), height - fadeBottom) << "row " << row;
    };
    for (const int chosen : {39, 37, 25, 20, 1, 0}) {
        SCOPED_TRACE(chosen);
        show(40, chosen);
        QTest::mouseClick(select, Qt::LeftButton);
        ASSERT_NE(list(), nullptr);
        QApplication::processEvents();
        auto* scroll = select->popover()->findChild<QScrollArea*>(QStringLiteral("optionScroll"));
        ASSERT_NE(scroll, nullptr);
        ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
        const std::optional<std::size_t> row = list()->selectedRow();
        ASSERT_TRUE(row.has_value());
        clearOfTheFades(scroll, *row);
        if (chosen == 0) {
            EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
        }
        if (chosen == 20) {
            for (int step = 1; step <= 12; ++step) {
                QTest::keyClick(search(), Qt::Key_Down);
                QApplication::processEvents();
                clearOfTheFades(scroll, *row + static_cast<std::size_t>(step));
            }
        }
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        ASSERT_FALSE(select->isOpen());
    }
}

// The rows of a scrolling list end before its scroll bar, on the right of a left-to-right
// window and on the left of a right-to-left one.
TEST_F(SelectTest, RowsOfAScrollingListEndBeforeTheScrollBar) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        window.setLayoutDirection(direction);
        show(40, 0);
        QTest::mouseClick(select, Qt::LeftButton);
        ASSERT_NE(list(), nullptr);
        QApplication::processEvents();
        auto* scroll = select->popover()->findChild<QScrollArea*>(QStringLiteral("optionScroll"));
        ASSERT_NE(scroll, nullptr);
        QScrollBar* bar = scroll->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(list()->width(), scroll->viewport()->width());
        const QRect barRect(bar->mapTo(scroll, QPoint(0, 0)), bar->size());
        for (const std::size_t row : {std::size_t{0}, list()->rows().size() - 1}) {
            const QRect rowRect = list()->rowRect(row);
            const QRect shown(list()->mapTo(scroll, rowRect.topLeft()), rowRect.size());
            EXPECT_FALSE(shown.intersects(QRect(barRect.left(), shown.top(), barRect.width(), shown.height())))
                << "row " << row << " spans " << shown.left() << ".." << shown.right() << ", bar "
                << barRect.left() << ".." << barRect.right();
            EXPECT_GE(shown.left(), 0);
            EXPECT_LE(shown.right(), scroll->width() - 1);
        }
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        ASSERT_FALSE(select->isOpen());
    }
    window.setLayoutDirection(Qt::LeftToRight);
}

TEST_F(SelectTest, ClickingARowPicksOnceAndDismissingPicksNothing) {
    QTest::mouseClick(select, Qt::LeftButton);
    ASSERT_NE(list(), nullptr);
    QTest::mouseClick(list(), Qt::LeftButton, {}, list()->rowRect(2).center());
    EXPECT_EQ(picks, std::vector<int>{2});
    EXPECT_FALSE(select->isOpen());

    QTest::mouseClick(select, Qt::LeftButton);
    ASSERT_TRUE(select->isOpen());
    QTest::mouseClick(elsewhere, Qt::LeftButton); // outside: a dismissal
    EXPECT_FALSE(select->isOpen());
    EXPECT_EQ(picks, std::vector<int>{2});
}

TEST_F(SelectTest, APickMayDeleteTheSelect) {
    select->onPick = [this](const QVariant&) {
        delete select;
        select = nullptr;
    };
    QTest::mouseClick(select, Qt::LeftButton);
    auto* view = select->popover()->findChild<OptionListView*>();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rowRect(0).center());
    EXPECT_EQ(select, nullptr);
    EXPECT_TRUE(OverlayLayer::of(&window)->popovers().empty());
}

TEST_F(SelectTest, OpenListGrabsBelowTheFieldWithHighlightAndFocusedBorder) {
    for (Appearance appearance : test::appearances) {
        QTest::mouseClick(select, Qt::LeftButton);
        ASSERT_NE(list(), nullptr);
        test::hover(list(), list()->rowRect(1).center());
        EXPECT_EQ(list()->highlighted(), QVariant(1));
        const QImage image = test::grabIn(&window, appearance);
        const QRect surface = select->popover()->geometry();
        EXPECT_GE(surface.top(), select->geometry().bottom());
        EXPECT_GE(surface.width(), 260);
        // The list's own background, the highlighted row and the focused field border.
        const QRect hovered(list()->mapTo(&window, list()->rowRect(1).topLeft()), list()->rowRect(1).size());
        const QRect plain(list()->mapTo(&window, list()->rowRect(4).topLeft()), list()->rowRect(4).size());
        EXPECT_TRUE(pixelIs(image, QPoint(hovered.right() - 30, hovered.top() + 3),
                            test::over(ColorRole::bgActive, ColorRole::bgElevated)));
        EXPECT_TRUE(pixelIs(image, QPoint(plain.right() - 30, plain.top() + 3), Theme::color(ColorRole::bgElevated)));
        EXPECT_TRUE(pixelIs(image, QPoint(select->geometry().center().x(), select->geometry().top()),
                            Theme::color(ColorRole::accentMark)));
        QTest::keyClick(select->popover()->content(), Qt::Key_Escape);
        EXPECT_FALSE(select->isOpen());
    }
}

TEST_F(SelectTest, HuggingFieldIsAsWideAsItsTextWithinTheCap) {
    ASelect::Props props = select->props();
    props.hugs = 400;
    select->setProps(props);
    const double measured = QFontMetricsF(Theme::system(13)).horizontalAdvance(QStringLiteral("Option 3"));
    EXPECT_EQ(select->sizeHint().width(), 54 + static_cast<int>(std::ceil(measured)) + 2);
    props.hugs = 70;
    select->setProps(props);
    EXPECT_EQ(select->sizeHint().width(), 70);
}

TEST_F(SelectTest, AFittingListIsAsWideAsItsLongestOptionWithinTheWindow) {
    // The window is 600 wide; a fitting list keeps a margin inside it.
    const struct {
        std::size_t letters;
        bool fits;
        int least;
        int most;
    } cases[] = {{8, true, 260, 260}, {40, false, 260, 260}, {40, true, 261, 568}, {400, true, 568, 568}};
    for (const auto& c : cases) {
        ASelect::Props props = select->props();
        props.options = selectOptions(numbered(3));
        props.options[1].label = std::string(c.letters, 'm');
        props.listWidth = 260;
        props.listFits = c.fits;
        select->setProps(props);
        QTest::mouseClick(select, Qt::LeftButton);
        ASSERT_NE(list(), nullptr);
        const int width = list()->width();
        EXPECT_GE(width, c.least) << c.letters << ' ' << c.fits;
        EXPECT_LE(width, c.most) << c.letters << ' ' << c.fits;
        if (c.fits && c.letters == 40) {
            EXPECT_GT(width, QFontMetrics(Theme::ui()).horizontalAdvance(QString(40, QLatin1Char('m'))));
        }
        QTest::keyClick(select->popover()->content(), Qt::Key_Escape);
        ASSERT_FALSE(select->isOpen());
    }
}

// The line under a name counts as much as the name: a fitting list shows a long one whole, as
// it does a long name, whatever the name's own length.
TEST_F(SelectTest, AFittingListIsAsWideAsTheLineUnderItsLongestOption) {
    const QString under = QString::fromUtf8("Booked as money the owner put in · 3000 · Common Stock of the owners");
    ASelect::Props props = select->props();
    props.options = selectOptions(numbered(3));
    props.options[1].subtitle = under.toStdString();
    props.options[1].detail = "USD · EUR";
    props.listWidth = 260;
    props.listFits = true;
    select->setProps(props);
    QTest::mouseClick(select, Qt::LeftButton);
    ASSERT_NE(list(), nullptr);
    EXPECT_GT(list()->width(), QFontMetrics(Theme::system(10.5)).horizontalAdvance(under) +
                                   QFontMetrics(Theme::amount(10)).horizontalAdvance(QStringLiteral("USD · EUR")));
    QTest::keyClick(select->popover()->content(), Qt::Key_Escape);
}

// The closed field is one line tall, in every script, while its text fits one line; a field
// allowed more lines takes them only when its text needs them.
TEST_F(SelectTest, TheClosedFieldIsOneLineTallUnlessItsTextNeedsMoreLines) {
    const std::string longText = "Money in and out are separate columns of the statement";
    const struct {
        const char* language;
        int lines;
        std::string label;
        int shownLines;
    } cases[] = {
        {"en", 1, "Date", 1},   {"en", 2, "Date", 1},     {"en", 1, longText, 1}, {"en", 2, longText, 2},
        {"ar", 1, "التاريخ", 1}, {"ar", 2, "التاريخ", 1}, {"ar", 2, longText, 2},
    };
    for (const auto& c : cases) {
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        ASelect field;
        ASelect::Props props;
        props.options = selectOptions(std::vector<SelectOption<int>>{{.value = 1, .label = c.label}});
        props.selection = 1;
        props.listWidth = 220;
        props.lines = c.lines;
        field.setProps(props);
        const int height = field.sizeHint().height();
        const std::string trace = std::string(c.language) + " lines " + std::to_string(c.lines) + " " + c.label;
        if (c.shownLines == 1) {
            EXPECT_EQ(height, 30) << trace;
        } else {
            EXPECT_EQ(height, 12 + TextBlock::height(Theme::ui(), c.shownLines)) << trace;
            EXPECT_TRUE(field.hasHeightForWidth()) << trace;
            EXPECT_EQ(field.heightForWidth(2000), 30) << trace; // a wide field holds it on one line
        }
    }
}

// A field of more lines in a row of one-line controls, laid out as a form's table lays it out
// (the select on top of a cell that stretches, its row-mates on the row's top): it shares their
// top, is as tall as its wrapped text at the width it got, and one line tall when that fits.
TEST_F(SelectTest, AWrappingFieldInARowKeepsTheRowsTopAndItsTextsHeight) {
    const std::string longText = "2150 \u00b7 Payroll Withholding Payable and Other Deductions";
    for (const int rowWidth : {300, 420, 1400}) {
        QWidget row;
        auto* cells = new QHBoxLayout(&row);
        cells->setContentsMargins(12, 8, 12, 8);
        auto* cell = new QWidget(&row);
        auto* stack = new QVBoxLayout(cell);
        stack->setContentsMargins(0, 0, 0, 0);
        auto* field = new ASelect(cell);
        ASelect::Props props;
        props.options = selectOptions(std::vector<SelectOption<int>>{{.value = 1, .label = longText}});
        props.selection = 1;
        props.listWidth = 260;
        props.lines = 2;
        field->setProps(props);
        stack->addWidget(field);
        stack->addStretch(1);
        cells->addWidget(cell, 1);
        auto* mate = new QWidget(&row);
        mate->setFixedSize(120, 30);
        cells->addWidget(mate, 0, Qt::AlignTop);
        row.resize(rowWidth, 200);
        row.show();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const bool wraps = field->heightForWidth(field->width()) > 30;
        EXPECT_EQ(wraps, rowWidth < 1400) << rowWidth;
        EXPECT_EQ(field->mapTo(&row, QPoint(0, 0)).y(), mate->y()) << rowWidth;
        EXPECT_EQ(field->height(), field->heightForWidth(field->width())) << rowWidth;
    }
}

// A list row is one line tall unless its option has a second line under its label, and then
// holds both lines; in Arabic as in English.
TEST_F(SelectTest, AListRowIsTwoLinesOnlyWithASubtitleAndHoldsBoth) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const test::ScopedFormatLanguage formatsInLanguage(language);
        std::vector<SelectOption<int>> options{{.value = 1, .label = "Checking"},
                                               {.value = 2, .label = "Savings", .subtitle = "Mercury · 4402"}};
        OptionListView view(selectOptions(options), 1, 260);
        view.resize(view.sizeHint());
        const QRect plain = view.rowRect(0);
        const QRect twoLines = view.rowRect(1);
        const QFont label = Theme::ui();
        const QFont small = Theme::system(10.5);
        const auto step = [](const QFont& font) { return TextBlock::lineStep(font, QFontMetricsF(font).lineSpacing()); };
        EXPECT_LE(plain.height(), 30);
        EXPECT_GE(plain.height(), step(label));
        EXPECT_GE(twoLines.height(), step(label) + step(small));
        EXPECT_LT(twoLines.height(), 2 * plain.height());
    }
}

Account selectAccount(std::uint64_t n, AccountType type, std::vector<CurrencyCode> currencies = {}) {
    Account a;
    a.id = test::id(n);
    a.code = std::to_string(n);
    a.name = "Account " + std::to_string(n);
    a.type = type;
    a.currencies = std::move(currencies);
    return a;
}

TEST(PickersTest, AccountPickerOffersTheBooksAccountsAndReportsTypedPicks) {
    const test::ScopedFormatLanguage formatsInEnglish("en");
    QWidget window;
    window.resize(500, 500);
    Workspace books;
    books.accounts = {selectAccount(1, AccountType::asset, {CurrencyCode::eur(), CurrencyCode::usd()}),
                      selectAccount(2, AccountType::expense)};
    auto* picker = new AccountPicker(&window);
    picker->setGeometry(10, 10, 240, 30);
    std::vector<std::optional<Uuid>> picks;
    picker->onSelect = [&picks](const std::optional<Uuid>& id) { picks.push_back(id); };
    picker->setProps({&books, test::id(2), {}, QStringLiteral("Choose an account"), 1, {AccountType::expense}});
    window.show();
    EXPECT_EQ(picker->shownText(), QStringLiteral("2 · Account 2"));
    ASSERT_EQ(picker->props().options.size(), 2u);
    EXPECT_EQ(picker->props().options[1].detail, "EUR · USD");
    // A selection the filter refuses is not offered: the placeholder shows.
    picker->setProps({&books,
                      test::id(2),
                      [](const Account& a) { return a.type == AccountType::asset; },
                      QStringLiteral("Choose an account"),
                      1,
                      {}});
    EXPECT_TRUE(picker->showsPlaceholder());
    QTest::mouseClick(picker, Qt::LeftButton);
    auto* view = picker->popover()->findChild<OptionListView*>();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rowRect(0).center());
    EXPECT_EQ(picks, (std::vector<std::optional<Uuid>>{test::id(1)}));
}

TEST(PickersTest, CurrencyPickersSizeThemselvesAndOfferTheSelectionFirst) {
    const test::ScopedFormatLanguage formatsInEnglish("en");
    QWidget window;
    Workspace books;
    auto* narrow = new CurrencyPicker(&window);
    narrow->setProps({&books, CurrencyCode::eur(), false, std::vector<CurrencyCode>{CurrencyCode::usd()}});
    EXPECT_EQ(narrow->minimumWidth(), 96);
    EXPECT_EQ(narrow->maximumWidth(), 96);
    EXPECT_EQ(narrow->shownText(), QStringLiteral("EUR"));
    EXPECT_EQ(narrow->toolTip(), QStringLiteral("Euro"));
    EXPECT_EQ(narrow->props().options[0].value, QVariant::fromValue(CurrencyCode::eur()));
    EXPECT_EQ(narrow->props().options[1].value, QVariant::fromValue(CurrencyCode::usd()));

    auto* wide = new CurrencyPicker(&window);
    wide->setProps({&books, CurrencyCode::eur(), true, std::nullopt});
    EXPECT_EQ(wide->minimumWidth(), 200);
    EXPECT_EQ(wide->maximumWidth(), 280);
    EXPECT_EQ(wide->shownText(), QStringLiteral("EUR · Euro"));

    // Before any books exist nothing is in them: the choice keeps its place among the common
    // currencies, and no group says it is in these books.
    auto* unmade = new CurrencyPicker(&window);
    unmade->setProps({nullptr, CurrencyCode::usd(), true, std::vector<CurrencyCode>{}});
    EXPECT_EQ(unmade->shownText(), QStringLiteral("USD · US Dollar"));
    EXPECT_EQ(unmade->props().options.front().section, std::optional<std::string>(textKey("Common")));
    EXPECT_TRUE(std::ranges::none_of(unmade->props().options, [](const AnyOption& option) {
        return option.section == std::optional<std::string>(textKey("In these books"));
    }));

    auto* optional = new OptionalCurrencyPicker(&window);
    std::vector<std::optional<CurrencyCode>> picks;
    optional->onSelect = [&picks](const std::optional<CurrencyCode>& code) { picks.push_back(code); };
    optional->setProps({&books, std::nullopt, QStringLiteral("None")});
    EXPECT_EQ(optional->shownText(), QStringLiteral("None"));
    EXPECT_FALSE(optional->showsPlaceholder());
}

} // namespace
} // namespace kelvo
