/*
 * Holds the locked state of the window and decides when it changes. Once start has run, an
 * application-wide event filter records activity, a timer compares it with the idle limit, and a
 * session watch reports sleep. These all lock through setLocked, and only an accepted answer in
 * unlock opens it again. The preferences are read afresh at each decision, so a changed setting
 * counts from the next check on.
 */
#include "app/services/AppLock.h"

#include <cmath>

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

#include "app/l10n/Tr.h"
#include "app/services/SessionLockWatch.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

constexpr int idleCheckMilliseconds = 30000;

// Only these count as the user being here: a key or a left or right button going down, the
// mouse moving, the wheel turning. Releases and drags do not.
bool isActivity(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::Wheel: return true;
    // A move with a button held is a drag.
    case QEvent::MouseMove: return static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton;
    case QEvent::MouseButtonPress: {
        const auto button = static_cast<const QMouseEvent&>(event).button();
        return button == Qt::LeftButton || button == Qt::RightButton;
    }
    default: return false;
    }
}

} // namespace

AppLock::AppLock(Preferences& preferences, PasswordCheck check, AskPassword ask, QObject* parent)
    : QObject(parent), preferences_(preferences), check_(std::move(check)), ask_(std::move(ask)),
      lastActivity_(Clock::now()) {
    // Only prepared here; the timer runs from start on. The idle clock already counts from
    // construction.
    timer_.setInterval(idleCheckMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &AppLock::checkIdle);
}

AppLock::~AppLock() {
    // The application object may be gone before the lock is, and the filter is only ever installed
    // by start.
    if (started_ && QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
}

bool AppLock::isEnabled() const { return preferences_.value("lockEnabled").flag().value_or(false); }

int AppLock::minutes() const {
    const std::optional<double> stored = preferences_.value("lockAfterMinutes").number();
    // A fraction such as 2.5 fails the trunc comparison, as does NaN, and gives 15. The 1e9 bound
    // keeps the cast within int and catches infinity. Zero and negative numbers pass through, and
    // checkIdle reads them as no idle locking.
    if (!stored || *stored != std::trunc(*stored) || std::abs(*stored) > 1e9) return 15;
    return static_cast<int>(*stored);
}

bool AppLock::onSleep() const { return preferences_.value("lockOnSleep").flag().value_or(true); }

void AppLock::setLocked(bool locked) {
    // Repeated locking is silent: listeners hear only real changes, and by then isLocked already
    // gives the new state.
    if (locked == isLocked_) return;
    isLocked_ = locked;
    Q_EMIT isLockedChanged();
}

void AppLock::start(bool snapshotRun) {
    if (started_ || snapshotRun) return;
    started_ = true;
    // Without a way to unlock, locking would shut the user out of their own books.
    if (!checksPasswords()) return;
    if (isEnabled()) setLocked(true);
    // A filter on the application object sees the events of all its main-thread objects, so
    // activity in any window or dialog counts.
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
    // Owned by this object, so the watch and its connection end with the lock.
    auto* watch = new SessionLockWatch(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), this);
    connect(watch, &SessionLockWatch::sleepingOrLocked, this, &AppLock::lockForSleep);
    timer_.start();
}

bool AppLock::eventFilter(QObject* watched, QEvent* event) {
    if (event != nullptr && isActivity(*event)) lastActivity_ = Clock::now();
    // The base filter returns false, so the event goes on to its receiver: input is observed here,
    // not held back.
    return QObject::eventFilter(watched, event);
}

void AppLock::checkIdle() {
    const int limit = minutes();
    if (!isEnabled() || isLocked_ || limit <= 0) return;
    // With 15 minutes the lock falls once more than 900 seconds have passed, seen at the next
    // tick, so up to about 30 seconds late. The factor is a double because large minute counts
    // would overflow int.
    if (Clock::now() - lastActivity_ > limit * 60.0) setLocked(true);
}

void AppLock::lockForSleep() {
    if (isEnabled() && onSleep()) setLocked(true);
}

void AppLock::unlock(QString password, std::function<void(const PasswordAnswer&)> done) {
    TypedPassword typed(std::move(password));
    if (!check_) {
        if (done) done(PasswordAnswer{PasswordAnswer::Outcome::unchecked, {}, {}});
        return;
    }
    // The answer may come after the lock is destroyed, hence the guarded pointer; `done` is then
    // not called. Otherwise it is called last, so it sees the new locked state, and a refused
    // password reaches it too.
    check_(std::move(typed), [self = QPointer<AppLock>(this), done = std::move(done)](const PasswordAnswer& answer) {
        if (!self) return;
        if (answer.isAccepted()) {
            self->setLocked(false);
            self->lastActivity_ = Clock::now();
        }
        if (done) done(answer);
    });
}

void AppLock::setEnabled(bool on, std::function<void(bool)> done) {
    if (!on) {
        preferences_.set("lockEnabled", JSONValue(false));
        if (done) done(true);
        return;
    }
    if (!check_ || !ask_) {
        if (done) done(false);
        return;
    }
    // The reason completes "Kelvo is trying to …": it does not name the program again.
    ask_(tr("turn on its lock"), check_, [self = QPointer<AppLock>(this), done = std::move(done)](bool accepted) {
        if (self && accepted) self->preferences_.set("lockEnabled", JSONValue(true));
        // Unlike in unlock, `done` is called even when the lock is gone by then, with false, since
        // nothing was stored.
        if (done) done(self && accepted);
    });
}

} // namespace kelvo

#include "moc_AppLock.cpp"
