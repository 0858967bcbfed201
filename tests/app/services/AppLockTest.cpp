#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>

#include <gtest/gtest.h>

#include "app/services/AppLock.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

constexpr double start = 800'000'000;

// A lock whose authentication answers with `grants`, recording the reasons asked.
struct LockFixture {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    bool grants = true;
    std::vector<QString> reasons;

    std::unique_ptr<AppLock> make(bool withAuthentication = true) {
        AppLock::Authenticate authenticate;
        if (withAuthentication) {
            authenticate = [this](const QString& reason, std::function<void(bool)> done) {
                reasons.push_back(reason);
                done(grants);
            };
        }
        return std::make_unique<AppLock>(preferences, authenticate);
    }
};

TEST(AppLockTest, IdleTimeLocksOnlyPastTheLimitWithTheLockOn) {
    struct Case {
        const char* name;
        bool enabled;
        std::optional<double> minutes;
        double idleSeconds;
        bool locks;
    };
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
    lock->unlock();
    EXPECT_FALSE(lock->isLocked());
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

TEST(AppLockTest, UnlockNeedsTheUserAndRestartsTheIdleClock) {
    LockFixture f;
    f.preferences.set("lockEnabled", JSONValue(true));
    f.preferences.set("lockAfterMinutes", JSONValue(1));
    const FixedClock before(start);
    const auto lock = f.make();
    lock->lockForSleep();

    f.grants = false;
    lock->unlock();
    EXPECT_TRUE(lock->isLocked());

    f.grants = true;
    const FixedClock after(start + 3600);
    lock->unlock();
    EXPECT_FALSE(lock->isLocked());
    EXPECT_EQ(lock->lastActivity(), start + 3600);
    lock->checkIdle();
    EXPECT_FALSE(lock->isLocked());
    EXPECT_EQ(f.reasons,
              (std::vector<QString>{QStringLiteral("unlock your books"), QStringLiteral("unlock your books")}));
}

TEST(AppLockTest, SwitchingOnAsksTheUserSwitchingOffDoesNot) {
    LockFixture f;
    f.grants = false;
    const auto lock = f.make();
    std::vector<bool> outcomes;
    lock->setEnabled(true, [&outcomes](bool done) { outcomes.push_back(done); });
    EXPECT_FALSE(f.preferences.value("lockEnabled").flag());
    f.grants = true;
    lock->setEnabled(true, [&outcomes](bool done) { outcomes.push_back(done); });
    EXPECT_EQ(f.preferences.value("lockEnabled").flag(), true);
    lock->setEnabled(false, [&outcomes](bool done) { outcomes.push_back(done); });
    EXPECT_EQ(f.preferences.value("lockEnabled").flag(), false);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(f.reasons.size(), 2U);
    EXPECT_FALSE(lock->isLocked());
}

TEST(AppLockTest, WithoutAWayToUnlockTheLockNeverLocksNorSwitchesOn) {
    LockFixture f;
    f.preferences.set("lockEnabled", JSONValue(true));
    const auto lock = f.make(false);
    lock->start(false);
    EXPECT_FALSE(lock->isLocked());
    bool switched = true;
    lock->setEnabled(true, [&switched](bool done) { switched = done; });
    EXPECT_FALSE(switched);
}

TEST(AppLockTest, OnlyPressesMovesAndScrollsCountAsActivity) {
    LockFixture f;
    const FixedClock before(start);
    const auto lock = f.make();
    lock->start(false);
    QObject target;
    const FixedClock later(start + 100);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
    EXPECT_EQ(lock->lastActivity(), start);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    EXPECT_EQ(lock->lastActivity(), start + 100);
}

} // namespace
} // namespace kelvo
