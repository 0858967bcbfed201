#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/FocusPlace.h"
#include "support/DesktopFocus.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

// A window as the program's is made: its start first (the workspace switcher), then its main part
// (the page) with a control of its own, and a part that goes (a palette, a sheet's frame) with the
// control the keys were on.
struct Window {
    std::unique_ptr<test::TestWindow> window = std::make_unique<test::TestWindow>(test::windowSizes[0]);
    QPushButton* start = nullptr;
    QWidget* main = nullptr;
    QPushButton* record = nullptr;
    QPointer<QWidget> going;
    QPushButton* control = nullptr;
    Window() {
        auto* column = new QVBoxLayout(window->content());
        start = new QPushButton(QStringLiteral("Workspace"));
        start->setObjectName(QStringLiteral("start"));
        column->addWidget(start);
        main = new QWidget;
        main->setObjectName(QStringLiteral("main"));
        record = new QPushButton(QStringLiteral("Record"), main);
        record->setObjectName(QStringLiteral("record"));
        (new QVBoxLayout(main))->addWidget(record);
        column->addWidget(main);
        going = new QWidget;
        going->setObjectName(QStringLiteral("going"));
        control = new QPushButton(QStringLiteral("Opener"), going);
        control->setObjectName(QStringLiteral("opener"));
        (new QVBoxLayout(going))->addWidget(control);
        column->addWidget(going);
        FocusKeeper::of(window.get())->setMainPart(main);
        test::letEventsRun();
    }
};

// The place of a control whose whole part went: restored, it is not the window's start that takes
// the keys but its main part's record, however the part went.
TEST(FocusKeeperTest, APlaceWhosePartWentGivesTheKeysToTheMainPartNotTheWindowsStart) {
    Window w;
    w.control->setFocus(Qt::TabFocusReason);
    test::letEventsRun();
    const FocusPlace place = FocusPlace::of(w.control);
    delete w.going.data();
    test::letEventsRun();
    EXPECT_FALSE(place.restore()) << "the window's start took the keys";
    EXPECT_TRUE(FocusKeeper::of(w.window.get())->giveBack(place));
    EXPECT_EQ(QApplication::focusWidget(), w.record);
}

// The window given back the keyboard after the control it remembered went while another window
// had it (the part built anew meanwhile): the keys go to the place they were given, never to the
// window's start.
TEST(FocusKeeperTest, TheWindowTakingTheKeyboardBackAfterItsControlWentPutsTheKeysWhereTheyWere) {
    Window w;
    w.record->setFocus(Qt::TabFocusReason);
    test::letEventsRun();
    QWidget other;
    other.resize(200, 100);
    other.show();
    test::giveKeyboardTo(other.windowHandle());
    test::letEventsRun();
    // The main part built anew while the other window has the keyboard: the same control, new.
    delete w.record;
    w.record = new QPushButton(QStringLiteral("Record"), w.main);
    w.record->setObjectName(QStringLiteral("record"));
    w.main->layout()->addWidget(w.record);
    test::letEventsRun();
    test::giveKeyboardTo(w.window->windowHandle());
    test::letEventsRun();
    EXPECT_EQ(QApplication::focusWidget(), w.record);
}

// A key pressed as the control with the keys goes (its part built anew), before the keeper's turn:
// it goes where the keys go, not to the window, which would drop it.
TEST(FocusKeeperTest, AKeyAsTheControlWithTheKeysGoesGoesWhereTheyGo) {
    Window w;
    w.control->setFocus(Qt::TabFocusReason);
    test::letEventsRun();
    int pressed = 0;
    QObject::connect(w.record, &QPushButton::clicked, [&pressed] { ++pressed; });
    delete w.going.data();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    test::pressKey(w.window.get(), Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), w.record);
    EXPECT_EQ(pressed, 1) << "the key was dropped";
}

// A footer of buttons, each its object name, its title and the name of the button it gives way
// to once pressed (`FocusPlace::setTurnsInto`; none: empty).
struct Button {
    const char* name;
    const char* title;
    const char* turnsInto;
};

// Builds `buttons` into `bar` anew, as a panel rebuilds its footer on a change of the books;
// each called by its title, as the kit's buttons are.
void buildFooter(QWidget* bar, const std::vector<Button>& buttons) {
    for (QPushButton* old : bar->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) delete old;
    for (const Button& made : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(made.title), bar);
        button->setObjectName(QString::fromUtf8(made.name));
        button->setAccessibleName(button->text());
        if (*made.turnsInto) FocusPlace::setTurnsInto(button, QString::fromUtf8(made.turnsInto));
        bar->layout()->addWidget(button);
    }
}

// The button with the keys built anew in its footer: the keys go to the one that took its place
// when it gave way to one (Undo to Redo, a quote's Reopen, now its main button called Turn into
// invoice, to Mark declined), and stay on it when it is built as it was, though the one it gives
// way to stands beside it (Post beside Edit on a draft). A button without a counterpart keeps
// the place's first rule (the same names).
TEST(FocusKeeperTest, AButtonThatGivesWayLeavesTheKeysOnTheOneInItsPlace) {
    const struct {
        const char* name;
        std::vector<Button> before;
        const char* keysOn;
        std::vector<Button> after;
        const char* keysGoTo;
    } cases[] = {
        {"Undo gives way to Redo",
         {{"close", "Close", ""}, {"undo", "Undo", "redo"}}, "undo",
         {{"close", "Close", ""}, {"redo", "Redo", "undo"}}, "redo"},
        {"rebuilt as it was, it keeps them",
         {{"edit", "Edit", ""}, {"post", "Post", "edit"}}, "post",
         {{"edit", "Edit", ""}, {"post", "Post", "edit"}}, "post"},
        {"its name now on another action gives way to its counterpart",
         {{"more", "More", ""}, {"main", "Reopen", "secondary"}}, "main",
         {{"more", "More", ""}, {"secondary", "Mark declined", "main"}, {"main", "Turn into invoice", ""}}, "secondary"},
        {"without a counterpart, the button of its name",
         {{"more", "More", ""}, {"main", "Record payment", ""}}, "main",
         {{"more", "More", ""}, {"secondary", "Email reminder", ""}, {"main", "Edit", ""}}, "main"},
    };
    for (const auto& [name, before, keysOn, after, keysGoTo] : cases) {
        SCOPED_TRACE(name);
        Window w;
        auto* bar = new QWidget(w.main);
        bar->setObjectName(QStringLiteral("footer"));
        new QHBoxLayout(bar);
        w.main->layout()->addWidget(bar);
        buildFooter(bar, before);
        test::letEventsRun();
        bar->findChild<QPushButton*>(QString::fromUtf8(keysOn))->setFocus(Qt::TabFocusReason);
        test::letEventsRun();
        buildFooter(bar, after);
        test::letEventsRun();
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), keysGoTo);
    }
}

// A button that hides in place once pressed, its counterpart shown where it stood (a footer that
// keeps its buttons): the keys go to the counterpart, not on to the button that follows it.
TEST(FocusKeeperTest, AButtonHiddenForItsCounterpartLeavesTheKeysOnIt) {
    Window w;
    auto* bar = new QWidget(w.main);
    new QHBoxLayout(bar);
    w.main->layout()->addWidget(bar);
    buildFooter(bar, {{"resume", "Resume", "pause"}, {"pause", "Pause", "resume"}, {"edit", "Edit", ""}});
    auto* resume = bar->findChild<QPushButton*>(QStringLiteral("resume"));
    auto* pause = bar->findChild<QPushButton*>(QStringLiteral("pause"));
    resume->hide();
    test::letEventsRun();
    pause->setFocus(Qt::TabFocusReason);
    test::letEventsRun();
    pause->hide();
    resume->show();
    test::letEventsRun();
    EXPECT_EQ(QApplication::focusWidget(), resume);
}

} // namespace
} // namespace kelvo
