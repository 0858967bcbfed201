#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/views/shell/MainWindow.h"

namespace kelvo {
namespace {

TEST(MainWindowTest, OpensTitledKelvoAndClosesCleanly) {
    auto* window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QApplication::processEvents();

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvo"));

    QPointer<MainWindow> guard(window);
    EXPECT_TRUE(window->close());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
} // namespace kelvo
