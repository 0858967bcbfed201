#include "core/dates/ClockOnDay.h"

#include <cmath>
#include <ctime>

namespace kelvo {

namespace {

/// Seconds from 1970-01-01 to 2001-01-01, both at 00:00 UTC.
constexpr double referenceDateOffset = 978307200.0;

// The first instant of `day` in the local time zone, in seconds since 2001-01-01 00:00 UTC.
double localMidnight(LocalDate day) {
    std::tm parts{};
    parts.tm_year = static_cast<int>(day.year() - 1900);
    parts.tm_mon = day.month() - 1;
    parts.tm_mday = day.day();
    parts.tm_isdst = -1;
    return static_cast<double>(std::mktime(&parts)) - referenceDateOffset;
}

} // namespace

ClockShift clockShiftOnto(LocalDate day, double systemNow) {
    const LocalDate systemDay = LocalDate::fromInstant(systemNow, DateCalendar::current);
    const double start = localMidnight(day);
    const double next = localMidnight(day.addingDays(1));
    // Whole days between the two midnights, so the time of day stays what the system says.
    return ClockShift{start - localMidnight(systemDay), std::nextafter(next, start)};
}

LocalDate computersToday() { return LocalDate::fromInstant(Clock::unshiftedNow(), DateCalendar::current); }

ClockOnDay::ClockOnDay(std::optional<LocalDate> day) : previous_(Clock::shift()) {
    Clock::setShift(day ? std::optional(clockShiftOnto(*day, Clock::systemNow())) : std::nullopt);
}

ClockOnDay::~ClockOnDay() { Clock::setShift(previous_); }

} // namespace kelvo
