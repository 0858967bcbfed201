/*
 * Time comes from the first source set: the calling thread's fixed time, the process's fixed time,
 * then the system clock, moved by a shift if there is one. The process-wide settings are pairs of
 * atomics, a flag and its value, while the thread's setting needs no synchronisation. The two
 * guard classes set a time when built and write `previous_` back when destroyed, so nested ones
 * have to end in reverse order.
 */
#include "core/platform/Clock.h"

#include <atomic>
#include <chrono>

namespace kelvo {

namespace {

/// Seconds from 1970-01-01 to 2001-01-01, both at 00:00 UTC.
constexpr double referenceDateOffset = 978307200.0;

// Setters store the value before they release the flag, so a reader that acquires a true flag
// never sees a value older than it.
std::atomic<bool> fixedSet{false};
std::atomic<double> fixedTime{0.0};
thread_local std::optional<double> threadFixedTime;
std::atomic<bool> shiftSet{false};
std::atomic<double> shiftSeconds{0.0};

} // namespace

double Clock::now() noexcept {
    if (threadFixedTime) return *threadFixedTime;
    if (fixedSet.load(std::memory_order_acquire)) return fixedTime.load(std::memory_order_relaxed);
    if (shiftSet.load(std::memory_order_acquire)) return systemNow() + shiftSeconds.load(std::memory_order_relaxed);
    return systemNow();
}

double Clock::systemNow() noexcept {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from 1970, so a count of 978307201 gives 1.0 here.
    return std::chrono::duration<double>(sinceEpoch).count() - referenceDateOffset;
}

void Clock::setShift(std::optional<ClockShift> shift) noexcept {
    if (shift) {
        shiftSeconds.store(shift->seconds, std::memory_order_relaxed);
        shiftSet.store(true, std::memory_order_release);
    } else {
        shiftSet.store(false, std::memory_order_release);
    }
}

std::optional<ClockShift> Clock::shift() noexcept {
    if (!shiftSet.load(std::memory_order_acquire)) return std::nullopt;
    return ClockShift{shiftSeconds.load(std::memory_order_relaxed)};
}

bool Clock::isFixed() noexcept { return fixedSet.load(std::memory_order_acquire); }

bool Clock::isFixedHere() noexcept { return threadFixedTime || isFixed(); }

void Clock::setFixed(std::optional<double> secondsSinceReferenceDate) noexcept {
    if (secondsSinceReferenceDate) {
        fixedTime.store(*secondsSinceReferenceDate, std::memory_order_relaxed);
        fixedSet.store(true, std::memory_order_release);
    } else {
        fixedSet.store(false, std::memory_order_release);
    }
}

FixedClock::FixedClock(double secondsSinceReferenceDate) noexcept
    : previous_(Clock::isFixed() ? std::optional<double>(Clock::now()) : std::nullopt) {
    Clock::setFixed(secondsSinceReferenceDate);
}

FixedClock::~FixedClock() { Clock::setFixed(previous_); }

ThreadFixedClock::ThreadFixedClock(double secondsSinceReferenceDate) noexcept : previous_(threadFixedTime) {
    threadFixedTime = secondsSinceReferenceDate;
}

// Has to run on the thread that built the object, because `threadFixedTime` is the destroying
// thread's own variable.
ThreadFixedClock::~ThreadFixedClock() { threadFixedTime = previous_; }

} // namespace kelvo
