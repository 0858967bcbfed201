#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

namespace kelvo {

class Preferences;

/// The app lock: while `isLocked`, the main window covers the books with a lock screen until
/// this computer's user proves who they are. When the user switched it on ("lockEnabled"), the
/// program opens locked, locks after "lockAfterMinutes" idle minutes (15 by default; 0 or less
/// never for idleness) and, with "lockOnSleep" (on by default), when the computer goes to sleep
/// or the screen saver locks the session.
///
/// Proving who one is goes through `Authenticate`, given by whoever makes the lock. A program
/// without it cannot unlock, so it never locks and refuses to switch the lock on.
///
/// Main thread only. The preferences must outlive the lock. Activity is seen through an event
/// filter on the application, removed when the lock goes.
class AppLock : public QObject {
    Q_OBJECT
public:
    /// Asks the user to prove who they are, giving `reason`; `done` runs on the main thread with
    /// whether they did.
    using Authenticate = std::function<void(const QString& reason, std::function<void(bool)> done)>;

    explicit AppLock(Preferences& preferences, Authenticate authenticate = {}, QObject* parent = nullptr);
    ~AppLock() override;

    [[nodiscard]] bool isLocked() const noexcept { return isLocked_; }
    /// When the user last pressed a key or button, moved the mouse or scrolled in this program
    /// (seconds since 2001-01-01 UTC).
    [[nodiscard]] double lastActivity() const noexcept { return lastActivity_; }
    /// Checks a password typed into the lock screen: `done` gets, on the main thread and
    /// possibly later (the check runs off the main thread), whether it is this user's. The
    /// password is handed over by value and never kept.
    using CheckPassword = std::function<void(QString password, std::function<void(bool)> done)>;

    [[nodiscard]] bool canAuthenticate() const noexcept {
        return static_cast<bool>(authenticate_) || static_cast<bool>(checkPassword_);
    }
    /// Whether the lock screen can unlock with a typed password.
    [[nodiscard]] bool checksPasswords() const noexcept { return static_cast<bool>(checkPassword_); }
    /// Installs the check of typed passwords (none: the lock screen cannot unlock).
    void setPasswordCheck(CheckPassword check) { checkPassword_ = std::move(check); }

    /// Starts watching, once per run and never in a snapshot run: locks now when the lock is
    /// on, watches input, sleep and the screen saver, and checks for idleness every 30 s.
    void start(bool snapshotRun);
    /// Asks the user to prove who they are; on success unlocks and restarts the idle clock.
    void unlock();
    /// Unlocks when `password` is this user's, restarting the idle clock; `done` gets the outcome
    /// on the main thread. Without a password check the lock stays and `done` gets false at once.
    void unlock(QString password, std::function<void(bool)> done);
    /// Switches the lock on (after the user proved who they are) or off (at once); `done` gets
    /// whether it was switched. Neither locks nor unlocks now.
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

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);
    void onScreenSaverActive(bool active);

private:
    void setLocked(bool locked);
    void watchSleep();

    Preferences& preferences_;
    Authenticate authenticate_;
    CheckPassword checkPassword_;
    bool isLocked_ = false;
    double lastActivity_;
    bool started_ = false;
    QTimer timer_;
};

} // namespace kelvo
