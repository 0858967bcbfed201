#pragma once

#include <optional>

#include "core/dates/LocalDate.h"
#include "core/platform/Clock.h"

namespace kelvo {

/// The shift that runs the clock on `day` in the local time zone while the system's time is
/// `systemNow`: the system's time of day on `day`, held at the day's last instant once the
/// system's own day has moved on, so every stamp and every "today" falls on `day`.
[[nodiscard]] ClockShift clockShiftOnto(LocalDate day, double systemNow);

/// The computer's day, also while a `ClockOnDay` runs the clock on the books' day: for what lives
/// on the computer rather than in the books (backup and copy file names).
[[nodiscard]] LocalDate computersToday();

/// Runs the one clock on the day books pin (the sample books' fixed today) for the lifetime of
/// the object, and puts back the shift there was before; none leaves the clock on the system's
/// days. A fixed time (tests, snapshot runs) still wins over it. Owned by whoever holds the
/// books open: the window app's store, an MCP call.
class ClockOnDay {
public:
    explicit ClockOnDay(std::optional<LocalDate> day);
    ~ClockOnDay();
    ClockOnDay(const ClockOnDay&) = delete;
    ClockOnDay& operator=(const ClockOnDay&) = delete;

private:
    std::optional<ClockShift> previous_;
};

} // namespace kelvo
