/*
 * Covers moving a report period back and forth and the choice that names a period. PeriodStep
 * works on plain ranges: whole months move by months, anything else by its number of days.
 * PeriodChoice holds a preset, a month or a custom range, and turns into a range only when it is
 * given today, the fiscal start month and the first weekday. stepped() joins the two, as it steps
 * a range and gives the result back as a choice.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <unordered_set>

#include "core/dates/PeriodChoice.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
// Does not put the ends in order, which the test with a reversed custom range relies on.
DateRange r(const char* from, const char* to) { return DateRange{day(from), day(to)}; }

TEST(PeriodStepTest, StepsByItsOwnLength) {
    struct Case {
        DateRange range;
        int by;
        DateRange expected;
    };
    // A range steps in months only if it starts on a first and ends on the last day of a month.
    // April to June is three months, so one step forward is July to September, whatever the number
    // of days. 2024-01-31 to 2024-02-29 is 30 days and moves on to 2024-03-01 to 2024-03-30. `by`
    // counts whole periods, not days, so -2 moves a single day back by two days.
    const Case cases[] = {
        // Whole months step in months and stay whole.
        {r("2024-05-01", "2024-05-31"), -1, r("2024-04-01", "2024-04-30")},
        {r("2024-03-01", "2024-03-31"), -1, r("2024-02-01", "2024-02-29")},
        {r("2023-03-01", "2023-03-31"), -1, r("2023-02-01", "2023-02-28")},
        {r("2024-01-01", "2024-01-31"), 1, r("2024-02-01", "2024-02-29")},
        {r("2024-12-01", "2024-12-31"), 1, r("2025-01-01", "2025-01-31")},
        {r("2024-01-01", "2024-01-31"), -1, r("2023-12-01", "2023-12-31")},
        {r("2024-04-01", "2024-06-30"), 1, r("2024-07-01", "2024-09-30")},
        {r("2024-10-01", "2024-12-31"), 1, r("2025-01-01", "2025-03-31")},
        {r("2024-11-01", "2025-01-31"), -1, r("2024-08-01", "2024-10-31")},
        {r("2024-04-01", "2025-03-31"), -1, r("2023-04-01", "2024-03-31")},
        {r("2023-12-01", "2024-02-29"), 1, r("2024-03-01", "2024-05-31")},
        {r("2024-05-01", "2024-05-31"), 3, r("2024-08-01", "2024-08-31")},
        {r("2024-05-01", "2024-05-31"), 0, r("2024-05-01", "2024-05-31")},
        // Anything else steps in days.
        {r("2024-01-31", "2024-02-29"), 1, r("2024-03-01", "2024-03-30")},
        {r("2024-05-13", "2024-05-19"), 1, r("2024-05-20", "2024-05-26")},
        {r("2024-12-30", "2025-01-05"), -1, r("2024-12-23", "2024-12-29")},
        {r("2024-12-30", "2025-01-05"), 1, r("2025-01-06", "2025-01-12")},
        {r("2024-05-15", "2024-05-15"), -2, r("2024-05-13", "2024-05-13")},
        // Twelve months ending on a date is a day range: a leap year makes it 366 days.
        {r("2023-05-16", "2024-05-15"), -1, r("2022-05-15", "2023-05-15")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.range << " by " << c.by);
        EXPECT_EQ(PeriodStep::step(c.range, c.by), c.expected);
    }
}

TEST(PeriodStepTest, RefusesStepsBeyondTheCalendar) {
    // The smallest int has no positive counterpart, so code that negates `by` would overflow. Here
    // the step ends far before year 0 and has to surface as a DateError, as the day range at the
    // start of year 0 does in the next line.
    EXPECT_THROW((void)PeriodStep::step(r("2024-05-01", "2024-05-31"), INT_MIN), DateError);
    EXPECT_THROW((void)PeriodStep::step(r("0000-01-01", "0000-01-02"), -1), DateError);
    EXPECT_FALSE(PeriodStep::canStepForward(r("2024-05-01", "2024-05-31"), day("2024-05-15")));
}

// What counts is the first day of the next period, and today may equal it. After 2024-05-08 to
// 2024-05-14 the next week begins on the 15th: refused on the 14th, allowed on the 15th, although
// that week is not over.
TEST(PeriodStepTest, CanStepForwardOnlyWhenTheNextPeriodHasBegun) {
    EXPECT_FALSE(PeriodStep::canStepForward(r("2024-05-01", "2024-05-31"), day("2024-05-15")));
    EXPECT_TRUE(PeriodStep::canStepForward(r("2024-04-01", "2024-04-30"), day("2024-05-15")));
    EXPECT_TRUE(PeriodStep::canStepForward(r("2024-04-01", "2024-04-30"), day("2024-05-01")));
    EXPECT_FALSE(PeriodStep::canStepForward(r("2024-05-08", "2024-05-14"), day("2024-05-14")));
    EXPECT_TRUE(PeriodStep::canStepForward(r("2024-05-08", "2024-05-14"), day("2024-05-15")));
}

TEST(PeriodChoiceTest, SteppedGivesAMonthOnlyForOneWholeMonth) {
    // Month choices compare by the day they hold, so stepped() has to store the first of the month
    // for this to be equal.
    EXPECT_EQ(PeriodChoice::stepped(r("2024-05-01", "2024-05-31"), -1), PeriodChoice::ofMonth(day("2024-04-01")));
    EXPECT_EQ(PeriodChoice::stepped(r("2024-12-01", "2024-12-31"), 1), PeriodChoice::ofMonth(day("2025-01-01")));
    EXPECT_EQ(PeriodChoice::stepped(r("2024-04-01", "2024-06-30"), 1),
              PeriodChoice::custom(day("2024-07-01"), day("2024-09-30")));
    // Thirty days after a range that is not whole months may land on one whole month.
    EXPECT_EQ(PeriodChoice::stepped(r("2024-03-02", "2024-03-31"), 1), PeriodChoice::ofMonth(day("2024-04-01")));
}

TEST(PeriodChoiceTest, ResolvesPresetsMonthsAndCustomRanges) {
    const LocalDate t = day("2024-05-15");
    EXPECT_EQ(PeriodChoice::standard().range(t, 4, 2), r("2024-05-01", "2024-05-31"));
    EXPECT_EQ(PeriodChoice::ofPreset(DatePreset::last12Months).range(t, 4, 2), r("2023-05-16", "2024-05-15"));
    EXPECT_EQ(PeriodChoice::ofPreset(DatePreset::allTime).range(t, 4, 2), std::nullopt);
    // Any day of the month will do: the 17th still resolves to the whole of February.
    EXPECT_EQ(PeriodChoice::ofMonth(day("2024-02-17")).range(t, 4, 2), r("2024-02-01", "2024-02-29"));
    // Reversed ends come back as they were given. The choice neither swaps nor refuses them, so a
    // caller must be ready for a range that ends before it starts.
    EXPECT_EQ(PeriodChoice::custom(day("2024-06-10"), day("2024-06-01")).range(t, 4, 2), r("2024-06-10", "2024-06-01"));
}

TEST(PeriodChoiceTest, AnchorOpensOnTheChosenMonthOrTodayClampedIntoTheRange) {
    const LocalDate t = day("2024-05-15");
    struct Case {
        PeriodChoice choice;
        const char* expected;
    };
    // Today is moved into the range and then taken back to the first of its month. Last fiscal
    // year ended on 2024-03-31, so today becomes that day and the anchor 2024-03-01. The custom
    // range starts later than today, so its start 2025-01-10 gives 2025-01-01. Without bounds,
    // today's own month is used.
    const Case cases[] = {
        {PeriodChoice::ofMonth(day("2024-02-17")), "2024-02-01"},
        {PeriodChoice::ofPreset(DatePreset::lastMonth), "2024-04-01"},
        {PeriodChoice::ofPreset(DatePreset::thisYear), "2024-05-01"},
        {PeriodChoice::ofPreset(DatePreset::lastYear), "2024-03-01"},
        {PeriodChoice::custom(day("2025-01-10"), day("2025-02-20")), "2025-01-01"},
        {PeriodChoice::ofPreset(DatePreset::allTime), "2024-05-01"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.choice.anchor(t, 4, 2), day(c.expected)) << c.expected;
}

TEST(PeriodChoiceTest, EqualityAndHashingCompareKindAndPayload) {
    EXPECT_EQ(PeriodChoice::standard(), PeriodChoice::ofPreset(DatePreset::thisMonth));
    EXPECT_EQ(PeriodChoice::standard().preset(), DatePreset::thisMonth);
    EXPECT_EQ(PeriodChoice::ofMonth(day("2024-02-01")).preset(), std::nullopt);
    // Both resolve to the same February, yet they are unequal, because equality looks at the
    // stored day and not at the resulting range.
    EXPECT_NE(PeriodChoice::ofMonth(day("2024-02-17")), PeriodChoice::ofMonth(day("2024-02-01")));
    EXPECT_NE(PeriodChoice::ofMonth(day("2024-02-01")), PeriodChoice::custom(day("2024-02-01"), day("2024-02-01")));
    std::unordered_set<PeriodChoice> set = {PeriodChoice::standard(), PeriodChoice::ofPreset(DatePreset::thisMonth),
                                            PeriodChoice::ofMonth(day("2024-02-01")),
                                            PeriodChoice::custom(day("2024-02-01"), day("2024-02-29"))};
    // Four entries give three, as the standard choice and the preset for this month are equal and
    // must also hash alike.
    EXPECT_EQ(set.size(), 3u);
}

} // namespace
} // namespace kelvo
