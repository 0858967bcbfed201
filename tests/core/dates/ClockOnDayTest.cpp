#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "core/dates/ClockOnDay.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;

// `date` at `hour`:`minute` local time, in seconds since 2001-01-01 00:00 UTC.
double localTime(const char* date, int hour, int minute) {
    const LocalDate d = day(date);
    std::tm parts{};
    parts.tm_year = static_cast<int>(d.year() - 1900);
    parts.tm_mon = d.month() - 1;
    parts.tm_mday = d.day();
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_isdst = -1;
    return static_cast<double>(std::mktime(&parts)) - 978307200.0;
}

// Books that pin their day stamp and compare on it, whatever the computer's date: the time of
// day runs on, and the day never leaves the pinned one.
TEST(ClockOnDayTest, TheShiftedClockShowsThePinnedDayAtTheSystemsTimeOfDay) {
    const struct {
        const char* name;
        const char* pinned;
        const char* opened;   // the system's day when the books were opened, at 09:00
        const char* systemAt; // the system's day of the stamp
        int hour;
        int minute;
        const char* shown;
        bool sameTimeOfDay;
    } cases[] = {
        {"later that morning", "2026-12-31", "2026-12-28", "2026-12-28", 10, 30, "2026-12-31", true},
        {"a minute before the system's midnight", "2026-12-31", "2026-12-28", "2026-12-28", 23, 59, "2026-12-31", true},
        {"after the system's midnight: held at the day's end", "2026-12-31", "2026-12-28", "2026-12-29", 0, 30,
         "2026-12-31", false},
        {"a pinned day before the system's", "2026-10-31", "2026-12-28", "2026-12-28", 18, 0, "2026-10-31", true},
        {"the pinned day is the system's", "2026-12-28", "2026-12-28", "2026-12-28", 12, 0, "2026-12-28", true},
        {"across a year end", "2027-01-01", "2026-12-30", "2026-12-30", 7, 15, "2027-01-01", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClockShift shift = clockShiftOnto(day(c.pinned), localTime(c.opened, 9, 0));
        const double shown = Clock::shifted(localTime(c.systemAt, c.hour, c.minute), shift);
        EXPECT_EQ(LocalDate::fromInstant(shown, DateCalendar::current), day(c.shown));
        if (c.sameTimeOfDay) {
            EXPECT_EQ(shown, localTime(c.shown, c.hour, c.minute));
        } else {
            EXPECT_GT(shown, localTime(c.shown, 23, 59));
        }
    }
}

TEST(ClockOnDayTest, TheClockRunsOnThePinnedDayWhileHeldAndAFixedTimeStillWins) {
    ASSERT_FALSE(Clock::isFixed());
    const auto systemDay = [] { return LocalDate::fromInstant(Clock::systemNow(), DateCalendar::current); };
    const LocalDate pinned = systemDay().addingDays(-400);
    {
        const ClockOnDay onDay(pinned);
        EXPECT_EQ(LocalDate::today(), pinned);
        {
            const ClockOnDay inner(std::nullopt);
            EXPECT_EQ(LocalDate::today(), systemDay());
        }
        EXPECT_EQ(LocalDate::today(), pinned);
        EXPECT_EQ(computersToday(), systemDay());
        // What lives on the computer, and spans of time, keep the computer's clock.
        EXPECT_LT(std::fabs(Clock::unshiftedNow() - Clock::systemNow()), 3600.0);
        const FixedClock fixed(localTime("2030-06-01", 12, 0));
        EXPECT_EQ(LocalDate::today(), day("2030-06-01"));
    }
    EXPECT_FALSE(Clock::shift());
    EXPECT_EQ(LocalDate::today(), systemDay());
}

} // namespace
} // namespace kelvo
