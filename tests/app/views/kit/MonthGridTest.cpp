#include <gtest/gtest.h>

#include <set>

#include "app/views/kit/model/MonthGrid.h"

namespace kelvo {
namespace {

LocalDate gridDate(const char* text) { return LocalDate::fromISO(text); }

TEST(MonthGridTest, LeadDaysAndRowsFollowTheFirstWeekday) {
    const struct {
        const char* month;
        MonthGrid expected;
    } cases[] = {
        {"2027-02-01", {0, 28, 4}}, // begins on a Monday, 28 days: four full rows
        {"2026-03-01", {6, 31, 6}}, // begins on a Sunday, 31 days
        {"2024-02-01", {3, 29, 5}}, // leap February from a Thursday
        {"2026-10-01", {3, 31, 5}},
    };
    for (const auto& c : cases) EXPECT_EQ(MonthGrid::of(gridDate(c.month)), c.expected) << c.month;
    // Any day of the month gives the month's grid.
    EXPECT_EQ(MonthGrid::of(gridDate("2026-03-17")), MonthGrid::of(gridDate("2026-03-01")));
}

// Weeks from another first weekday: March 2026 begins on a Sunday, a full first row from Sunday
// and its one day before Saturday's column from Saturday; the headers start on that day too.
TEST(MonthGridTest, WeeksAndHeadersStartOnTheFirstWeekdayGiven) {
    const struct {
        int weekStart;
        const char* month;
        MonthGrid expected;
        const char* firstHeader;
        const char* lastHeader;
    } cases[] = {
        {1, "2026-03-01", {0, 31, 5}, "Su", "Sa"},
        {7, "2026-03-01", {1, 31, 5}, "Sa", "Fr"},
        {1, "2027-02-01", {1, 28, 5}, "Su", "Sa"},
        {2, "2027-02-01", {0, 28, 4}, "Mo", "Su"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.month) + " from weekday " + std::to_string(c.weekStart));
        EXPECT_EQ(MonthGrid::of(gridDate(c.month), c.weekStart), c.expected);
        const std::vector<std::string> headers = MonthGrid::weekdayHeaders("en", c.weekStart);
        ASSERT_EQ(headers.size(), 7u);
        EXPECT_EQ(headers.front(), c.firstHeader);
        EXPECT_EQ(headers.back(), c.lastHeader);
    }
    EXPECT_EQ(MonthGrid::of(gridDate("2026-03-01"), 1).dayAt(0, 0), 1);
    EXPECT_EQ(MonthGrid::of(gridDate("2026-03-01"), 1).dayAt(0, 6), 7);
}

TEST(MonthGridTest, CellsHoldOnlyTheMonthsOwnDays) {
    const MonthGrid february = MonthGrid::of(gridDate("2027-02-01"));
    EXPECT_EQ(february.dayAt(0, 0), 1);
    EXPECT_EQ(february.dayAt(3, 6), 28);

    const MonthGrid march = MonthGrid::of(gridDate("2026-03-01"));
    for (int column = 0; column < 6; ++column) EXPECT_EQ(march.dayAt(0, column), std::nullopt) << column;
    EXPECT_EQ(march.dayAt(0, 6), 1); // the 1st in the Sunday column
    EXPECT_EQ(march.dayAt(5, 0), 30);
    EXPECT_EQ(march.dayAt(5, 1), 31);
    for (int column = 2; column < 7; ++column) EXPECT_EQ(march.dayAt(5, column), std::nullopt) << column;
}

TEST(MonthGridTest, WeekdayHeadersAreMondayFirstAndNeverAlike) {
    EXPECT_EQ(MonthGrid::weekdayHeaders("en"), (std::vector<std::string>{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
    EXPECT_EQ(MonthGrid::weekdayHeaders("de"), (std::vector<std::string>{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}));
    // Arabic names all begin with the article, and Portuguese and Indonesian cut two days
    // alike: those languages take their short day names.
    for (const char* language : {"en", "de", "fr", "es", "ja", "zh-Hans", "ar", "pt", "id"}) {
        const std::vector<std::string> headers = MonthGrid::weekdayHeaders(language);
        ASSERT_EQ(headers.size(), 7u) << language;
        EXPECT_EQ(std::set<std::string>(headers.begin(), headers.end()).size(), 7u) << language;
        for (const std::string& header : headers) EXPECT_FALSE(header.empty()) << language;
    }
    EXPECT_NE(MonthGrid::weekdayHeaders("ar")[0], "ال");
}

} // namespace
} // namespace kelvo
