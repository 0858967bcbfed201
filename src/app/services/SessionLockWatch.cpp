/*
 * Funnels three D-Bus signals into the one Qt signal `sleepingOrLocked`. Two subscriptions are
 * made in the constructor; the third needs the object path of this process's login session, so it
 * waits for logind's reply in `watchSession`.
 */
#include "app/services/SessionLockWatch.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kelvo {

namespace {

const QString logind = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString logindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString screenSaver = QStringLiteral("org.freedesktop.ScreenSaver");

} // namespace

SessionLockWatch::SessionLockWatch(QDBusConnection system, QDBusConnection session, QObject* parent)
    : QObject(parent), system_(std::move(system)), session_(std::move(session)) {
    // Naming the service makes the bus library take the signals of its owner only.
    system_.connect(logind, logindPath, logindManager, QStringLiteral("PrepareForSleep"), this,
                    SLOT(onPrepareForSleep(bool)));
    session_.connect(screenSaver, QStringLiteral("/org/freedesktop/ScreenSaver"), screenSaver,
                     QStringLiteral("ActiveChanged"), this, SLOT(onScreenSaverActive(bool)));
    // The screen saver subscription above stands even when there is no system bus to ask for the
    // session.
    if (!system_.isConnected()) return;
    QDBusMessage find = QDBusMessage::createMethodCall(logind, logindPath, logindManager,
                                                       QStringLiteral("GetSessionByPID"));
    // The method takes an unsigned 32-bit argument, and D-Bus matches argument types exactly; a
    // plain `pid_t` would go out as a signed integer.
    find << static_cast<quint32>(getpid());
    auto* call = new QDBusPendingCallWatcher(system_.asyncCall(find), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &SessionLockWatch::watchSession);
}

void SessionLockWatch::watchSession(QDBusPendingCallWatcher* call) {
    // Deleted later, not at once, because the watcher is still emitting `finished`; doing it first
    // covers the error return too.
    call->deleteLater();
    // A process outside any login session (started over ssh, say) has no session lock.
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) return;
    system_.connect(logind, reply.value().path(), QStringLiteral("org.freedesktop.login1.Session"),
                    QStringLiteral("Lock"), this, SLOT(onSessionLock()));
}

// logind sends true before sleep and false after waking; the false is dropped.
void SessionLockWatch::onPrepareForSleep(bool sleeping) {
    if (sleeping) Q_EMIT sleepingOrLocked();
}

// One lock may also arrive as `ActiveChanged`, so receivers must bear a repeated signal.
void SessionLockWatch::onSessionLock() { Q_EMIT sleepingOrLocked(); }

void SessionLockWatch::onScreenSaverActive(bool active) {
    if (active) Q_EMIT sleepingOrLocked();
}

} // namespace kelvo

#include "moc_SessionLockWatch.cpp"
