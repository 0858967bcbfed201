/*
 * Checks which columns a report gets for a date range, layout and comparison, and which of them
 * count as available. The columns are turned into one line of text, so a wrong date, order, kind
 * or flag shows up in a single string comparison. Tests change the fiscal month, the opening date
 * or the closing date on their own books and then ask for columns again, since these settings
 * decide where years and quarters begin and where the books start.
 */
#include <gtest/gtest.h>

#include "core/reports/PeriodColumns.h"
#include "core/reports/ReportBooks.h"
#include "support/ReportBooksSupport.h"

namespace kelvo {
namespace {

using test::day;

// Writes the columns in order, separated by commas, as "from..to" with "total " in front and "
// n/a" or " year" behind where they apply. A column without a start leaves nothing before the
// dots, so a position reads "..2024-06-15".
std::string describe(const std::vector<ReportColumn>& columns) {
    std::string text;
    for (const ReportColumn& c : columns) {
        if (!text.empty()) text += ", ";
        text += c.kind == ReportColumnKind::total ? "total " : "";
        text += (c.from ? c.from->toString() : "") + ".." + c.to.toString();
        if (!c.available) text += " n/a";
        if (c.isYear) text += " year";
    }
    return text;
}

// The columns of `layout` from `from` through `to`, without comparison, as text.
std::string layoutColumns(const Workspace& books, const char* from, const char* to, ReportLayout layout) {
    return describe(periodColumns(books, day(from), day(to), layout, ReportComparison::none, std::nullopt));
}

TEST(PeriodColumnsTest, ComparisonColumnOfASinglePeriod) {
    const Workspace books = test::ReportBooks().books;
    // The previous period of whole months is the same number of whole months before. If today
    // falls inside the range, the comparison stops at the same day: on 16 March, February is cut
    // at the 16th, while on 10 April it runs to the 29th. A range that starts mid-month takes as
    // many days just before it: 10 to 20 March is 11 days, so 28 February to 9 March.
    const struct {
        const char* from;
        const char* to;
        ReportComparison comparison;
        std::optional<const char*> today;
        const char* expected;
    } cases[] = {
        {"2024-03-01", "2024-03-31", ReportComparison::previousPeriod, "2024-04-10",
         "2024-03-01..2024-03-31, 2024-02-01..2024-02-29"},
        {"2024-03-01", "2024-03-31", ReportComparison::previousPeriod, "2024-03-16",
         "2024-03-01..2024-03-31, 2024-02-01..2024-02-16"},
        {"2024-03-01", "2024-03-15", ReportComparison::previousPeriod, std::nullopt,
         "2024-03-01..2024-03-15, 2024-02-01..2024-02-15"},
        {"2024-01-01", "2024-03-31", ReportComparison::previousPeriod, std::nullopt,
         "2024-01-01..2024-03-31, 2023-10-01..2023-12-31"},
        {"2024-03-10", "2024-03-20", ReportComparison::previousPeriod, std::nullopt,
         "2024-03-10..2024-03-20, 2024-02-28..2024-03-09"},
        {"2024-01-01", "2024-12-31", ReportComparison::previousYear, std::nullopt,
         "2024-01-01..2024-12-31, 2023-01-01..2023-12-31"},
        {"2024-02-01", "2024-02-29", ReportComparison::previousYear, std::nullopt,
         "2024-02-01..2024-02-29, 2023-02-01..2023-02-28"},
    };
    for (const auto& c : cases) {
        // Without a date for today the range is taken as it stands and the comparison isn't
        // shortened.
        const std::optional<LocalDate> today = c.today ? std::optional(day(*c.today)) : std::nullopt;
        EXPECT_EQ(describe(periodColumns(books, day(c.from), day(c.to), ReportLayout::single, c.comparison, today)),
                  c.expected)
            << c.from << " " << c.to;
    }
}

TEST(PeriodColumnsTest, QuartersFollowTheFiscalYear) {
    test::ReportBooks b;
    // With April as the first month, quarters begin in April, July and October. The first and last
    // are cut to the range asked for, and the previous-year comparison adds no column to this
    // layout.
    b.books.tax.fiscalYearStartMonth = 4;
    EXPECT_EQ(describe(periodColumns(b.books, day("2024-05-10"), day("2024-11-30"), ReportLayout::byQuarter,
                                     ReportComparison::previousYear, std::nullopt)),
              "2024-05-10..2024-06-30, 2024-07-01..2024-09-30, 2024-10-01..2024-11-30, total 2024-05-10..2024-11-30");
}

TEST(PeriodColumnsTest, MonthsBeforeTheBooksStartAreLeftOut) {
    test::ReportBooks b;
    // An opening date of 14 March makes 15 March the first day of the books. January and February
    // drop out and the total starts on the 15th, yet the March column keeps its full month.
    b.books.profile.openingDate = day("2024-03-14");
    EXPECT_EQ(layoutColumns(b.books, "2024-01-01", "2024-06-30", ReportLayout::byMonth),
              "2024-03-01..2024-03-31, 2024-04-01..2024-04-30, 2024-05-01..2024-05-31, 2024-06-01..2024-06-30, "
              "total 2024-03-15..2024-06-30");
    // A range wholly before the start still gives one column, marked unavailable, so callers don't
    // get an empty list.
    EXPECT_EQ(layoutColumns(b.books, "2023-01-01", "2023-06-30", ReportLayout::byMonth), "2023-01-01..2023-06-30 n/a");
    // A single month gets no total, which would only repeat it.
    EXPECT_EQ(layoutColumns(b.books, "2024-05-01", "2024-05-31", ReportLayout::byMonth), "2024-05-01..2024-05-31");
}

TEST(PeriodColumnsTest, YearsEndOnTheLastDay) {
    test::ReportBooks b;
    // Years starting in July end on 30 June, so this range ends with a complete third year. The
    // January start of the range plays no part: three fiscal years are shown, ending with the one
    // that holds its last day.
    b.books.tax.fiscalYearStartMonth = 7;
    EXPECT_EQ(layoutColumns(b.books, "2024-01-01", "2024-06-30", ReportLayout::byYear),
              "2021-07-01..2022-06-30 year, 2022-07-01..2023-06-30 year, 2023-07-01..2024-06-30 year");
    EXPECT_EQ(yearsRange(b.books, day("2024-06-30")), std::pair(day("2021-07-01"), day("2024-06-30")));
    // The same last day now falls mid-year, so the third column stops there and the two before it
    // are whole years.
    b.books.tax.fiscalYearStartMonth = 1;
    EXPECT_EQ(layoutColumns(b.books, "2024-01-01", "2024-06-30", ReportLayout::byYear),
              "2022-01-01..2022-12-31 year, 2023-01-01..2023-12-31 year, 2024-01-01..2024-06-30 year");
}

TEST(PeriodColumnsTest, PositionColumnsAndTheirAvailability) {
    test::ReportBooks b;
    // A position is compared with the end of the month before, or with the last day of the
    // previous fiscal year. For 15 June 2024 that day is 30 June 2023 with a July start and 31
    // December 2023 with a January start.
    b.books.tax.fiscalYearStartMonth = 7;
    EXPECT_EQ(describe(positionColumns(b.books, day("2024-06-15"), ReportComparison::previousPeriod)),
              "..2024-06-15, ..2024-05-31");
    EXPECT_EQ(describe(positionColumns(b.books, day("2024-06-15"), ReportComparison::previousYear)),
              "..2024-06-15, ..2023-06-30");
    b.books.tax.fiscalYearStartMonth = 1;
    EXPECT_EQ(describe(positionColumns(b.books, day("2024-06-15"), ReportComparison::previousYear)),
              "..2024-06-15, ..2023-12-31");

    // A position on the opening date itself is available, the day before is not. The period is
    // stricter: it ends on the opening date, before the first day of activity, and so has nothing
    // to show.
    b.books.profile.openingDate = day("2024-01-01");
    EXPECT_TRUE(positionColumns(b.books, day("2024-01-01"), ReportComparison::none)[0].available);
    EXPECT_FALSE(positionColumns(b.books, day("2023-12-31"), ReportComparison::none)[0].available);
    EXPECT_FALSE(periodColumns(b.books, day("2023-12-01"), day("2024-01-01"), ReportLayout::single,
                               ReportComparison::none, std::nullopt)[0]
                     .available);
}

TEST(PeriodColumnsTest, ClosedBooksStartTheDayAfter) {
    test::ReportBooks b;
    // The closing day keeps its balances, so a position on it is available although the books
    // start a day later.
    b.books.closedThrough = day("2023-12-31");
    EXPECT_EQ(booksStart(b.books), day("2024-01-01"));
    EXPECT_FALSE(positionColumns(b.books, day("2023-12-30"), ReportComparison::none)[0].available);
    EXPECT_TRUE(positionColumns(b.books, day("2023-12-31"), ReportComparison::none)[0].available);
}

TEST(PeriodColumnsTest, AStrayFiscalMonthReadsAsJanuary) {
    test::ReportBooks b;
    // The values lie just outside 1 to 12 at both ends and below zero. With January the quarters
    // split at the end of March.
    for (const int month : {0, 13, -4}) {
        b.books.tax.fiscalYearStartMonth = month;
        EXPECT_EQ(layoutColumns(b.books, "2024-02-01", "2024-06-30", ReportLayout::byQuarter),
                  "2024-02-01..2024-03-31, 2024-04-01..2024-06-30, total 2024-02-01..2024-06-30");
    }
}

TEST(PeriodColumnsTest, CalendarQuarterAndDayCounts) {
    // November lies in the quarter that starts in October. No books are passed, so the fiscal
    // month can't shift the result.
    EXPECT_EQ(startOfCalendarQuarter(day("2024-11-30")), day("2024-10-01"));
    // 2024 is a leap year, so 29 February lies between the two dates; the sign turns when the
    // dates are swapped.
    EXPECT_EQ(day("2024-03-01").daysSince(day("2024-02-28")), 2);
    EXPECT_EQ(day("2024-02-28").daysSince(day("2024-03-01")), -2);
}

} // namespace
} // namespace kelvo
