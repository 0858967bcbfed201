/*
 * Checks which D-Bus signals make SessionLockWatch report sleep or a lock, and that AppLock acts
 * on one. The last test starts the two child tests one by one under `dbus-run-session`, with an
 * environment variable without which they skip themselves. The first child sends signals from
 * several connections, some owning the expected service name and one owning none, and counts what
 * the watch emits. The second sends a single screen saver signal and waits for the lock. Services
 * must be registered and the watch must be listening before a signal is sent, as a signal is not
 * kept for later listeners.
 */
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/services/AppLock.h"
#include "app/services/SessionLockWatch.h"
#include "core/preferences/Preferences.h"
#include "support/ChildRun.h"
#include "support/TempFolder.h"

// The watch listens on a private session bus that `dbus-run-session` gives a second run of this
// program, where stand-ins own the names of logind and of the screen saver; the same bus plays
// the system bus. A started app lock listens there too.

namespace kelvo {
namespace {

constexpr const char* sessionPath = "/org/freedesktop/login1/session/_31";

// logind's manager as far as the watch asks it: this process's session is `sessionPath`.
class FakeLogind : public QDBusVirtualObject {
public:
    // Set when the question arrives, and true only if it named this process. The test waits on it
    // to know that the watch has begun.
    bool askedForThisProcess = false;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // False tells Qt that the call was not handled, and the caller then gets an error reply.
        if (message.member() != QLatin1String("GetSessionByPID")) return false;
        askedForThisProcess = message.arguments().value(0).toUInt() == static_cast<uint>(getpid());
        // The path is wrapped so that it travels as a D-Bus object path; a bare string would give
        // the reply another type.
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(sessionPath)))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

// Qt hands back the existing connection when a name is used again, so each role needs a name of
// its own. Separate connections have separate addresses on the bus, and that is what tells the
// impostor from the owner of a service.
QDBusConnection connectionNamed(const QString& name) {
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
}

TEST(SessionLockWatchChild, TellsSleepAndLocksFromTheirOwnServicesOnly) {
    if (!qEnvironmentVariableIsSet("KELVO_LOCK_WATCH_CHILD")) GTEST_SKIP() << "started by SessionLockWatchTest only";
    QDBusConnection logind = connectionNamed(QStringLiteral("logind"));
    QDBusConnection saver = connectionNamed(QStringLiteral("saver"));
    QDBusConnection impostor = connectionNamed(QStringLiteral("impostor"));
    ASSERT_TRUE(logind.isConnected());
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    ASSERT_TRUE(saver.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    FakeLogind manager;
    ASSERT_TRUE(logind.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &manager));

    const QDBusConnection bus = QDBusConnection::sessionBus();
    SessionLockWatch watch(bus, bus);
    int told = 0;
    QObject::connect(&watch, &SessionLockWatch::sleepingOrLocked, [&told] { ++told; });
    QTRY_VERIFY_WITH_TIMEOUT(manager.askedForThisProcess, 10000);
    // The answer reaches the watch, which then listens to that session: nothing shows when, so
    // the wait is many times what that takes on a busy machine.
    QTest::qWait(2000);

    struct Case {
        const char* name;
        QDBusConnection& from;
        const char* path;
        const char* interface;
        const char* signal;
        // Lock carries no argument, while the other signals carry a flag: true for going to sleep
        // or the screen saver starting, false for the way back, which must tell nothing.
        std::optional<bool> argument;
        bool tells;
    };
    const std::vector<Case> cases = {
        {"sleep", logind, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", true, true},
        {"waking up", logind, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", false,
         false},
        {"sleep said by another program", impostor, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
         "PrepareForSleep", true, false},
        {"this session locked", logind, sessionPath, "org.freedesktop.login1.Session", "Lock", std::nullopt, true},
        {"another session locked", logind, "/org/freedesktop/login1/session/_32", "org.freedesktop.login1.Session",
         "Lock", std::nullopt, false},
        {"this session's lock said by another program", impostor, sessionPath, "org.freedesktop.login1.Session",
         "Lock", std::nullopt, false},
        {"screen saver on", saver, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged",
         true, true},
        {"screen saver off", saver, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged",
         false, false},
        {"screen saver said by another program", impostor, "/org/freedesktop/ScreenSaver",
         "org.freedesktop.ScreenSaver", "ActiveChanged", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the change within a case is compared, so a case does not depend on how many before
        // it were told.
        const int before = told;
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(c.path), QString::fromLatin1(c.interface),
                                                         QString::fromLatin1(c.signal));
        if (c.argument) signal << *c.argument;
        ASSERT_TRUE(c.from.send(signal));
        if (c.tells) {
            QTRY_COMPARE_WITH_TIMEOUT(told, before + 1, 10000);
        } else {
            // That nothing comes can only be shown by waiting a while, with the event loop running
            // so that a wrong signal would be counted.
            QTest::qWait(300);
            EXPECT_EQ(told, before);
        }
    }
    test::sayChildOutcome();
}

TEST(SessionLockWatchChild, TheStartedAppLockLocksWhenTheScreenSaverStarts) {
    if (!qEnvironmentVariableIsSet("KELVO_LOCK_WATCH_CHILD")) GTEST_SKIP() << "started by SessionLockWatchTest only";
    QDBusConnection saver = connectionNamed(QStringLiteral("saver"));
    // This child registers no logind, so the lock has to work from the screen saver's signal
    // alone.
    ASSERT_TRUE(saver.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    test::TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    // Stands in for the password check and answers at once with a default answer; the test never
    // tries to unlock.
    AppLock lock(preferences, [](TypedPassword, std::function<void(PasswordAnswer)> done) { done(PasswordAnswer{}); });
    lock.start(false);
    // The setting is turned on after the start, so the lock has to follow a change made while it
    // runs.
    preferences.set("lockEnabled", JSONValue(true));
    QTest::qWait(2000); // the lock's watch is listening (nothing shows when: many times what it takes)
    ASSERT_TRUE(saver.send(QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                      QStringLiteral("org.freedesktop.ScreenSaver"),
                                                      QStringLiteral("ActiveChanged"))
                           << true));
    QTRY_VERIFY_WITH_TIMEOUT(lock.isLocked(), 10000);
    test::sayChildOutcome();
}

TEST(SessionLockWatchTest, SleepAndLocksOnThePrivateBus) {
    const QString runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (runner.isEmpty())
        GTEST_SKIP() << "dbus-run-session is not installed (package dbus-daemon; scripts/bootstrap installs it)";
    // The names are suite and test as written above; renaming a child test means changing it here
    // too.
    for (const char* child : {"SessionLockWatchChild.TellsSleepAndLocksFromTheirOwnServicesOnly",
                              "SessionLockWatchChild.TheStartedAppLockLocksWhenTheScreenSaverStarts"}) {
        SCOPED_TRACE(child);
        // The "--" ends the runner's own options, so what follows it is taken as the command to
        // run on the new bus.
        test::expectChildPasses(QString::fromLatin1(child),
                                {{"KELVO_LOCK_WATCH_CHILD", "1"}, {"KELVO_PRIVATE_SESSION_BUS", "1"}},
                                {runner, QStringLiteral("--")});
    }
}

} // namespace
} // namespace kelvo
