#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

#include "app/views/kit/BooksLock.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/Fields.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

const QString reason = QStringLiteral("These books can only be read here");

// A screen in a window with its lock: a button that changes the books beside one that only
// reads them, as a screen's header holds them.
struct LockedScreen {
    test::TestWindow window{test::windowSizes[0]};
    BooksLock* lock = new BooksLock(&window);
    QWidget* page = window.content();
    HeaderButton* edits = new HeaderButton(HeaderButton::Kind::primary, page);
    HeaderButton* reads = new HeaderButton(HeaderButton::Kind::secondary, page);
    int clicks = 0;

    LockedScreen() {
        auto* row = new QHBoxLayout(page);
        row->addWidget(reads);
        row->addWidget(edits);
        row->addStretch(1);
        edits->setObjectName(QStringLiteral("newThing"));
        edits->setProps({QStringLiteral("New thing"), QStringLiteral("plus")});
        edits->onClick = [this] { ++clicks; };
        BooksLock::mark(edits);
        reads->setProps({QStringLiteral("Export")});
        test::letEventsRun();
    }
    [[nodiscard]] QString description(QWidget* control) const {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
    }
    // What the control's tooltip shows where the pointer rests on it.
    [[nodiscard]] QString tooltip(QWidget* control) const {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, control->rect().center(), control->mapToGlobal(control->rect().center()));
        QApplication::sendEvent(control, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

// While the books take no change a marked control is off whatever its screen sets meanwhile,
// says why to the pointer and to a screen reader, and takes no click; once they take changes it
// is as its screen last set it. A control that only reads is untouched throughout.
TEST(BooksLockTest, AMarkedControlIsOffWhileTheBooksTakeNoChangeAndComesBackAsItsScreenSetIt) {
    const struct {
        const char* name;
        std::vector<bool> setMeanwhile; ///< what the screen sets while the books take no change
        bool after;
    } cases[] = {
        {"set nothing", {}, true},
        {"set on again", {true}, true},
        {"set off", {false}, false},
        {"set off, then on", {false, true}, true},
        {"set on, then off", {true, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LockedScreen screen;
        ASSERT_TRUE(screen.edits->isEnabled());
        screen.lock->setReason(reason);
        EXPECT_FALSE(screen.edits->isEnabled());
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(screen.edits)->state().disabled);
        EXPECT_EQ(screen.description(screen.edits), reason);
        EXPECT_EQ(BooksLock::offBecause(screen.edits), reason);
        EXPECT_TRUE(screen.reads->isEnabled());
        EXPECT_TRUE(BooksLock::offBecause(screen.reads).isEmpty());
        for (const bool on : c.setMeanwhile) {
            screen.edits->setEnabled(on);
            EXPECT_FALSE(screen.edits->isEnabled());
        }
        test::click(screen.edits);
        EXPECT_EQ(screen.clicks, 0);
        screen.lock->setReason(QString());
        EXPECT_EQ(screen.edits->isEnabled(), c.after);
        EXPECT_TRUE(screen.description(screen.edits).isEmpty()) << screen.description(screen.edits).toStdString();
        EXPECT_TRUE(BooksLock::offBecause(screen.edits).isEmpty());
        EXPECT_TRUE(screen.reads->isEnabled());
    }
}

// The pointer resting on a control that is off hears the control's own words, then why; an icon
// button's name stays its own.
TEST(BooksLockTest, TheTooltipOfAControlThatIsOffSaysWhyAfterItsOwnWords) {
    LockedScreen screen;
    auto* icon = new SymbolButton(QStringLiteral("trash"), 22, 11, Icons::Weight::regular, screen.page);
    icon->setToolTip(QStringLiteral("Remove this rate"));
    BooksLock::mark(icon);
    icon->show();
    test::letEventsRun();
    screen.lock->setReason(reason);
    EXPECT_EQ(screen.tooltip(screen.edits), reason);
    EXPECT_EQ(screen.tooltip(icon), QStringLiteral("Remove this rate\n") + reason);
    EXPECT_EQ(icon->accessibleName(), QStringLiteral("Remove this rate"));
    screen.lock->setReason(QString());
    EXPECT_EQ(screen.tooltip(icon), QStringLiteral("Remove this rate"));
}

// A control made, marked or shown after the books turned so is off as soon as it shows; a mark
// taken away gives it back; a marked container keeps what it holds off, each field saying why.
TEST(BooksLockTest, WhatAScreenAddsLaterFollowsTheRuleAsItShows) {
    LockedScreen screen;
    screen.lock->setReason(reason);
    auto* later = BooksLock::mark(new HeaderButton(HeaderButton::Kind::secondary));
    later->setProps({QStringLiteral("Edit")});
    screen.page->layout()->addWidget(later);
    test::letEventsRun();
    EXPECT_FALSE(later->isEnabled());
    EXPECT_EQ(screen.description(later), reason);

    auto* group = new QWidget(screen.page);
    auto* column = new QHBoxLayout(group);
    auto* field = new TextField(group);
    column->addWidget(field);
    screen.page->layout()->addWidget(BooksLock::mark(group));
    test::letEventsRun();
    EXPECT_FALSE(field->isEnabled());
    EXPECT_FALSE(field->editor()->isEnabled());
    EXPECT_EQ(screen.description(field->editor()), reason);
    EXPECT_EQ(BooksLock::offBecause(field->editor()), reason);

    // The button now stands for what only reads.
    BooksLock::mark(later, false);
    test::letEventsRun();
    EXPECT_TRUE(later->isEnabled());
    EXPECT_TRUE(screen.description(later).isEmpty());

    screen.lock->setReason(QString());
    EXPECT_TRUE(field->editor()->isEnabled());
    EXPECT_TRUE(screen.description(field->editor()).isEmpty());
}

// A menu's rows that change the books are off in its list while they take no change: drawn and
// said so with why, passed over by the keys, taking no click; the rows that read still work.
TEST(BooksLockTest, AMenusRowsThatChangeTheBooksAreOffAndTheOthersWork) {
    LockedScreen screen;
    auto* menu = new ADropdown(new DropdownButtonLabel(QStringLiteral("ellipsis"), QStringLiteral("More")), screen.page);
    screen.page->layout()->addWidget(menu);
    std::vector<int> ran;
    std::vector<DropdownItem> rows{
        changingBooks({QStringLiteral("Duplicate"), std::nullopt, false, std::nullopt, false, [&ran] { ran.push_back(0); }}),
        {QStringLiteral("Download PDF"), std::nullopt, false, std::nullopt, false, [&ran] { ran.push_back(1); }},
        changingBooks({QStringLiteral("Delete"), std::nullopt, true, std::nullopt, false, [&ran] { ran.push_back(2); }}),
    };
    menu->setProps({rows, 220, false});
    test::letEventsRun();
    screen.lock->setReason(reason);
    const auto list = [menu] { return menu->popover() ? menu->popover()->findChild<DropdownListView*>() : nullptr; };

    test::click(menu);
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->offBecause(0), reason);
    EXPECT_TRUE(list()->offBecause(1).isEmpty());
    QAccessibleInterface* rowsFace = QAccessible::queryAccessibleInterface(list());
    ASSERT_EQ(rowsFace->childCount(), 3);
    EXPECT_EQ(rowsFace->child(0)->text(QAccessible::Description), reason);
    EXPECT_TRUE(rowsFace->child(1)->text(QAccessible::Description).isEmpty());
    QTest::mouseClick(list(), Qt::LeftButton, Qt::NoModifier, list()->rowRect(0).center());
    test::letEventsRun();
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(list()) << "a click on a row that is off closed the menu";
    // By keys: the first row the keys reach is the one that reads; Down goes no further.
    list()->setFocus(Qt::TabFocusReason);
    test::pressKey(list(), Qt::Key_Down);
    EXPECT_EQ(list()->hovered(), std::optional<std::size_t>(1));
    test::pressKey(list(), Qt::Key_Down);
    EXPECT_EQ(list()->hovered(), std::optional<std::size_t>(1));
    test::pressKey(list(), Qt::Key_Return);
    EXPECT_EQ(ran, std::vector<int>{1});

    // Books that take changes again: every row works.
    screen.lock->setReason(QString());
    test::click(menu);
    ASSERT_TRUE(list());
    EXPECT_TRUE(list()->offBecause(0).isEmpty());
    QTest::mouseClick(list(), Qt::LeftButton, Qt::NoModifier, list()->rowRect(2).center());
    test::letEventsRun();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace kelvo
