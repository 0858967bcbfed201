#include <gtest/gtest.h>

#include <optional>

#include "core/dates/TodayPin.h"
#include "core/platform/Clock.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;

LocalDate systemDay() { return LocalDate::fromInstant(Clock::systemNow(), DateCalendar::current); }

// Noon of `date` in UTC, seconds since 2001-01-01: that day in all but the farthest time zones.
double noonOf(LocalDate date) { return static_cast<double>(date.daysSinceUnixEpoch() - 11323) * 86400.0 + 43200.0; }

// Books that pin a day hold the core's today on it, and only that: the clock's time stays the
// computer's, so what is stamped while they are open carries the time it was made. A fixed time
// still wins over the pin; a pin inside a pin puts the outer day back.
TEST(TodayPinTest, TodayIsThePinnedDayWhileHeldAndTheTimeStaysTheComputers) {
    ASSERT_FALSE(Clock::isFixed());
    const LocalDate pinned = systemDay().addingDays(-400);
    {
        const TodayPin onDay(pinned);
        EXPECT_EQ(LocalDate::today(), pinned);
        EXPECT_EQ(TodayPin::held(), pinned);
        // Stamps keep the time they are made: the clock is neither fixed nor moved to the pinned day.
        EXPECT_FALSE(Clock::isFixedHere());
        EXPECT_NE(LocalDate::fromInstant(Clock::now(), DateCalendar::current), pinned) << "stamps keep the time they are made";
        EXPECT_EQ(computersToday(), systemDay());
        {
            const TodayPin inner(std::nullopt);
            EXPECT_EQ(LocalDate::today(), systemDay());
        }
        EXPECT_EQ(LocalDate::today(), pinned);
        {
            const FixedClock fixed(noonOf(day("2030-06-01")));
            EXPECT_EQ(LocalDate::today(), day("2030-06-01"));
        }
        {
            const ThreadFixedClock fixed(noonOf(day("2030-06-02")));
            EXPECT_EQ(LocalDate::today(), day("2030-06-02"));
        }
    }
    EXPECT_FALSE(TodayPin::held());
    EXPECT_EQ(LocalDate::today(), systemDay());
}

// A shift runs the whole clock on another day, its time flowing: stamps, the computer's today
// and today move with it, and a pin still holds today.
TEST(TodayPinTest, AShiftedClockRunsOnAnotherDayAndAPinStillHoldsToday) {
    ASSERT_FALSE(Clock::isFixed());
    const double year = 365 * 86400.0;
    Clock::setShift(ClockShift{year});
    const LocalDate shiftedDay = LocalDate::fromInstant(Clock::now(), DateCalendar::current);
    // A year on, whatever the hour: no day of the computer's is a year before its own.
    EXPECT_GE(shiftedDay, systemDay().addingDays(364));
    EXPECT_EQ(LocalDate::today(), shiftedDay);
    {
        const TodayPin onDay(day("2026-12-31"));
        EXPECT_EQ(LocalDate::today(), day("2026-12-31"));
        EXPECT_EQ(computersToday(), shiftedDay);
        EXPECT_GE(LocalDate::fromInstant(Clock::now(), DateCalendar::current), shiftedDay) << "stamps stay on the shifted clock";
    }
    Clock::setShift(std::nullopt);
    EXPECT_EQ(LocalDate::today(), systemDay());
}

} // namespace
} // namespace kelvo
