/*
 * Checks that leaving the program saves first and asks only when the save fails. SaveOnQuit gets
 * two callbacks, one that saves and tells whether it worked and one that asks whether to leave
 * anyway; closing a watched window and a quit event both go through them. For SIGTERM the test
 * starts this same program again as a child, since the signal ends the process that gets it. The
 * halves share the books file, an environment variable with its path and the word "ready" on
 * standard output.
 */
#include <csignal>
#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/services/SaveOnQuit.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "support/EditingBooks.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

constexpr const char* childBooksVariable = "KELVO_QUIT_CHILD_BOOKS";

// The child half of the test below: opens the books, makes an edit whose delayed save has not
// run, says "ready" and waits in the event loop for the signal. Skips itself when not started
// by that test.
TEST(SaveOnQuitChild, HoldsAnUnsavedEditUntilSignalled) {
    const QByteArray path = qgetenv(childBooksVariable);
    if (path.isEmpty()) {
        GTEST_SKIP() << "started by SaveOnQuitTest only";
    }
    const std::filesystem::path booksPath(path.toStdString());
    Preferences preferences(booksPath.parent_path() / "preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    WorkspaceFile file(booksPath);
    Workspace books = file.load();
    // The books are loaded before the file object is moved into the store. The options point at
    // the preferences, which are declared earlier and so outlive the store.
    AppStore store(std::move(books), std::move(file), options);
    SaveOnQuit saver([&store] { return store.saveNow(); }, [] { return false; });
    store.update([](Workspace& edited) {
        Contact contact;
        contact.id = Uuid::random();
        contact.name = "Unsaved";
        edited.contacts.append(contact);
    });
    std::puts("ready");
    // Output to a pipe is held back until flushed, and the parent would wait in vain. The word
    // comes after the saver and the edit exist, because the parent sends its signal on reading it.
    std::fflush(stdout);
    // If no signal comes, the child ends by itself with 3, which fails the check below.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(SaveOnQuitTest, AFailedSaveAsksBeforeTheWindowClosesOrTheProgramQuits) {
    int asked = 0;
    bool quitAnyway = false;
    SaveOnQuit saver([] { return false; }, [&] {
        ++asked;
        return quitAnyway;
    });
    QWidget window;
    saver.watchWindow(&window);
    window.show();

    EXPECT_FALSE(window.close());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window.isVisible());

    // Quit asks the application first; refused, it closes nothing.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(window.isVisible());

    quitAnyway = true;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(window.isVisible());
    // The steps of the same quit do not ask again.
    EXPECT_TRUE(saver.mayQuit());
    EXPECT_EQ(asked, 3);
}

TEST(SaveOnQuitTest, BooksThatSaveCloseWithoutAQuestion) {
    int saves = 0;
    int asked = 0;
    // Both callbacks count and answer yes, so the window would close even after a question; only
    // the count of 0 shows that none was asked.
    SaveOnQuit saver([&] { return ++saves > 0; }, [&] { return ++asked > 0; });
    QWidget window;
    saver.watchWindow(&window);
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(asked, 0);
}

TEST(SaveOnQuitTest, SigtermSavesTheEditBeforeTheProcessEnds) {
    test::TempFolder folder;
    const std::filesystem::path booksPath = folder / "Shop.kelvo";
    writeBooksFile(test::EditingBooks().books, booksPath);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childBooksVariable, QString::fromStdString(booksPath.string()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    // Without the filter the child would run this test too and start children of its own.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=SaveOnQuitChild.HoldsAnUnsavedEditUntilSignalled"});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray output;
    // Output comes in pieces, with the test runner's own lines first, so it is gathered until the
    // word appears. The wait gives up after ten seconds of silence or when the child ends.
    while (!output.contains("ready") && child.waitForReadyRead(10000)) {
        output += child.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("ready")) << output.toStdString();
    ASSERT_EQ(readBooksFile(booksPath).contacts.size(), 0u); // the delayed save has not run

    child.terminate(); // SIGTERM
    ASSERT_TRUE(child.waitForFinished(20000));
    // A process that SIGTERM kills outright is reported as a crash, so a normal exit shows that
    // the signal was handled.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    const Workspace saved = readBooksFile(booksPath);
    ASSERT_EQ(saved.contacts.size(), 1u);
    EXPECT_EQ(saved.contacts[0].name, "Unsaved");
}

} // namespace
} // namespace kelvo
