#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellView.h"
#include "app/views/shell/SidebarView.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

AppStoreOptions snapshotOptions(Preferences& preferences) {
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    return options;
}

// Empty books in a store of a snapshot run, its preferences in a folder of their own, for one
// main window; the members are made in order and outlive the window a test makes of them.
struct WindowBooks {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    AppStore store{Workspace{}, std::nullopt, snapshotOptions(preferences)};
    const ShellServices services;
};

TEST(MainWindowTest, OpensTitledKelvoAndClosesCleanly) {
    WindowBooks books;
    auto* window = new MainWindow(books.store, books.services);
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

// A part of the sidebar that tells the store something as it goes reaches no slot of the shell
// around it, which is half gone by then (the sidebar rebuilding its list, the page area making a
// page): with the overview shown and the chat open, the window closes, or another language
// builds the shell anew, and each part of the sidebar changes the screen as it goes.
TEST(MainWindowTest, AShellGoingWithTheChatOpenReachesNoPartHalfGone) {
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "window closed" : "language switched");
        WindowBooks books;
        auto* window = new MainWindow(books.store, books.services);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        books.store.setScreen(Screen::overview);
        books.store.setChatOpen(true);
        QApplication::processEvents();
        ASSERT_NE(window->root()->shell(), nullptr);
        const QPointer<ShellView> shell(window->root()->shell());
        const QObjectList parts = shell->sidebar()->children();
        ASSERT_FALSE(parts.isEmpty());
        int told = 0;
        for (QObject* part : parts)
            QObject::connect(part, &QObject::destroyed, &books.store, [&books, &told] {
                ++told;
                books.store.setScreen(told % 2 == 0 ? Screen::overview : Screen::banking);
                books.store.setCollapsedSections({"Books"});
            });

        QPointer<MainWindow> guard(window);
        if (closes) {
            EXPECT_TRUE(window->close());
        } else {
            books.store.setLanguage("de");
        }
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shell.isNull());
        EXPECT_EQ(told, parts.size());
        EXPECT_EQ(guard.isNull(), closes);
        if (!closes) {
            EXPECT_NE(window->root()->shell(), nullptr);
            books.store.setLanguage("en");
            delete window;
        }
    }
}

// Opening the chat from the sidebar makes room for it in the window itself: at 1202 points the
// window grows where its screen allows, else the sidebar folds to the rail so the least chat fits
// beside the page; closing the chat gives back just that room. Ask AI is called by the words it
// shows, what it does with its key its description.
TEST(MainWindowTest, AskAIMakesRoomInTheWindowAndClosingGivesItBack) {
    WindowBooks books;
    MainWindow window(books.store, books.services);
    window.resize(1202, 800);
    window.show();
    QApplication::processEvents();
    const QSize before = window.size();
    ASSERT_EQ(before.width(), 1202);
    ASSERT_FALSE(books.store.isSidebarCollapsed());

    const auto clickAskAI = [&window] {
        auto* ask = window.findChild<QWidget*>(QStringLiteral("askAI"));
        ASSERT_NE(ask, nullptr);
        ASSERT_TRUE(ask->isVisible());
        QTest::mouseClick(ask, Qt::LeftButton, {}, ask->rect().center());
        QApplication::processEvents();
    };
    const auto said = [&window](QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("askAI")))->text(kind);
    };
    EXPECT_EQ(said(QAccessible::Name), QStringLiteral("Ask AI"));
    EXPECT_EQ(said(QAccessible::Description), QStringLiteral("Open the AI panel (Ctrl+J)"));
    clickAskAI();
    ASSERT_TRUE(books.store.isChatOpen());
    EXPECT_EQ(said(QAccessible::Name), QStringLiteral("Ask AI"));
    EXPECT_EQ(said(QAccessible::Description), QStringLiteral("Close the AI panel (Ctrl+J)"));
    EXPECT_TRUE(window.width() > before.width() || books.store.isSidebarCollapsed())
        << "width " << window.width() << ", sidebar folded " << books.store.isSidebarCollapsed();

    clickAskAI();
    ASSERT_FALSE(books.store.isChatOpen());
    EXPECT_EQ(window.size(), before);
    EXPECT_FALSE(books.store.isSidebarCollapsed());
}

} // namespace
} // namespace kelvo
