#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusPendingCallWatcher;

namespace kelvo {

/// Tells when this computer goes to sleep or this login's screen is locked, from what the
/// desktop says on D-Bus: logind's `PrepareForSleep(true)` and the `Lock` signal of this
/// process's login session on the system bus, and the screen saver's `ActiveChanged(true)` on
/// the session bus. Only the services' own bus names are listened to, so another program
/// cannot pose as logind. Without a bus it simply never tells.
///
/// Main thread only; the connections are held by value and must stay open while it lives.
class SessionLockWatch : public QObject {
    Q_OBJECT
public:
    /// Watches logind on `system` and the screen saver on `session`; this process's login
    /// session is looked up on `system` without waiting, so its `Lock` counts once found.
    SessionLockWatch(QDBusConnection system, QDBusConnection session, QObject* parent = nullptr);

Q_SIGNALS:
    /// The computer is about to sleep, or the session or the screen is being locked.
    void sleepingOrLocked();

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);
    void onSessionLock();
    void onScreenSaverActive(bool active);

private:
    void watchSession(QDBusPendingCallWatcher* call);
    QDBusConnection system_;
    QDBusConnection session_;
};

} // namespace kelvo
