#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "app/services/LoginPassword.h"

namespace kelvo {

class Preferences;

/// The app lock: while `isLocked`, the main window covers the books with a lock screen until
/// this computer's user types their login password. When the user switched it on
/// ("lockEnabled"), the program opens locked, locks after "lockAfterMinutes" idle minutes (15 by
/// default; 0 or less never for idleness) and, with "lockOnSleep" (on by default), when the
/// computer goes to sleep, the session is locked or the screen saver starts. It hides the books
/// from someone at the screen; it does not protect the file, and agents keep their access.
///
/// Passwords go through `PasswordCheck`, given by whoever makes the lock (the program gives the
/// PAM check of `LoginPassword`). A lock without one cannot unlock, so it never locks and
/// refuses to switch the lock on: nobody is shut out of their own books.
///
/// Main thread only. The preferences must outlive the lock. Activity is seen through an event
/// filter on the application, removed when the lock goes.
class AppLock : public QObject {
    Q_OBJECT
public:
    /// Checks a typed password; `done` gets the answer on the main thread, possibly later.
    using PasswordCheck = std::function<void(TypedPassword password, std::function<void(PasswordAnswer)> done)>;
    /// Asks for the login password, telling why (`reason`), and checks each try with `check`
    /// until one is accepted (`done(true)`) or the user gives up (`done(false)`).
    using AskPassword =
        std::function<void(const QString& reason, PasswordCheck check, std::function<void(bool)> done)>;

    explicit AppLock(Preferences& preferences, PasswordCheck check = {}, AskPassword ask = {},
                     QObject* parent = nullptr);
    ~AppLock() override;

    [[nodiscard]] bool isLocked() const noexcept { return isLocked_; }
    /// When the user last pressed a key or button, moved the mouse or scrolled in this program
    /// (seconds since 2001-01-01 UTC).
    [[nodiscard]] double lastActivity() const noexcept { return lastActivity_; }

    /// Whether typed passwords can be checked, and so whether the lock can ever open.
    [[nodiscard]] bool checksPasswords() const noexcept { return static_cast<bool>(check_); }
    /// Installs the check of typed passwords (none: the lock screen cannot unlock).
    void setPasswordCheck(PasswordCheck check) { check_ = std::move(check); }

    /// Starts watching, once per run and never in a snapshot run: locks now when the lock is
    /// on, watches input, sleep and the screen saver, and checks for idleness every 30 s.
    void start(bool snapshotRun);
    /// Unlocks when `password` is this user's login password, restarting the idle clock; `done`
    /// gets the answer on the main thread (not when the lock is gone by then). The password is
    /// wiped once checked. Without a password check the lock stays and the answer is `unchecked`.
    void unlock(QString password, std::function<void(const PasswordAnswer&)> done);
    /// Switches the lock on, once the user typed their login password into the lock's own
    /// password request, or off, at once and without asking; `done` gets whether it was
    /// switched. Neither locks nor unlocks now.
    void setEnabled(bool on, std::function<void(bool)> done);

    /// Idle minutes before locking: "lockAfterMinutes", 15 when missing or not a whole number.
    [[nodiscard]] int minutes() const;
    /// Whether sleep and the screen saver lock: "lockOnSleep", true when missing.
    [[nodiscard]] bool onSleep() const;
    [[nodiscard]] bool isEnabled() const;

    /// The idle check of each timer tick: locks when the lock is on, idle locking is on and
    /// more than `minutes` have passed since the last activity.
    void checkIdle();
    /// The check of sleep and of the screen saver: locks when the lock and `onSleep` are on.
    void lockForSleep();

Q_SIGNALS:
    void isLockedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLocked(bool locked);

    Preferences& preferences_;
    PasswordCheck check_;
    AskPassword ask_;
    bool isLocked_ = false;
    double lastActivity_;
    bool started_ = false;
    QTimer timer_;
};

} // namespace kelvo
