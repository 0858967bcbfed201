/*
 * Builds the window a test drives, running the event loop until the platform has exposed and
 * activated it.
 */
#include "support/TestWindow.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kelvo::test {

TestWindow::TestWindow(WindowSize size) {
    setCentralWidget(new QWidget);
    resize(size.width, size.height);
    show();
    activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    // Compared only after the waits, since a window manager may resize a window as it shows it.
    EXPECT_EQ(this->size(), QSize(size.width, size.height)) << size.name;
}

} // namespace kelvo::test
