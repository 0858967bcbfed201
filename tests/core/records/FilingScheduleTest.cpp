/*
 * Tests when tax returns fall due: a schedule is stored as three plain values, and period() turns
 * a date and the first month of the fiscal year into a period with its start, end and due date.
 * Coding accepts out-of-range days and months unchanged, and the limits are applied when a period
 * is worked out. A table checks chosen dates, and a walk over three years checks that the periods
 * join up.
 */
#include <gtest/gtest.h>

#include "core/records/FilingSchedule.h"
#include "core/records/RecurringItem.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using Every = FilingSchedule::Every;

TEST(FilingScheduleTest, RoundTripsWithAllThreeKeys) {
    EXPECT_EQ(test::expectRoundTrip(FilingSchedule{FilingSchedule::Every::yearly, 31, 1}),
              R"({"day":31,"every":"yearly","month":1})");
    EXPECT_EQ(test::expectRoundTrip(FilingSchedule{FilingSchedule::Every::quarterly, 20, 13}),
              R"({"day":20,"every":"quarterly","month":13})")
        << "the month is written for every schedule, in or out of range";
    EXPECT_EQ(encodeJson(FilingSchedule::Every::monthly), R"("monthly")");
}

TEST(FilingScheduleTest, AllKeysRequiredAndOnlyTheThreeTexts) {
    test::expectDecodingError<FilingSchedule>(R"({"every":"monthly","day":15})", DecodingErrorCase::missingKey);
    test::expectDecodingError<FilingSchedule>(R"({"every":"weekly","day":15,"month":1})",
                                              DecodingErrorCase::unknownCase);
    test::expectDecodingError<FilingSchedule>(R"({"every":"Monthly","day":15,"month":1})",
                                              DecodingErrorCase::unknownCase);
    test::expectDecodingError<FilingSchedule>(R"({"every":"monthly","day":"15","month":1})",
                                              DecodingErrorCase::wrongType);
    // The value must come back as -4, not as a corrected month.
    EXPECT_EQ(decodeJson<FilingSchedule>(R"({"every":"monthly","day":0,"month":-4})").month, -4)
        << "any integer is accepted for the day and the month";
}

// One row holds the schedule, the two arguments of period() and the three dates expected from it.
struct PeriodCase {
    const char* name;
    FilingSchedule schedule;
    int fiscalStartMonth;
    const char* date;
    const char* start;
    const char* end;
    const char* due;
};

TEST(FilingScheduleTest, CutsPeriodsAndDueDates) {
    // Monthly and quarterly periods fall due in the month after they end, with the day cut to that
    // month's length: day 31 gives 29 February in 2024. A yearly period falls due the next time
    // the schedule's month comes round after the end month. Ending in March 2024, October means
    // October 2024; ending in March 2025, March itself means March 2026. In the last row month 13
    // counts as 12 and fiscal start 0 as 1.
    const PeriodCase cases[] = {
        {"monthly day 15", {Every::monthly, 15, 1}, 1, "2024-01-20", "2024-01-01", "2024-01-31", "2024-02-15"},
        {"monthly day 31 in leap February",
         {Every::monthly, 31, 1},
         1,
         "2024-01-01",
         "2024-01-01",
         "2024-01-31",
         "2024-02-29"},
        {"monthly day 30, common February",
         {Every::monthly, 30, 1},
         1,
         "2023-01-31",
         "2023-01-01",
         "2023-01-31",
         "2023-02-28"},
        {"monthly December due in January",
         {Every::monthly, 20, 1},
         1,
         "2024-12-05",
         "2024-12-01",
         "2024-12-31",
         "2025-01-20"},
        {"quarterly day 31", {Every::quarterly, 31, 1}, 1, "2024-11-03", "2024-10-01", "2024-12-31", "2025-01-31"},
        {"quarterly second quarter",
         {Every::quarterly, 31, 1},
         1,
         "2024-04-01",
         "2024-04-01",
         "2024-06-30",
         "2024-07-31"},
        {"yearly fiscal April, due October",
         {Every::yearly, 31, 10},
         4,
         "2024-02-10",
         "2023-04-01",
         "2024-03-31",
         "2024-10-31"},
        {"yearly due in the end month goes to next year",
         {Every::yearly, 31, 3},
         4,
         "2024-06-01",
         "2024-04-01",
         "2025-03-31",
         "2026-03-31"},
        {"yearly fiscal January is the calendar year",
         {Every::yearly, 30, 4},
         1,
         "2024-12-31",
         "2024-01-01",
         "2024-12-31",
         "2025-04-30"},
        {"day below 1 counts as 1", {Every::monthly, 0, 1}, 1, "2024-03-10", "2024-03-01", "2024-03-31", "2024-04-01"},
        {"month and fiscal start out of range are clamped",
         {Every::yearly, 15, 13},
         0,
         "2024-06-01",
         "2024-01-01",
         "2024-12-31",
         "2025-12-15"},
    };
    for (const PeriodCase& c : cases) {
        const TaxPeriod period = c.schedule.period(day(c.date), c.fiscalStartMonth);
        EXPECT_EQ(period, (TaxPeriod{day(c.start), day(c.end), day(c.due)})) << c.name;
    }
}

TEST(FilingScheduleTest, PeriodsFollowEachOtherWithoutGaps) {
    for (const FilingSchedule schedule :
         {FilingSchedule{Every::monthly, 31, 1}, FilingSchedule{Every::quarterly, 15, 1},
          FilingSchedule{Every::yearly, 31, 7}}) {
        // With a fiscal year from April, the walk starts in the middle of a yearly period, so the
        // first one begins before the first date tested.
        TaxPeriod period = schedule.period(day("2023-01-01"), 4);
        for (LocalDate date = day("2023-01-01"); date < day("2026-01-01"); date = date.addingDays(1)) {
            // The date moves one day at a time, so the first date past the end is the day after
            // it. The new period has to start right there; a later start would be a gap and an
            // earlier one an overlap.
            if (date > period.end) {
                const TaxPeriod next = schedule.period(date, 4);
                ASSERT_EQ(next.start, period.end.addingDays(1)) << date;
                period = next;
            }
            // All days of a period must give the same start, end and due date. The assertion ends
            // the test at the first mismatch, which would otherwise repeat for many of the
            // following days.
            ASSERT_EQ(schedule.period(date, 4), period) << date;
        }
    }
}

} // namespace
} // namespace kelvo
