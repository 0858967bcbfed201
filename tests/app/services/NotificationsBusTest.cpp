// Delivery on a private session bus that `dbus-run-session` gives a second run of this program,
// where a stand-in owns the name of the desktop's notification service: reminders replaced,
// notices kept, markup escaped, nothing sent while the program is active, and the launcher
// count. No test reaches the desktop's own notification service.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include "app/services/AppNotifications.h"
#include "app/services/LauncherBadge.h"
#include "core/preferences/Preferences.h"
#include "support/ChildRun.h"
#include "support/TempFolder.h"
#include "support/Values.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

// The notification service as far as the program asks it.
class FakeNotifications : public QDBusVirtualObject {
public:
    struct Shown {
        QString summary;
        QString body;
        QString id;
    };
    QStringList capabilities{QStringLiteral("body"), QStringLiteral("body-markup")};
    std::vector<Shown> shown;
    int closed = 0;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        if (member == QLatin1String("GetCapabilities")) {
            connection.send(message.createReply(QVariant(capabilities)));
        } else if (member == QLatin1String("Notify")) {
            const QList<QVariant> a = message.arguments();
            const QVariantMap hints = qdbus_cast<QVariantMap>(a.value(6));
            shown.push_back(
                {a.value(3).toString(), a.value(4).toString(), hints.value(QStringLiteral("x-kelvo-id")).toString()});
            connection.send(message.createReply(QVariant::fromValue(static_cast<uint>(shown.size()))));
        } else if (member == QLatin1String("CloseNotification")) {
            ++closed;
            connection.send(message.createReply());
        } else {
            return false;
        }
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

// What a dock sees of the launcher entry: the desktop entry, the count and whether it shows.
class DockListener : public QObject {
    Q_OBJECT
public:
    std::vector<std::tuple<QString, qlonglong, bool>> seen;
public Q_SLOTS:
    void update(const QString& uri, const QVariantMap& properties) {
        seen.emplace_back(uri, properties.value(QStringLiteral("count")).toLongLong(),
                          properties.value(QStringLiteral("count-visible")).toBool());
    }
};

struct BusFixture {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    bool active = false;
    QDateTime clock = QDateTime(QDate(2026, 3, 9), QTime(8, 0));
    AppNotifications notifications{preferences, QDBusConnection::sessionBus(), [this] { return active; },
                                   [this] { return clock; }};
};

// Books with a bill due on 10 March 2026, which the default settings remind of a day before.
Workspace booksWithABill(const char* name) {
    test::WorkspaceBooks b;
    b.books.name = name;
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    b.document(DocumentKind::bill, std::nullopt, "40", rent, "2026-02-10", "2026-03-10");
    return b.books;
}

TEST(NotificationsBusChild, RemindersAndNoticesReachTheService) {
    if (!qEnvironmentVariableIsSet("KELVO_NOTIFICATIONS_CHILD")) GTEST_SKIP() << "started by NotificationsBusTest only";
    BusFixture f;
    f.preferences.set("notifyCloseMonth", JSONValue(false)); // the bill's reminder alone
    // Without the service nothing is asked and nothing breaks.
    f.notifications.now("notifyAgentWaiting", QStringLiteral("Codex is waiting for you"), QStringLiteral("x"));

    QDBusConnection server = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("server"));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.Notifications")));
    FakeNotifications service;
    ASSERT_TRUE(server.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &service));

    // A notice while the program is not active, its body's markup escaped; the title as it is.
    f.notifications.now("notifyAgentWaiting", QStringLiteral("R&D <Codex> is waiting for you"),
                        QStringLiteral("Pay <b>A&B</b>"));
    QTRY_COMPARE_WITH_TIMEOUT(service.shown.size(), std::size_t{1}, 10000);
    EXPECT_EQ(service.shown[0].summary, QStringLiteral("R&D <Codex> is waiting for you"));
    EXPECT_EQ(service.shown[0].body, QStringLiteral("Pay &lt;b&gt;A&amp;B&lt;/b&gt;"));
    EXPECT_TRUE(service.shown[0].id.startsWith(QStringLiteral("kelvo.now.")));

    // Nothing while the program is active, nor for a setting that is off.
    f.active = true;
    f.notifications.now("notifyAgentWaiting", QStringLiteral("Codex is waiting for you"), QStringLiteral("x"));
    f.active = false;
    f.notifications.now("notifyAgentReview", QStringLiteral("Codex made 2 changes"), QStringLiteral("x"));
    QTest::qWait(300);
    EXPECT_EQ(service.shown.size(), 1U);

    // A service without markup gets the body as it is.
    service.capabilities = {QStringLiteral("body")};
    f.notifications.now("notifyAgentWaiting", QStringLiteral("Codex"), QStringLiteral("A&B"));
    QTRY_COMPARE_WITH_TIMEOUT(service.shown.size(), std::size_t{2}, 10000);
    EXPECT_EQ(service.shown[1].body, QStringLiteral("A&B"));

    // The bill's reminder, on the day before at 9.
    f.notifications.reschedule(booksWithABill("Studio"), test::day("2026-03-09"), false);
    ASSERT_EQ(f.notifications.scheduler().pending().size(), 1U);
    // Books without a file or the demo books leave the reminders held as they are.
    f.notifications.reschedule(Workspace(), test::day("2026-03-09"), true);
    EXPECT_EQ(f.notifications.scheduler().pending().size(), 1U);
    f.clock = QDateTime(QDate(2026, 3, 9), QTime(9, 0, 5));
    f.notifications.scheduler().check();
    QTRY_COMPARE_WITH_TIMEOUT(service.shown.size(), std::size_t{3}, 10000);
    EXPECT_TRUE(service.shown[2].id.startsWith(QStringLiteral("kelvo.date.")));
    EXPECT_EQ(service.shown[2].summary, QStringLiteral("D1 bill due Mar 10"));
    EXPECT_EQ(service.shown[2].body, QString::fromUtf8("D1 \u00B7 $40.00 \u00B7 Studio"));

    // Rescheduling replaces what waits and never takes back what was shown.
    f.clock = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
    Workspace later = booksWithABill("Studio");
    later.documents.clear();
    f.notifications.reschedule(later, test::day("2026-03-09"), false);
    EXPECT_TRUE(f.notifications.scheduler().pending().empty());
    f.clock = QDateTime(QDate(2026, 4, 1), QTime(9, 0));
    f.notifications.scheduler().check();
    QTest::qWait(300);
    EXPECT_EQ(service.shown.size(), 3U);
    EXPECT_EQ(service.closed, 0);
    test::sayChildOutcome();
}

TEST(NotificationsBusChild, TheLauncherCountIsASignalOfTheDesktopEntry) {
    if (!qEnvironmentVariableIsSet("KELVO_NOTIFICATIONS_CHILD")) GTEST_SKIP() << "started by NotificationsBusTest only";
    QDBusConnection dock = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("dock"));
    ASSERT_TRUE(dock.isConnected());
    DockListener listener;
    ASSERT_TRUE(dock.connect(QString(), QStringLiteral("/com/kelvo/LauncherEntry"),
                             QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"), &listener,
                             SLOT(update(QString, QVariantMap))));

    LauncherBadge badge(QDBusConnection::sessionBus());
    badge.update(3);
    badge.update(0);
    QTRY_COMPARE_WITH_TIMEOUT(listener.seen.size(), std::size_t{2}, 10000);
    const auto& seen = listener.seen;
    EXPECT_EQ(seen[0], std::make_tuple(QStringLiteral("application://kelvo.desktop"), qlonglong{3}, true));
    EXPECT_EQ(seen[1], std::make_tuple(QStringLiteral("application://kelvo.desktop"), qlonglong{0}, false));
    test::sayChildOutcome();
}

TEST(NotificationsBusTest, DeliveryOnAPrivateBus) {
    const QString runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (runner.isEmpty())
        GTEST_SKIP() << "dbus-run-session is not installed (package dbus-daemon; scripts/bootstrap installs it)";
    for (const char* child : {"NotificationsBusChild.RemindersAndNoticesReachTheService",
                              "NotificationsBusChild.TheLauncherCountIsASignalOfTheDesktopEntry"}) {
        SCOPED_TRACE(child);
        test::expectChildPasses(QString::fromLatin1(child),
                                {{"KELVO_NOTIFICATIONS_CHILD", "1"}, {"KELVO_PRIVATE_SESSION_BUS", "1"}},
                                {runner, QStringLiteral("--")});
    }
}

} // namespace
} // namespace kelvo

#include "NotificationsBusTest.moc"
