/*
 * Checks how a screen gathers refreshes, when its appear and leave hooks run, and where the
 * keyboard focus goes when the focused header button hides itself. The first two tests read
 * counters on a bare screen, and the last one works a screen in a test window by key. Refreshes
 * wait until events are processed, while showing and hiding are counted at once.
 */
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/ScreenBase.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/controls/Buttons.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

// Makes the base class's setBody() public and counts the calls of its hooks, so a test can tell
// when each one ran.
class CountingScreen : public ScreenBase {
public:
    using ScreenBase::ScreenBase;
    using ScreenBase::setBody;
    int refreshes = 0;
    int appears = 0;
    int leaves = 0;

protected:
    void refresh() override { ++refreshes; }
    void onAppear() override { ++appears; }
    void onLeave() override { ++leaves; }
};

TEST(ScreenBaseTest, ManyChangesInOneTurnRefreshOnce) {
    ViewContext context;
    CountingScreen screen(context);
    screen.requestRefresh();
    screen.requestRefresh();
    context.setContentWidth(900); // the context's changes ask too
    context.setSidebarRail(true);
    // Four requests are waiting and none has run; the event loop then serves them with one
    // refresh. The screen is never shown here, so a refresh does not depend on visibility.
    EXPECT_EQ(screen.refreshes, 0);
    QApplication::processEvents();
    EXPECT_EQ(screen.refreshes, 1);
    // A request made after a refresh has run must schedule a new one, so the count goes from 1 to
    // 2.
    screen.requestRefresh();
    QApplication::processEvents();
    EXPECT_EQ(screen.refreshes, 2);
}

TEST(ScreenBaseTest, AppearAndLeaveFollowVisibilityAndTheHeaderComesFirst) {
    ViewContext context;
    CountingScreen screen(context);
    screen.show();
    // No events are processed in between, so the hook has to run within show() itself.
    EXPECT_EQ(screen.appears, 1);
    screen.hide();
    EXPECT_EQ(screen.leaves, 1);
    ASSERT_NE(screen.header(), nullptr);
    EXPECT_EQ(screen.layout()->itemAt(0)->widget(), screen.header());
}

// A header button that hides with the keys (a session saved for later takes the screen's own
// buttons away) leaves them with the screen, in a real window at both sizes, key by key: to the
// screen's button after it where one is left, else to the screen's content, never to the window's
// controls that every header carries (Hide sidebar first, the AI panel's last).
TEST(ScreenBaseTest, AHeaderButtonHiddenWithTheKeysLeavesThemWithTheScreen) {
    for (const test::WindowSize& size : test::windowSizes)
        for (const bool siblingStays : {false, true}) {
            SCOPED_TRACE(std::string(size.name) + (siblingStays ? ", Finish stays" : ", both go"));
            test::TestWindow window(size);
            (void)FocusKeeper::of(&window);
            ViewContext context;
            auto* screen = new CountingScreen(context);
            auto* trailing = new QWidget;
            auto* row = new QHBoxLayout(trailing);
            row->setContentsMargins(0, 0, 0, 0);
            auto* pause = new HeaderButton(HeaderButton::Kind::secondary);
            pause->setObjectName(QStringLiteral("pause"));
            pause->setProps({QStringLiteral("Save for later"), QStringLiteral("pause")});
            auto* finish = new HeaderButton(HeaderButton::Kind::primary);
            finish->setObjectName(QStringLiteral("finish"));
            finish->setProps({QStringLiteral("Finish"), QStringLiteral("checkmark")});
            // Pause stands before Finish in the row, which makes Finish the button after it.
            row->addWidget(pause);
            row->addWidget(finish);
            row->addStretch(1);
            screen->header()->setTrailing(trailing);
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            auto* amount = new QLineEdit(body);
            amount->setObjectName(QStringLiteral("amount"));
            column->addWidget(amount);
            // This second field has no name, so focus landing here instead of on the first field
            // fails the name check.
            column->addWidget(new QLineEdit(body));
            column->addStretch(1);
            screen->setBody(body);
            window.setCentralWidget(screen);
            test::letEventsRun();
            // The button hides during its own click, while it still holds the focus, so the focus
            // has to find a new place.
            pause->onClick = [&] {
                pause->hide();
                if (!siblingStays) finish->hide();
            };
            pause->setFocus(Qt::TabFocusReason);
            test::letEventsRun();
            // The key is given to the window, not to the button, so it relies on Pause holding the
            // focus.
            test::pressKey(&window, Qt::Key_Space);
            test::letEventsRun();
            ASSERT_FALSE(pause->isVisible());
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            EXPECT_EQ(focus->objectName(), siblingStays ? QStringLiteral("finish") : QStringLiteral("amount"))
                << "the keys went to " << focus->objectName().toStdString();
        }
}

} // namespace
} // namespace kelvo
