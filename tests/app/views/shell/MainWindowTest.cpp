#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/RootView.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

TEST(MainWindowTest, OpensTitledKelvoAndClosesCleanly) {
    test::TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(Workspace{}, std::nullopt, std::move(options));
    const ShellServices services;
    auto* window = new MainWindow(store, services);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QApplication::processEvents();

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvo"));
    EXPECT_NE(window->root()->shell(), nullptr);

    QPointer<MainWindow> guard(window);
    EXPECT_TRUE(window->close());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
} // namespace kelvo
