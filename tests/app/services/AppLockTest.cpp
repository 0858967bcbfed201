#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "app/services/AppLock.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;
using Outcome = PasswordAnswer::Outcome;

// Seconds the first clock of a test reads; later instants are written as offsets from it, so only
// differences matter.
constexpr double start = 800'000'000;

// A lock whose password check takes "right" only. With `deferred` the answers wait in
// `pending` until the test hands them over, as the real check answers later from its worker.
// `typed` lists what the password request of `setEnabled` types, try by try; running out of
// tries is giving up.
struct LockFixture {
    // Must stay above preferences, whose initialiser takes a path inside this folder; members are
    // built in the order they are declared.
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    bool deferred = false;
    std::vector<std::function<void()>> pending;
    std::vector<std::string> checked;
    std::vector<QString> typed;
    std::vector<QString> reasons;
    std::vector<std::unique_ptr<std::function<void(std::size_t)>>> requests;

    // Builds a lock over the shared preferences, so two locks from one fixture see the same
    // settings. Both callbacks capture this, so the fixture has to outlive its locks and stay
    // where it is. With withCheck false the check is an empty function, which stands for a system
    // that cannot check passwords.
    std::unique_ptr<AppLock> make(bool withCheck = true) {
        AppLock::PasswordCheck check;
        if (withCheck) {
            check = [this](TypedPassword password, std::function<void(PasswordAnswer)> done) {
                checked.emplace_back(password.text());
                // The verdict is fixed when the check is called; deferring delays its delivery
                // only.
                PasswordAnswer answer{checked.back() == "right" ? Outcome::accepted : Outcome::wrong, {}, {}};
                if (deferred) {
                    pending.push_back([done, answer] { done(answer); });
                } else {
                    // Here the answer arrives before the check returns, so a test that does not
                    // defer can look at the result right after unlock or setEnabled.
                    done(answer);
                }
            };
        }
        auto ask = [this](const QString& reason, AppLock::PasswordCheck checkTry, std::function<void(bool)> done) {
            reasons.push_back(reason);
            // Each request's tries are held by the fixture, which outlives the lock and the
            // answers it defers, so the retry refers to them without holding itself.
            auto* tries = requests.emplace_back(std::make_unique<std::function<void(std::size_t)>>()).get();
            *tries = [this, checkTry, done, tries](std::size_t index) {
                // With typed holding just "wrong", index 0 fails, the retry comes with index 1,
                // equal to the size, and the request ends with false. An empty list ends at index
                // 0 without any check.
                if (index >= typed.size()) return done(false);
                checkTry(TypedPassword(QString(typed[index])), [done, tries, index](const PasswordAnswer& answer) {
                    if (answer.isAccepted()) return done(true);
                    (*tries)(index + 1);
                });
            };
            (*tries)(0);
        };
        return std::make_unique<AppLock>(preferences, check, ask);
    }
    // Sets lockEnabled first, because lockForSleep does nothing while the lock is off. lockOnSleep
    // is left unset, which counts as on.
    std::unique_ptr<AppLock> locked() {
        preferences.set("lockEnabled", JSONValue(true));
        auto lock = make();
        lock->lockForSleep();
        return lock;
    }
};

TEST(AppLockTest, IdleTimeLocksOnlyPastTheLimitWithTheLockOn) {
    struct Case {
        const char* name;
        bool enabled;
        // Empty leaves lockAfterMinutes unwritten, so the default applies.
        std::optional<double> minutes;
        double idleSeconds;
        bool locks;
    };
    // The limit itself is still allowed: with 5 minutes, 300 idle seconds keep the lock open and
    // 301 close it. In the last case 600 seconds are past 2.5 minutes (150) but short of 15 (900),
    // so an open lock shows that the fraction was not used as it stands.
    const std::vector<Case> cases = {
        {"off", false, 1, 3600, false},
        {"default 15 minutes, past", true, std::nullopt, 15 * 60 + 1, true},
        {"exactly the limit", true, 5, 5 * 60, false},
        {"past the limit", true, 5, 5 * 60 + 1, true},
        {"zero never idles", true, 0, 99999, false},
        {"negative never idles", true, -3, 99999, false},
        {"not a whole number reads 15", true, 2.5, 10 * 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockFixture f;
        f.preferences.set("lockEnabled", JSONValue(c.enabled));
        if (c.minutes) f.preferences.set("lockAfterMinutes", JSONValue(*c.minutes));
        std::unique_ptr<AppLock> lock;
        {
            // The lock is made while the clock reads start, and idle time counts from there. The
            // block ends this clock before the later one is made.
            const FixedClock clock(start);
            lock = f.make();
        }
        const FixedClock later(start + c.idleSeconds);
        lock->checkIdle();
        EXPECT_EQ(lock->isLocked(), c.locks);
    }
}

TEST(AppLockTest, StartLocksOnceWithTheLockOnAndNeverInASnapshotRun) {
    LockFixture f;
    f.preferences.set("lockEnabled", JSONValue(true));
    const auto snapshot = f.make();
    snapshot->start(true);
    snapshot->start(true);
    EXPECT_FALSE(snapshot->isLocked()) << "a snapshot run never starts, not even later";

    const auto lock = f.make();
    lock->start(false);
    EXPECT_TRUE(lock->isLocked());
    lock->unlock(QStringLiteral("right"), {});
    EXPECT_FALSE(lock->isLocked());
    // The preference is still on, so the lock would close again here if start did not remember its
    // first call.
    lock->start(false);
    EXPECT_FALSE(lock->isLocked()) << "a second start does nothing";
}

TEST(AppLockTest, SleepLocksOnlyWithTheLockAndLockOnSleepOn) {
    for (const auto& [enabled, onSleep, locks] : std::vector<std::tuple<bool, std::optional<bool>, bool>>{
             {true, std::nullopt, true}, {true, false, false}, {false, true, false}}) {
        LockFixture f;
        f.preferences.set("lockEnabled", JSONValue(enabled));
        if (onSleep) f.preferences.set("lockOnSleep", JSONValue(*onSleep));
        const auto lock = f.make();
        lock->lockForSleep();
        EXPECT_EQ(lock->isLocked(), locks);
    }
}

TEST(AppLockTest, OnlyTheLoginPasswordUnlocksAndItRestartsTheIdleClock) {
    LockFixture f;
    // One minute, so that the hour that passes below is far beyond the limit.
    f.preferences.set("lockAfterMinutes", JSONValue(1));
    f.deferred = true;
    const FixedClock before(start);
    const auto lock = f.locked();
    std::vector<PasswordAnswer> answers;
    const auto keep = [&answers](const PasswordAnswer& answer) { answers.push_back(answer); };

    lock->unlock(QStringLiteral("wrong"), keep);
    // An empty password is not turned away early; it reaches the check like any other, as the list
    // at the end shows.
    lock->unlock(QStringLiteral(""), keep);
    for (const auto& answer : f.pending) answer();
    // Emptied so that the front entry further down is the answer to "right".
    f.pending.clear();
    EXPECT_TRUE(lock->isLocked());
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0].message().toStdString(), "That password is wrong. Try again.");

    const FixedClock after(start + 3600);
    lock->unlock(QStringLiteral("right"), keep);
    EXPECT_TRUE(lock->isLocked()) << "the lock opens when the answer comes, not before";
    f.pending.front()();
    EXPECT_FALSE(lock->isLocked());
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_TRUE(answers[2].isAccepted());
    EXPECT_EQ(lock->lastActivity(), start + 3600);
    // Without the restarted idle clock, 3600 seconds since start would exceed the 60 allowed and
    // close the lock again.
    lock->checkIdle();
    EXPECT_FALSE(lock->isLocked());
    EXPECT_EQ(f.checked, (std::vector<std::string>{"wrong", "", "right"}));
}

TEST(AppLockTest, AnAnswerAfterTheLockIsGoneIsDropped) {
    LockFixture f;
    f.deferred = true;
    auto lock = f.locked();
    bool answered = false;
    lock->unlock(QStringLiteral("right"), [&answered](const PasswordAnswer&) { answered = true; });
    lock.reset();
    // The fixture still holds the completion the lock gave to its check. Calling it now must
    // neither touch the destroyed lock nor pass the answer on.
    f.pending.front()();
    EXPECT_FALSE(answered);
}

TEST(AppLockTest, SwitchingOnTakesTheLoginPasswordSwitchingOffAsksNothing) {
    LockFixture f;
    const auto lock = f.make();
    std::vector<bool> outcomes;
    const auto keep = [&outcomes](bool done) { outcomes.push_back(done); };

    lock->setEnabled(true, keep); // the user gives up without typing
    EXPECT_FALSE(f.preferences.value("lockEnabled").flag());
    f.typed = {QStringLiteral("wrong")};
    lock->setEnabled(true, keep);
    EXPECT_FALSE(f.preferences.value("lockEnabled").flag());
    // Each request starts again at the first entry, so this one fails once, succeeds on the second
    // try and reports a single outcome.
    f.typed = {QStringLiteral("wrong"), QStringLiteral("right")};
    lock->setEnabled(true, keep);
    EXPECT_EQ(f.preferences.value("lockEnabled").flag(), true);
    lock->setEnabled(false, keep);
    EXPECT_EQ(f.preferences.value("lockEnabled").flag(), false);

    EXPECT_EQ(outcomes, (std::vector<bool>{false, false, true, true}));
    // Four calls but three reasons: switching off made no request.
    EXPECT_EQ(f.reasons, std::vector<QString>(3, QStringLiteral("turn on its lock")));
    EXPECT_EQ(f.checked, (std::vector<std::string>{"wrong", "wrong", "right"}));
    EXPECT_FALSE(lock->isLocked()) << "switching neither locks nor unlocks";
}

TEST(AppLockTest, WithoutAPasswordCheckTheLockNeverLocksNorSwitchesOn) {
    LockFixture f;
    f.preferences.set("lockEnabled", JSONValue(true));
    const auto lock = f.make(false);
    lock->start(false);
    EXPECT_FALSE(lock->isLocked());
    f.typed = {QStringLiteral("right")};
    // Starts as true so that the expectation below fails if the callback is not run at all.
    bool switched = true;
    lock->setEnabled(true, [&switched](bool done) { switched = done; });
    EXPECT_FALSE(switched);
    // Stays empty if unlock gives no answer, which would differ from unchecked too.
    std::optional<Outcome> outcome;
    lock->unlock(QStringLiteral("right"), [&outcome](const PasswordAnswer& answer) { outcome = answer.outcome; });
    EXPECT_EQ(outcome, Outcome::unchecked);
}

TEST(AppLockTest, TheLockedFlagSignalsEachChangeOnce) {
    LockFixture f;
    const auto lock = f.make();
    // Set after the lock was made, so the lock has to read the setting when it is needed and not
    // keep a copy from its construction.
    f.preferences.set("lockEnabled", JSONValue(true));
    QSignalSpy changes(lock.get(), &AppLock::isLockedChanged);
    lock->lockForSleep();
    lock->lockForSleep();
    EXPECT_EQ(changes.count(), 1);
    lock->unlock(QStringLiteral("wrong"), {});
    EXPECT_EQ(changes.count(), 1);
    lock->unlock(QStringLiteral("right"), {});
    // The lock is already open, so this second right password must not signal: one change for
    // closing and one for opening make 2.
    lock->unlock(QStringLiteral("right"), {});
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(lock->isLocked());
}

TEST(AppLockTest, OnlyPressesMovesAndScrollsCountAsActivity) {
    const QPointF at(5, 5);
    struct Case {
        const char* name;
        // A maker instead of a ready event, because the cases are copied out of the initialiser
        // list and a unique_ptr cannot be copied.
        std::function<std::unique_ptr<QEvent>()> event;
        bool counts;
    };
    const std::vector<Case> cases = {
        {"key down", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, true},
        {"key up", [] { return std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); }, false},
        {"left press",
         [at] {
             return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                                                  Qt::NoModifier);
         },
         true},
        {"right press",
         [at] {
             return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton,
                                                  Qt::NoModifier);
         },
         true},
        {"middle press",
         [at] {
             return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, Qt::MiddleButton,
                                                  Qt::MiddleButton, Qt::NoModifier);
         },
         false},
        {"left release",
         [at] {
             return std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                                                  Qt::NoModifier);
         },
         false},
        {"move",
         [at] {
             return std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton,
                                                  Qt::NoModifier);
         },
         true},
        {"drag",
         [at] {
             // Differs from the move above only in the left button being held, and that alone
             // keeps it from counting.
             return std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton,
                                                  Qt::NoModifier);
         },
         false},
        {"wheel",
         [at] {
             return std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                                  Qt::NoScrollPhase, false);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockFixture f;
        std::unique_ptr<AppLock> lock;
        {
            const FixedClock before(start);
            lock = f.make();
            // lockEnabled is not set here, so the test also shows that activity is noted while the
            // lock is off.
            lock->start(false);
        }
        // A plain object the lock knows nothing about: the lock has to notice events sent to other
        // objects in the application.
        QObject target;
        const FixedClock later(start + 100);
        const std::unique_ptr<QEvent> event = c.event();
        QCoreApplication::sendEvent(&target, event.get());
        // An event that does not count must leave the earlier time untouched, 100 seconds behind
        // the current clock.
        EXPECT_EQ(lock->lastActivity(), c.counts ? start + 100 : start);
    }
}

} // namespace
} // namespace kelvo
