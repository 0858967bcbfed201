/*
 * Pins how named periods and named as-of dates become real dates. A preset is resolved from a
 * given today, a fiscal start month and a first weekday, so the expectations are fixed texts and
 * the clock is not read. The first tests walk tables through range(), later ones check the order
 * of the preset lists, the three text readers and the refusal of bad arguments, and the last two
 * do the same for the as-of presets. Most rows use Wednesday 2024-05-15 with a fiscal year from
 * April, which keeps fiscal and calendar results apart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

#include "core/dates/DatePreset.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;

// Weekdays count from Sunday as 1 to Saturday as 7, the numbering that LocalDate::weekday()
// returns, so these values can be passed on as the first day of the week.
constexpr int monday = 2;
constexpr int sunday = 1;

// One call of range() with its result. An empty `expected` means the preset has no bounds at all,
// which is different from a range that covers no days.
struct RangeCase {
    DatePreset preset;
    const char* today;
    int fiscalStartMonth;
    int weekStart;
    DatePreset::Use use;
    std::optional<DateRange> expected;
};

// 2024-05-15 is a Wednesday.
TEST(DatePresetTest, ResolvesEveryPresetAgainstTodayFiscalStartAndWeekStart) {
    using U = DatePreset::Use;
    // Both ends of a range are included. The week rows differ only in the first weekday: Sunday
    // 2024-05-12 closes the week from 2024-05-06 when weeks start on Monday, but opens the week up
    // to 2024-05-18 when they start on Sunday. With a fiscal start in April, May lies in the first
    // quarter, so the quarter before is January to March and already belongs to the last fiscal
    // year. For a period report the last 12 months are whole months that end before the month of
    // today, hence 2023-05-01 to 2024-04-30.
    const RangeCase cases[] = {
        {DatePreset::today, "2024-05-15", 4, monday, U::list, DateRange{day("2024-05-15"), day("2024-05-15")}},
        {DatePreset::thisWeek, "2024-05-15", 4, monday, U::list, DateRange{day("2024-05-13"), day("2024-05-19")}},
        {DatePreset::thisWeek, "2024-05-15", 4, sunday, U::list, DateRange{day("2024-05-12"), day("2024-05-18")}},
        {DatePreset::thisWeek, "2024-05-13", 4, monday, U::list, DateRange{day("2024-05-13"), day("2024-05-19")}},
        {DatePreset::thisWeek, "2024-05-12", 4, sunday, U::list, DateRange{day("2024-05-12"), day("2024-05-18")}},
        {DatePreset::thisWeek, "2024-05-12", 4, monday, U::list, DateRange{day("2024-05-06"), day("2024-05-12")}},
        {DatePreset::lastWeek, "2024-05-15", 4, monday, U::list, DateRange{day("2024-05-06"), day("2024-05-12")}},
        {DatePreset::lastWeek, "2024-05-15", 4, sunday, U::list, DateRange{day("2024-05-05"), day("2024-05-11")}},
        {DatePreset::thisMonth, "2024-05-15", 4, monday, U::list, DateRange{day("2024-05-01"), day("2024-05-31")}},
        {DatePreset::lastMonth, "2024-05-15", 4, monday, U::list, DateRange{day("2024-04-01"), day("2024-04-30")}},
        {DatePreset::lastMonth, "2024-03-31", 1, monday, U::list, DateRange{day("2024-02-01"), day("2024-02-29")}},
        {DatePreset::thisQuarter, "2024-05-15", 4, monday, U::list, DateRange{day("2024-04-01"), day("2024-06-30")}},
        {DatePreset::lastQuarter, "2024-05-15", 4, monday, U::list, DateRange{day("2024-01-01"), day("2024-03-31")}},
        {DatePreset::thisYear, "2024-05-15", 4, monday, U::list, DateRange{day("2024-04-01"), day("2025-03-31")}},
        {DatePreset::lastYear, "2024-05-15", 4, monday, U::list, DateRange{day("2023-04-01"), day("2024-03-31")}},
        {DatePreset::yearToDate, "2024-05-15", 4, monday, U::list, DateRange{day("2024-04-01"), day("2024-05-15")}},
        {DatePreset::last12Months, "2024-05-15", 4, monday, U::list, DateRange{day("2023-05-16"), day("2024-05-15")}},
        {DatePreset::last12Months, "2024-05-15", 4, monday, U::periodReport,
         DateRange{day("2023-05-01"), day("2024-04-30")}},
        {DatePreset::allTime, "2024-05-15", 4, monday, U::list, std::nullopt},
        {DatePreset::allTime, "2024-05-15", 4, monday, U::periodReport, std::nullopt},
        // Calendar fiscal year, early January: the quarter and year before lie in the last year.
        {DatePreset::thisQuarter, "2024-01-10", 1, monday, U::list, DateRange{day("2024-01-01"), day("2024-03-31")}},
        {DatePreset::lastQuarter, "2024-01-10", 1, monday, U::list, DateRange{day("2023-10-01"), day("2023-12-31")}},
        {DatePreset::lastYear, "2024-01-10", 1, monday, U::list, DateRange{day("2023-01-01"), day("2023-12-31")}},
        {DatePreset::thisYear, "2024-01-10", 1, monday, U::list, DateRange{day("2024-01-01"), day("2024-12-31")}},
        // A fiscal year from April seen in February belongs to the year before.
        {DatePreset::thisYear, "2024-02-10", 4, monday, U::list, DateRange{day("2023-04-01"), day("2024-03-31")}},
        {DatePreset::thisQuarter, "2024-02-10", 4, monday, U::list, DateRange{day("2024-01-01"), day("2024-03-31")}},
        // Twelve months back from a leap day clamps to the 28th, plus one day.
        {DatePreset::last12Months, "2024-02-29", 1, monday, U::list, DateRange{day("2023-03-01"), day("2024-02-29")}},
        {DatePreset::last12Months, "2024-01-20", 1, monday, U::periodReport,
         DateRange{day("2023-01-01"), day("2023-12-31")}},
    };
    for (const RangeCase& c : cases) {
        // Rows share one assertion, so the trace names the preset and the day of the row that
        // failed.
        SCOPED_TRACE(std::string(c.preset.rawValue()) + " on " + c.today);
        EXPECT_EQ(c.preset.range(day(c.today), c.fiscalStartMonth, c.weekStart, c.use), c.expected);
    }
}

// Guards the rest of the presets against a dependence on the use: a list and a report that name
// the same period must cover the same days.
TEST(DatePresetTest, OnlyLast12MonthsDependsOnUse) {
    for (const DatePreset preset : DatePreset::allCases()) {
        // Left out because its two results differ by design: on this day a list ends on 2024-05-15
        // and a report on 2024-04-30.
        if (preset == DatePreset::last12Months) continue;
        // For the preset without bounds this compares two empty optionals, which count as equal.
        EXPECT_EQ(preset.range(day("2024-05-15"), 4, monday, DatePreset::Use::list),
                  preset.range(day("2024-05-15"), 4, monday, DatePreset::Use::periodReport))
            << preset.rawValue();
    }
}

// Joining the texts into one string checks content, order and number at once: a missing, doubled
// or swapped preset changes the string.
TEST(DatePresetTest, ListsHoldTheirPresetsInOrder) {
    std::string all;
    for (const DatePreset p : DatePreset::allCases()) all += std::string(p.id()) + "|";
    EXPECT_EQ(all, "Today|This week|Last week|This month|Last month|This quarter|Last quarter|This year|"
                   "Last year|Year to date|Last 12 months|All time|");
    // Eleven is the twelve cases without the year to date, which the loop below confirms is the
    // one left out.
    ASSERT_EQ(DatePreset::lists().size(), 11u);
    for (const DatePreset p : DatePreset::lists()) EXPECT_NE(p, DatePreset::yearToDate);
    std::string reports;
    for (const DatePreset p : DatePreset::periodReports()) reports += std::string(p.rawValue()) + "|";
    // The reports have an order of their own: the year to date stands before the last year here,
    // but after it in allCases(). Taking the reports as a filtered allCases() would break this.
    EXPECT_EQ(reports, "This month|Last month|This quarter|Last quarter|This year|Year to date|Last year|"
                       "Last 12 months|");
    EXPECT_EQ(DatePreset::standard(), DatePreset::thisMonth);
    // The two iterators form one range, so both calls of allCases() have to refer to the same
    // sequence. The set then needs the hash and the equality to keep all twelve presets apart.
    std::unordered_set<DatePreset> distinct(DatePreset::allCases().begin(), DatePreset::allCases().end());
    EXPECT_EQ(distinct.size(), 12u);
}

// The three readers grow more lenient from left to right. fromRawValue() takes the exact text
// only, fromStored() also takes further exact names, and fromName() ignores case and surrounding
// blanks on top of that.
TEST(DatePresetTest, ReadsRawStoredAndNamedTexts) {
    struct Case {
        const char* text;
        std::optional<DatePreset> raw, stored, named;
    };
    const std::optional<DatePreset> none;
    // A text that one reader accepts gives the same preset in the more lenient ones. Some names
    // map to a wider period than they say: "Quarter to date" becomes the whole quarter, so on
    // 2024-05-15 with an April start it runs to 2024-06-30. Trimming covers blanks, tabs and the
    // no-break space U+00A0.
    const Case cases[] = {
        {"This month", DatePreset::thisMonth, DatePreset::thisMonth, DatePreset::thisMonth},
        {"last quarter", none, none, DatePreset::lastQuarter},
        {" \t last QUARTER \u00A0", none, none, DatePreset::lastQuarter},
        {"Fiscal year to date", none, DatePreset::yearToDate, DatePreset::yearToDate},
        {"fiscal YEAR to date", none, none, DatePreset::yearToDate},
        {"Quarter to date", none, DatePreset::thisQuarter, DatePreset::thisQuarter},
        {"Month to date", none, DatePreset::thisMonth, DatePreset::thisMonth},
        {"This fiscal year", none, DatePreset::thisYear, DatePreset::thisYear},
        {"LAST FISCAL YEAR", none, none, DatePreset::lastYear},
        {"Last 12 months", DatePreset::last12Months, DatePreset::last12Months, DatePreset::last12Months},
        {"Last fortnight", none, none, none},
        {"Today\n", none, none, none}, // a line break is not trimmed
        {"", none, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DatePreset::fromRawValue(c.text), c.raw);
        EXPECT_EQ(DatePreset::fromStored(c.text), c.stored);
        EXPECT_EQ(DatePreset::fromName(c.text), c.named);
    }
}

TEST(DatePresetTest, WeekStartCountsBackToTheFirstWeekday) {
    // 2024-05-15 is a Wednesday (weekday 4).
    for (int first = 1; first <= 7; ++first) {
        const LocalDate start = DatePreset::weekStart(day("2024-05-15"), first);
        EXPECT_EQ(start.weekday(), first);
        EXPECT_LE(start, day("2024-05-15"));
        // Strictly after the same weekday one week earlier: without this bound a start that is a
        // full week too early would pass for weekday 4.
        EXPECT_GT(start, day("2024-05-08"));
    }
}

TEST(DatePresetTest, RefusesFiscalMonthAndWeekdayOutOfRange) {
    // 13 and 0 are the nearest values outside the months 1 to 12. The preset has to be one that
    // reads the fiscal month, as this year does.
    EXPECT_THROW((void)DatePreset(DatePreset::thisYear).range(day("2024-05-15"), 13, monday, DatePreset::Use::list),
                 DateError);
    EXPECT_THROW((void)DatePreset(DatePreset::thisYear).range(day("2024-05-15"), 0, monday, DatePreset::Use::list),
                 DateError);
    EXPECT_THROW((void)DatePreset::weekStart(day("2024-05-15"), 8), DateError);
    EXPECT_THROW((void)AsOfPreset(AsOfPreset::endOfLastYear).date(day("2024-05-15"), -1), DateError);
}

TEST(AsOfPresetTest, ResolvesEveryDateAndMatchesTheFirst) {
    const LocalDate t = day("2024-05-15");
    struct Case {
        AsOfPreset preset;
        const char* expected;
    };
    // With an April start the last quarter and the last fiscal year both end on 2024-03-31, which
    // sets up the tie that matching() has to settle below.
    const Case cases[] = {
        {AsOfPreset::today, "2024-05-15"},
        {AsOfPreset::endOfLastMonth, "2024-04-30"},
        {AsOfPreset::endOfLastQuarter, "2024-03-31"},
        {AsOfPreset::endOfLastYear, "2024-03-31"},
        {AsOfPreset::endOfThisYear, "2025-03-31"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.preset.date(t, 4), day(c.expected)) << c.preset.rawValue();
    // Two presets give this date, and the one that comes first wins, so the quarter is reported
    // and not the year.
    EXPECT_EQ(AsOfPreset::matching(day("2024-03-31"), t, 4), AsOfPreset::endOfLastQuarter);
    // A date that no preset produces gives an empty result, not the nearest preset.
    EXPECT_EQ(AsOfPreset::matching(day("2024-05-14"), t, 4), std::nullopt);
    EXPECT_EQ(AsOfPreset::matching(day("2024-12-31"), t, 1), AsOfPreset::endOfThisYear);
    // A fiscal year from March ends with February. Today is its last day, so the year still counts
    // as the running one and its end is the leap day itself.
    EXPECT_EQ(AsOfPreset(AsOfPreset::endOfThisYear).date(day("2024-02-29"), 3), day("2024-02-29"));
}

// The readers keep the same steps as those of DatePreset: exact text, exact text with further
// names, then any case with surrounding blanks removed.
TEST(AsOfPresetTest, ReadsRawStoredAndNamedTexts) {
    EXPECT_EQ(AsOfPreset::fromRawValue("End of last month"), AsOfPreset::endOfLastMonth);
    EXPECT_EQ(AsOfPreset::fromRawValue("end of last month"), std::nullopt);
    EXPECT_EQ(AsOfPreset::fromStored("End of last fiscal year"), AsOfPreset::endOfLastYear);
    EXPECT_EQ(AsOfPreset::fromStored("END OF LAST FISCAL YEAR"), std::nullopt);
    EXPECT_EQ(AsOfPreset::fromName("  END OF LAST FISCAL YEAR "), AsOfPreset::endOfLastYear);
    EXPECT_EQ(AsOfPreset::fromName("end of this YEAR"), AsOfPreset::endOfThisYear);
    EXPECT_EQ(AsOfPreset::fromName("tomorrow"), std::nullopt);
    EXPECT_EQ(AsOfPreset::allCases().size(), 5u);
}

} // namespace
} // namespace kelvo
