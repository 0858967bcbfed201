#pragma once

#include <optional>

namespace kelvo {

/// How far the clock runs from the system's time: the whole program as on another day (a test
/// of a later day, a try of the window a year ahead), its time flowing as the system's does.
struct ClockShift {
    /// Seconds added to the system's time.
    double seconds = 0;

    friend bool operator==(const ClockShift&, const ClockShift&) = default;
};

/// The one clock of the core: every "now" the core stamps (change sets, usage, outcomes) and
/// every "today" it reads (`LocalDate::today()`) come from here. It runs on the system clock
/// until a caller fixes it: tests, sample books and snapshot runs set a time so that what they
/// make never depends on the day they run. Books that pin a day pin only the core's today (see
/// `TodayPin`), never its time: a change is stamped with the time it is made. Engines still take
/// "today" as an argument; only the outer layers ask the clock. Safe to read from any thread.
class Clock {
public:
    Clock() = delete;

    /// Seconds since 2001-01-01 00:00 UTC: this thread's fixed time when one is set, else the
    /// process's fixed time when one is set, else the system's moved by the shift when one is
    /// set, else the system's.
    [[nodiscard]] static double now() noexcept;

    /// The system's time, whatever is fixed or shifted.
    [[nodiscard]] static double systemNow() noexcept;

    /// Runs the clock shifted from the system's time for the whole process; none runs it on the
    /// system's time again. The shift in force, if any.
    static void setShift(std::optional<ClockShift> shift) noexcept;
    [[nodiscard]] static std::optional<ClockShift> shift() noexcept;

    /// Whether a fixed time is set for the process.
    [[nodiscard]] static bool isFixed() noexcept;
    /// Whether a fixed time is set for the calling thread or for the process: `now` gives it.
    [[nodiscard]] static bool isFixedHere() noexcept;

    /// Fixes the clock at `secondsSinceReferenceDate` (seconds since 2001-01-01 00:00 UTC);
    /// none returns it to the system clock.
    static void setFixed(std::optional<double> secondsSinceReferenceDate) noexcept;
};

/// Fixes the clock for the lifetime of the object and puts back what was there before, for a
/// test or a run that must not depend on the day.
class FixedClock {
public:
    explicit FixedClock(double secondsSinceReferenceDate) noexcept;
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    std::optional<double> previous_;
};

/// Fixes the clock for the calling thread only, for the lifetime of the object, and puts back
/// what that thread had before: for a build that stamps fixed times (the sample books) while
/// other threads of the program keep reading the real time.
class ThreadFixedClock {
public:
    explicit ThreadFixedClock(double secondsSinceReferenceDate) noexcept;
    ~ThreadFixedClock();
    ThreadFixedClock(const ThreadFixedClock&) = delete;
    ThreadFixedClock& operator=(const ThreadFixedClock&) = delete;

private:
    std::optional<double> previous_;
};

} // namespace kelvo
