#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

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

} // namespace
} // namespace kelvo
