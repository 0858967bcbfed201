// One window app per user: the lock, a crashed app's lock taken over, and a later start
// handing its file to the running app over a private session bus.
#include <cstdio>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include "app/services/AppInstance.h"
#include "support/ProgramPaths.h"
#include "support/ChildRun.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

constexpr const char* childFolderVariable = "KELVO_APP_INSTANCE_CHILD";

// Runs the kelvo program with `arguments` in `folder` (its home, configuration, data and runtime
// folders all inside), the session bus as given; gives its exit code and standard error, while
// this process's event loop keeps serving.
struct KelvoRun {
    int exitCode = -1;
    QString errors;
};
KelvoRun runKelvo(const std::filesystem::path& folder, const QStringList& arguments, bool withBus) {
    QProcess kelvo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = QString::fromStdString(folder.string());
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    environment.insert("XDG_DATA_HOME", home + "/data");
    environment.insert("XDG_RUNTIME_DIR", home + "/run");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (!withBus) environment.remove("DBUS_SESSION_BUS_ADDRESS");
    kelvo.setProcessEnvironment(environment);
    kelvo.setWorkingDirectory(home);
    kelvo.start(QString::fromUtf8(test::programPath()), arguments);
    if (!kelvo.waitForStarted(10000)) return {};
    QElapsedTimer timer;
    timer.start();
    while (kelvo.state() != QProcess::NotRunning && timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        kelvo.waitForFinished(20);
    }
    if (kelvo.state() != QProcess::NotRunning) {
        kelvo.kill();
        kelvo.waitForFinished();
        return {};
    }
    return {kelvo.exitStatus() == QProcess::NormalExit ? kelvo.exitCode() : -1,
            QString::fromUtf8(kelvo.readAllStandardError())};
}

TEST(AppInstanceTest, TheLockIsHeldUntilItsOwnerGoes) {
    test::TempFolder folder;
    {
        AppInstance first(folder / "Kelvo");
        ASSERT_TRUE(first.tryLock());
        AppInstance second(folder / "Kelvo");
        EXPECT_FALSE(second.tryLock());
    }
    AppInstance later(folder / "Kelvo");
    EXPECT_TRUE(later.tryLock());
    EXPECT_EQ(test::permissionBits(folder / "Kelvo"), 0700U);
}

// The crashed app of the test below: takes the lock and ends without letting it go. Skips
// itself when not started by that test.
TEST(AppInstanceChild, TakesTheLockAndCrashes) {
    const QByteArray folder = qgetenv(childFolderVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "started by AppInstanceTest only";
    AppInstance instance(std::filesystem::path(folder.toStdString()) / "Kelvo");
    if (!instance.tryLock()) std::_Exit(2);
    std::_Exit(0); // no destructor runs: the lock file stays, naming a process that is gone
}

TEST(AppInstanceTest, ALockLeftByACrashedAppIsTakenOver) {
    test::TempFolder folder;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childFolderVariable, QString::fromStdString(folder.path().string()));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=AppInstanceChild.TakesTheLockAndCrashes"});
    ASSERT_TRUE(child.waitForFinished(20000));
    ASSERT_EQ(child.exitCode(), 0);
    ASSERT_TRUE(std::filesystem::exists(folder / "Kelvo" / "window.lock"));

    AppInstance instance(folder / "Kelvo");
    EXPECT_TRUE(instance.tryLock());
}

TEST(AppInstanceTest, FileArgumentsAreTheNonFlagsMadeAbsolute) {
    const QStringList files =
        AppInstance::fileArguments({"kelvo", "--language", "-x", "/books/A.kelvo", "B.kelvo", ""});
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0], "/books/A.kelvo");
    EXPECT_TRUE(files[1].endsWith("/B.kelvo"));
    EXPECT_TRUE(files[1].startsWith('/'));
}

// The running app of the test below, on the private bus `dbus-run-session` gives it: serves
// `Open`, starts the kelvo program twice as a later start (with and without the bus) and says
// what it saw. Skips itself when not started by that test.
TEST(AppInstanceChild, ServesALaterStart) {
    const QByteArray folderText = qgetenv(childFolderVariable);
    if (folderText.isEmpty()) GTEST_SKIP() << "started by AppInstanceTest only";
    const std::filesystem::path folder(folderText.toStdString());
    std::filesystem::create_directories(folder / "run");
    AppInstance running(folder / "run" / "Kelvo");
    ASSERT_TRUE(running.tryLock());
    QStringList received;
    ASSERT_TRUE(running.serve([&](const QStringList& paths) { received += paths; }, QDBusConnection::sessionBus()));

    const KelvoRun handed = runKelvo(folder, {"Books.kelvo"}, true);
    EXPECT_EQ(handed.exitCode, 0) << handed.errors.toStdString();
    EXPECT_EQ(received, QStringList{QString::fromStdString((folder / "Books.kelvo").string())});

    // Without a bus the later start leaves its file in the lock's folder; the running app takes
    // it in from there, and the request file goes.
    const KelvoRun alone = runKelvo(folder, {"Other.kelvo"}, false);
    EXPECT_EQ(alone.exitCode, 0) << alone.errors.toStdString();
    QElapsedTimer waited;
    waited.start();
    while (received.size() < 2 && waited.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(received, (QStringList{QString::fromStdString((folder / "Books.kelvo").string()),
                                     QString::fromStdString((folder / "Other.kelvo").string())}));
    EXPECT_TRUE(QDir(QString::fromStdString((folder / "run" / "Kelvo").string()))
                    .entryList({QStringLiteral("open-*.request")}, QDir::Files)
                    .isEmpty());
    test::sayChildOutcome();
}

TEST(AppInstanceTest, ALaterStartHandsItsFileToTheRunningApp) {
    test::TempFolder folder;
    const QString home = QString::fromStdString(folder.path().string());
    test::expectChildPasses(QStringLiteral("AppInstanceChild.ServesALaterStart"),
                            {{childFolderVariable, home}, {"KELVO_PRIVATE_SESSION_BUS", "1"}, {"HOME", home}},
                            {QStringLiteral("dbus-run-session"), QStringLiteral("--")});
}

} // namespace
} // namespace kelvo
