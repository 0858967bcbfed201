/*
 * Pins the calendar date type from text to arithmetic to instants. Texts are read in a lenient and
 * an exact form and written back, and dates move by days or months and are turned into day
 * numbers, weekdays and seconds. Many tests go through a small helper that reads a date from text,
 * so a broken fromISO() makes most of them fail at once. Failures are checked by the case of the
 * DateError, and often by its full sentence. The last tests change the time zone of the whole
 * process through a fixture that puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "core/dates/LocalDate.h"

namespace kelvo {
namespace {

// Lets dates be passed and copied by value as plain bytes. A member such as a string would stop
// the build here.
static_assert(std::is_trivially_copyable_v<LocalDate>);
// A year up to 2147483647 needs four bytes, which leaves four for the month and the day. Widening
// a member shows up here before it grows each container of dates.
static_assert(sizeof(LocalDate) == 8);

// Uses the lenient, throwing reader, so a mistyped literal in a test ends in a DateError instead
// of a wrong date.
LocalDate date(std::string_view text) { return LocalDate::fromISO(text); }

// Runs `body` and returns the DateError it throws; fails the test when nothing is thrown.
template <typename Body>
DateError caughtDateError(Body body) {
    // Only a DateError is caught. An exception of another type leaves the helper and fails the
    // test through the framework.
    try {
        body();
    } catch (const DateError& error) {
        return error;
    }
    // ADD_FAILURE() records the failure but does not leave the function, so a value still has to
    // be returned. The caller's own checks then run against that value and may fail as well.
    ADD_FAILURE() << "no DateError was thrown";
    return DateError(DateError::Case::invalidText, "");
}

TEST(LocalDateTest, ParsesValidTexts) {
    struct Case {
        const char* text;
        int year, month, day;
    };
    // The rows follow from splitting at "-": empty pieces vanish, unreadable ones are dropped, and
    // exactly three numbers must remain, taken as year, month and day. The rows with the years 0
    // and 2147483647 hold the two ends of the year range.
    const Case cases[] = {
        {"2024-03-05", 2024, 3, 5},     {"2024-3-5", 2024, 3, 5},
        {"0042-01-01", 42, 1, 1},       {"2024-02-29", 2024, 2, 29},
        {"2000-02-29", 2000, 2, 29},    {"2024-12-31", 2024, 12, 31},
        {"2024-01-05-x", 2024, 1, 5},  // the unreadable fourth piece is dropped
        {"x-2024-01-05", 2024, 1, 5},  // so is an unreadable first one
        {"2024--01-05", 2024, 1, 5},   // a doubled "-" leaves no piece
        {"-2024-01-05-", 2024, 1, 5},  // nor does a leading or trailing one
        {"+2024-+01-+05", 2024, 1, 5}, // a leading "+" is allowed
        {"99999-12-31", 99999, 12, 31}, {"2147483647-12-31", 2147483647, 12, 31},
        {"0000-01-01", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = LocalDate::parse(c.text);
        // An assertion, not an expectation, because the lines below dereference the optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->year(), c.year);
        EXPECT_EQ(parsed->month(), c.month);
        EXPECT_EQ(parsed->day(), c.day);
        EXPECT_EQ(LocalDate::fromISO(c.text), *parsed);
    }
}

TEST(LocalDateTest, RefusesInvalidTextsWithTheTextInTheSentence) {
    // A number too large for 64 bits must be told apart from an unreadable piece. If
    // "99999999999999999999-2024-01-05" had its first piece dropped, the remaining three would
    // read as 2024-01-05 and a corrupt text would pass for a date.
    const char* const texts[] = {
        "2024-00-10",                                     // month 0
        "2024-13-01",                                     // month 13
        "2024-01-00",                                     // day 0
        "2024-01-32",                                     // day past the month
        "2024-02-30",                                     //
        "2023-02-29",                                     // 2023 is not a leap year
        "1900-02-29",                                     // divisible by 100, not by 400
        "2024-04-31",                                     //
        "2024-01-05T10:00",                               // third piece unreadable: two numbers remain
        " 2024-01-05",                                    // blanks make a piece unreadable
        "2024-01-05 ",                                    //
        "",                                               //
        "-",                                              //
        "garbage",                                        //
        "2024-01",                                        // two numbers
        "2024-01-05-06",                                  // four numbers
        "2024/01/05",                                     //
        "2024-01-+",                                      // "+" alone is no number
        "2024-0x1-05",                                    //
        "2147483648-01-01",                               // a year beyond what a date holds
        "\xD9\xA2\xD9\xA0\xD9\xA2\xD9\xA4-01-05",         // Arabic-Indic digits are no ASCII digits
        "99999999999999999999-2024-01-05",                // too large for 64 bits: refused, not skipped
        "2024-01-05-99999999999999999999",                //
        "2024-01-99999999999999999999999999999999999999", //
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LocalDate::parse(text).has_value());
        const DateError error = caughtDateError([&] { (void)LocalDate::fromISO(text); });
        EXPECT_EQ(error.errorCase(), DateError::Case::invalidText);
        // The text is put into the sentence unchanged, so an empty text leaves "Invalid date "
        // with its blank at the end.
        EXPECT_EQ(std::string(error.what()), std::string("Invalid date ") + text);
    }
}

// Outside programs' dates are read in the one form only: the lenient reading's other forms,
// a year of five digits and a real date's neighbours are no date.
TEST(LocalDateTest, TheExactReadingTakesOnlyFourDigitsTwoAndTwo) {
    EXPECT_EQ(LocalDate::parseExact("2025-06-01"), date("2025-06-01"));
    EXPECT_EQ(LocalDate::parseExact("0001-01-01"), date("0001-01-01"));
    // Most of these are accepted by the lenient parse(). "2025-02-30" and "2025-13-01" have the
    // right shape, which shows that the numbers are still checked against the calendar.
    for (const char* text : {"2025-6-1", "2025-06-1", "99999-01-01", "+2025-06-01", "2025-06-01 ", " 2025-06-01",
                             "2025--06-01", "2025/06/01", "2025-02-30", "2025-13-01", "20250601", "2025-0a-01", ""}) {
        EXPECT_EQ(LocalDate::parseExact(text), std::nullopt) << text;
    }
}

// The widths are minimums: 7 is padded to "0007", while 12345 keeps its five digits. Cutting the
// year to four digits would give the text of another date.
TEST(LocalDateTest, WritesFourDigitYearAndTwoDigitMonthAndDay) {
    EXPECT_EQ(date("2024-3-5").toString(), "2024-03-05");
    EXPECT_EQ(date("0042-01-01").toString(), "0042-01-01");
    EXPECT_EQ(LocalDate(7, 10, 9).toString(), "0007-10-09");
    EXPECT_EQ(LocalDate(0, 1, 1).toString(), "0000-01-01");
    EXPECT_EQ(LocalDate(12345, 6, 7).toString(), "12345-06-07");
    EXPECT_EQ(LocalDate(LocalDate::maxYear, 12, 31).toString(), "2147483647-12-31");
    std::string out = "from ";
    // Appends behind what the string already holds, so a caller can build a sentence in one
    // buffer.
    date("1999-12-31").appendTo(out);
    EXPECT_EQ(out, "from 1999-12-31");
}

TEST(LocalDateTest, TextRoundTripsAtTheEdgesOfTheYearRange) {
    // The years cover a padded zero, the change from four to five digits, and the largest year.
    // 10000 is divisible by 400, so its February 29 exists.
    for (const LocalDate d : {LocalDate(0, 1, 1), LocalDate(1, 2, 28), LocalDate(999, 12, 31), LocalDate(10000, 2, 29),
                              LocalDate(LocalDate::maxYear, 12, 31)}) {
        EXPECT_EQ(LocalDate::fromISO(d.toString()), d);
    }
}

TEST(LocalDateTest, ConstructorRefusesNumbersThatAreNoDateNamingTheBadValue) {
    struct Case {
        // 64-bit fields carry the bad numbers to the constructor as they are. In narrower ones
        // 2147483648 or 257 could turn into another value before the check sees it.
        std::int64_t year, month, day;
        const char* sentence;
    };
    // The month has to be judged before the day, since the length named in the day's sentence
    // depends on month and year: 29 is refused with "from 1 to 28" for February 2023.
    const Case cases[] = {
        {2024, 0, 1, "Invalid date: the month 0 is not from 1 to 12."},
        {2024, 13, 1, "Invalid date: the month 13 is not from 1 to 12."},
        {2024, 1, 0, "Invalid date: the day 0 is not from 1 to 31 in month 1 of 2024."},
        {2023, 2, 29, "Invalid date: the day 29 is not from 1 to 28 in month 2 of 2023."},
        {1900, 2, 29, "Invalid date: the day 29 is not from 1 to 28 in month 2 of 1900."},
        {2024, 4, 31, "Invalid date: the day 31 is not from 1 to 30 in month 4 of 2024."},
        {2024, 1, -5, "Invalid date: the day -5 is not from 1 to 31 in month 1 of 2024."},
        {2024, 256 + 1, 1, "Invalid date: the month 257 is not from 1 to 12."}, // would wrap to 1 in 8 bits
        {2024, 1, 256 + 5, "Invalid date: the day 261 is not from 1 to 31 in month 1 of 2024."},
        {-1, 1, 1, "Invalid date: the year -1 is not from 0 to 2147483647."},
        {2147483648, 1, 1, "Invalid date: the year 2147483648 is not from 0 to 2147483647."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // make(), isValid() and the constructor must agree on what a date is. They differ only in
        // how they refuse: an empty optional, false, or an exception.
        EXPECT_FALSE(LocalDate::make(c.year, c.month, c.day).has_value());
        EXPECT_FALSE(LocalDate::isValid(c.year, c.month, c.day));
        const DateError error = caughtDateError([&] { (void)LocalDate(c.year, c.month, c.day); });
        EXPECT_EQ(error.errorCase(), DateError::Case::invalidComponents);
        EXPECT_STREQ(error.what(), c.sentence);
    }
    EXPECT_EQ(LocalDate::make(2024, 2, 29), LocalDate(2024, 2, 29));
}

TEST(LocalDateTest, DaysInMonthFollowsGregorianLeapYears) {
    struct Case {
        std::int64_t year, month;
        int days;
    };
    // A year is a leap year when it is divisible by 4, but a full century only when it is
    // divisible by 400. So 2000 and 2400 have 29 days in February, 1900 and 2100 have 28, and year
    // 0 counts as a leap year.
    const Case cases[] = {
        {2024, 1, 31}, {2024, 2, 29},  {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29},
        {2100, 2, 28}, {2400, 2, 29},  {0, 2, 29},    {2024, 4, 30}, {2024, 6, 30},
        {2024, 9, 30}, {2024, 11, 30}, {2024, 7, 31}, {2024, 8, 31}, {2024, 12, 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalDate::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
    // A month outside 1 to 12 has no length, so it throws instead of giving 0, which a caller
    // could take for a real length.
    for (const std::int64_t month : {0, 13, -1}) {
        const DateError error = caughtDateError([&] { (void)LocalDate::daysInMonth(2024, month); });
        EXPECT_EQ(error.errorCase(), DateError::Case::invalidComponents);
        EXPECT_EQ(std::string(error.what()), "Invalid month " + std::to_string(month) + ": a month is from 1 to 12.");
    }
}

TEST(LocalDateTest, CountsDaysAcrossYearsAndCenturies) {
    struct Case {
        const char* from;
        const char* to;
        std::int64_t days;
    };
    // The century rows show the leap rule in the sums. 1900 to 2000 is 100 * 365 + 24, as 1900 has
    // no leap day, while 2000 to 2100 is 100 * 365 + 25. A full cycle of 400 years is 400 * 365 +
    // 97 = 146097. A target before the start gives a negative count.
    const Case cases[] = {
        {"2024-06-03", "2024-06-03", 0},      {"2023-12-31", "2024-01-01", 1},
        {"2024-02-28", "2024-03-01", 2},      {"2023-02-28", "2023-03-01", 1},
        {"2000-01-01", "2001-01-01", 366},    {"2001-01-01", "2002-01-01", 365},
        {"1900-01-01", "2000-01-01", 36524},  {"2000-01-01", "2100-01-01", 36525},
        {"1600-01-01", "2000-01-01", 146097}, {"1970-01-01", "2001-01-01", 11323},
        {"0000-01-01", "1970-01-01", 719528}, {"2024-03-01", "2024-02-28", -2},
        {"2100-03-01", "1900-02-28", -73050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // One row ties three methods together: daysSince() is daysUntil() seen from the other
        // date, and addingDays() of that count must land exactly on the target.
        EXPECT_EQ(date(c.from).daysUntil(date(c.to)), c.days);
        EXPECT_EQ(date(c.to).daysSince(date(c.from)), c.days);
        EXPECT_EQ(date(c.from).addingDays(c.days), date(c.to));
    }
}

TEST(LocalDateTest, AddsDaysAcrossMonthAndYearEnds) {
    EXPECT_EQ(date("2024-02-28").addingDays(1), date("2024-02-29"));
    EXPECT_EQ(date("2024-03-01").addingDays(-1), date("2024-02-29"));
    EXPECT_EQ(date("2023-03-01").addingDays(-1), date("2023-02-28"));
    EXPECT_EQ(date("2023-12-31").addingDays(1), date("2024-01-01"));
    EXPECT_EQ(date("2024-01-01").addingDays(-1), date("2023-12-31"));
    EXPECT_EQ(date("2024-05-17").addingDays(0), date("2024-05-17"));
}

// Walks every day from year 0 to 2400 with a plain next-day rule and checks the day numbers
// count up by one and read back as the same date.
TEST(LocalDateTest, DayNumbersAgreeWithAPlainDayByDayWalk) {
    LocalDate walked(0, 1, 1);
    std::int64_t number = walked.daysSinceUnixEpoch();
    // Year 0 begins 719528 days before 1970-01-01, the same count as in the table of day
    // differences above.
    EXPECT_EQ(number, -719528);
    while (walked.year() < 2401) {
        // Assertions stop the walk at the first wrong day. With expectations, one slip could
        // report a failure for each of the more than 876,000 days.
        ASSERT_EQ(LocalDate::fromDaysSinceUnixEpoch(number), walked) << number;
        ASSERT_EQ(walked.daysSinceUnixEpoch(), number) << walked;
        const int length = LocalDate::daysInMonth(walked.year(), walked.month());
        // The walk uses only the length of the month, not the day number, so it is an independent
        // check on both conversions. It carries into the next month and then into the next year.
        if (walked.day() < length) {
            walked = LocalDate(walked.year(), walked.month(), walked.day() + 1);
        } else if (walked.month() < 12) {
            walked = LocalDate(walked.year(), walked.month() + 1, 1);
        } else {
            walked = LocalDate(walked.year() + 1, 1, 1);
        }
        ++number;
    }
}

TEST(LocalDateTest, AddsMonthsClampingTheDayToTheNewMonth) {
    struct Case {
        const char* from;
        std::int64_t months;
        const char* to;
    };
    // The month moves first, and the day is then cut to the length of the new month. 2024-12-31
    // plus 2 months reaches February 2025 and becomes the 28th. Going back needs a correct borrow
    // from the year: January 2024 minus 25 months is two years and one month back, so December
    // 2021.
    const Case cases[] = {
        {"2024-01-31", 1, "2024-02-29"},  {"2023-01-31", 1, "2023-02-28"},   {"2024-03-31", -1, "2024-02-29"},
        {"2024-05-15", 12, "2025-05-15"}, {"2024-01-15", -1, "2023-12-15"},  {"2024-01-31", 2, "2024-03-31"},
        {"2024-12-31", 2, "2025-02-28"},  {"2023-12-31", 2, "2024-02-29"},   {"2024-02-29", 12, "2025-02-28"},
        {"2024-02-29", 48, "2028-02-29"}, {"2024-02-29", -12, "2023-02-28"}, {"2000-03-31", -1, "2000-02-29"},
        {"1900-03-31", -1, "1900-02-28"}, {"2024-05-31", -13, "2023-04-30"}, {"2024-01-01", -25, "2021-12-01"},
        {"2024-08-31", 1, "2024-09-30"},  {"2024-10-31", 3, "2025-01-31"},   {"2024-07-17", 0, "2024-07-17"},
        {"2024-01-31", 0, "2024-01-31"},  {"0001-03-31", -13, "0000-02-29"}, {"2024-06-30", 1200, "2124-06-30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " plus " + std::to_string(c.months) + " months");
        EXPECT_EQ(date(c.from).addingMonths(c.months), date(c.to));
    }
}

TEST(LocalDateTest, MonthStepsDoNotRememberTheClampedDay) {
    // The first step cuts the 31st to the 29th, and the second keeps the 29th. Repeated dates such
    // as a monthly due day therefore have to be counted from the original date, not from the
    // previous result.
    EXPECT_EQ(date("2024-01-31").addingMonths(1).addingMonths(1), date("2024-03-29"));
    EXPECT_EQ(date("2024-01-31").addingMonths(2), date("2024-03-31"));
}

TEST(LocalDateTest, RefusesArithmeticThatLeavesTheYearRange) {
    const LocalDate first(0, 1, 1);
    const LocalDate last(LocalDate::maxYear, 12, 31);
    // With the extreme counts the plain sum of day number and count does not fit in 64 bits, and
    // signed overflow is undefined in C++. The range has to be checked before adding, not on the
    // result.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    const std::int64_t tiny = std::numeric_limits<std::int64_t>::min();
    const std::vector<std::function<void()>> steps = {
        [&] { (void)first.addingDays(-1); },
        [&] { (void)last.addingDays(1); },
        [&] { (void)first.addingMonths(-1); },
        [&] { (void)last.addingMonths(1); },
        [&] { (void)last.addingDays(huge); },
        [&] { (void)first.addingDays(tiny); },
        [&] { (void)last.addingMonths(huge); },
        [&] { (void)first.addingMonths(tiny); },
        [&] { (void)LocalDate::fromDaysSinceUnixEpoch(tiny); },
    };
    for (const auto& step : steps) {
        // One error case covers both a step just past the edge and a count that could not even be
        // added.
        EXPECT_EQ(caughtDateError(step).errorCase(), DateError::Case::outOfRange);
    }
    EXPECT_STREQ(caughtDateError([&] { (void)first.addingDays(-1); }).what(),
                 "The date 0000-01-01 moved by -1 days leaves the years 0 to 2147483647.");
    // The last two checks keep the limits from being too tight: steps that stay inside the first
    // and the last year still work.
    EXPECT_EQ(last.addingDays(-1), LocalDate(LocalDate::maxYear, 12, 30));
    EXPECT_EQ(first.addingMonths(11), LocalDate(0, 12, 1));
}

TEST(LocalDateTest, GivesWeekdaysFromSundayOne) {
    struct Case {
        const char* text;
        int weekday;
    };
    // Days before 1970 have negative day numbers, for which the C++ remainder is zero or negative.
    // 1969-12-31 must still give 4, one before the 5 of 1970-01-01, and 0000-01-01 must give 7.
    const Case cases[] = {
        {"1970-01-01", 5}, {"2000-01-01", 7}, {"2001-01-01", 2}, {"1900-01-01", 2}, {"1999-12-31", 6},
        {"2024-06-01", 7}, {"2024-06-02", 1}, {"2024-06-03", 2}, {"2024-02-29", 5}, {"1582-10-15", 6},
        {"2038-01-19", 3}, {"0000-01-01", 7}, {"1969-12-31", 4}, {"2100-03-01", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(date(c.text).weekday(), c.weekday) << c.text;
    }
    // The weekend is 7 and 1, the two ends of the numbering, so it cannot be tested as one run of
    // neighbouring values.
    EXPECT_TRUE(date("2024-06-01").isWeekend());
    EXPECT_TRUE(date("2024-06-02").isWeekend());
    EXPECT_FALSE(date("2024-06-03").isWeekend());
    EXPECT_FALSE(date("2024-06-07").isWeekend());
}

TEST(LocalDateTest, GivesFirstAndLastDayOfTheMonth) {
    EXPECT_EQ(date("2024-02-14").startOfMonth(), date("2024-02-01"));
    EXPECT_EQ(date("2024-02-14").endOfMonth(), date("2024-02-29"));
    EXPECT_EQ(date("2023-02-01").endOfMonth(), date("2023-02-28"));
    EXPECT_EQ(date("1900-02-10").endOfMonth(), date("1900-02-28"));
    EXPECT_EQ(date("2024-12-31").startOfMonth(), date("2024-12-01"));
    EXPECT_EQ(date("2024-04-01").endOfMonth(), date("2024-04-30"));
}

TEST(LocalDateTest, OrdersByYearThenMonthThenDay) {
    EXPECT_LT(date("2023-12-31"), date("2024-01-01"));
    EXPECT_LT(date("2024-01-31"), date("2024-02-01"));
    EXPECT_LT(date("2024-02-01"), date("2024-02-02"));
    // Compared as texts, "10000-01-01" would sort before "9999-12-31". The order has to come from
    // the numbers.
    EXPECT_LT(date("9999-12-31"), date("10000-01-01"));
    EXPECT_GT(date("2024-01-01"), date("2023-12-31"));
    EXPECT_LE(date("2024-01-01"), date("2024-1-1"));
    EXPECT_EQ(date("2024-01-01"), date("2024-1-1"));
    EXPECT_NE(date("2024-01-02"), date("2024-02-01"));

    std::vector<LocalDate> dates = {date("2024-02-01"), date("2023-12-31"), date("2024-01-31"), date("0042-06-01"),
                                    date("2024-01-01")};
    std::sort(dates.begin(), dates.end());
    std::vector<std::string> texts;
    for (const LocalDate d : dates) texts.push_back(d.toString());
    EXPECT_EQ(texts, (std::vector<std::string>{"0042-06-01", "2023-12-31", "2024-01-01", "2024-01-31", "2024-02-01"}));
}

TEST(LocalDateTest, EqualDatesHashEqualAndDistinctDatesStayDistinct) {
    std::unordered_set<LocalDate> seen;
    // The end day is not included, so the loop inserts 365 days of 2023 and 366 of 2024, which
    // makes 731.
    for (LocalDate d = date("2023-01-01"); d < date("2025-01-01"); d = d.addingDays(1)) seen.insert(d);
    EXPECT_EQ(seen.size(), 731u);
    EXPECT_EQ(seen.count(date("2024-2-29")), 1u);
    // Equal dates need equal hashes however they were made, or a lookup in a set would miss a date
    // that is there.
    EXPECT_EQ(std::hash<LocalDate>{}(date("2024-02-29")), std::hash<LocalDate>{}(LocalDate(2024, 2, 29)));
}

TEST(LocalDateTest, TurnsDatesIntoUtcInstantsAndBack) {
    EXPECT_EQ(date("2001-01-01").utcDate(), 0.0);
    // Instants are seconds counted from 2001-01-01 at midnight UTC. 1970-01-01 lies 11323 days
    // earlier, and 11323 * 86400 = 978307200.
    EXPECT_EQ(date("1970-01-01").utcDate(), -978307200.0);
    EXPECT_EQ(date("2001-01-02").utcDate(), 86400.0);
    for (const char* text : {"0000-01-01", "1900-02-28", "2000-12-31", "2024-02-29", "9999-12-31"}) {
        EXPECT_EQ(LocalDate::fromInstant(date(text).utcDate(), LocalDate::utc), date(text)) << text;
    }
    // Half a second before the reference still belongs to the day before, so the division into
    // days has to round down. Cutting towards zero would give 2001-01-01. At -86400.0 exactly,
    // 2000-12-31 begins, and half a second less falls on the 30th.
    EXPECT_EQ(LocalDate::fromInstant(-0.5, DateCalendar::utc), date("2000-12-31"));
    EXPECT_EQ(LocalDate::fromInstant(86399.9, DateCalendar::utc), date("2001-01-01"));
    EXPECT_EQ(LocalDate::fromInstant(-86400.0, DateCalendar::utc), date("2000-12-31"));
    EXPECT_EQ(LocalDate::fromInstant(-86400.5, DateCalendar::utc), date("2000-12-30"));
}

TEST(LocalDateTest, RefusesInstantsWithoutADate) {
    // Turning a double into an integer that cannot hold it is undefined in C++, so NaN, the
    // infinities and 1e300 have to be refused before the conversion. -1e18 would fit in 64 bits
    // but lies billions of years before year 0.
    for (const double instant : {std::nan(""), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), 1e300, -1e18}) {
        for (const DateCalendar calendar : {DateCalendar::utc, DateCalendar::current}) {
            EXPECT_EQ(caughtDateError([&] { (void)LocalDate::fromInstant(instant, calendar); }).errorCase(),
                      DateError::Case::invalidInstant)
                << instant;
        }
    }
    // About 100 years before year 0: a finite instant whose date no value can hold.
    EXPECT_THROW((void)LocalDate::fromInstant(-66'000'000'000.0, DateCalendar::utc), DateError);
}

// Points the process's local time zone at a POSIX rule for the test and restores it after.
class LocalDateTimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied into a string, since a later setenv() may invalidate the pointer
        // that getenv() returned. A null pointer means TZ is not set, and `saved_` then stays
        // empty.
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
    }
    // Runs after a failed assertion too, so a zone chosen by one test does not reach the next.
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            // Removing TZ is not the same as setting it to an empty text: without TZ the system's
            // default zone applies.
            unsetenv("TZ");
        }
        // The C library keeps its own reading of TZ, and localtime_r() need not look at the
        // variable again, so tzset() has to follow each change.
        tzset();
    }
    // In a POSIX rule the sign is the hours to add to local time to reach UTC, so a minus lies
    // east of it. The change holds for the whole process, so nothing else may read local time
    // meanwhile.
    static void useZone(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(LocalDateTimeZoneTest, ReadsTheDateOfAnInstantInTheLocalTimeZone) {
    useZone("EAST-14"); // 14 hours east of UTC
    // Instant 0 is midnight UTC, which is 14:00 on the same day at this zone. Eleven hours later
    // it is 01:00 on 2001-01-02 there, while UTC still has 2001-01-01.
    EXPECT_EQ(LocalDate::fromInstant(0.0, DateCalendar::current), date("2001-01-01"));
    EXPECT_EQ(LocalDate::fromInstant(11 * 3600.0, DateCalendar::current), date("2001-01-02"));
    EXPECT_EQ(LocalDate::fromInstant(11 * 3600.0, DateCalendar::utc), date("2001-01-01"));
    useZone("WEST+12"); // 12 hours west of UTC
    // Twelve hours west, instant 0 is noon on 2000-12-31, so the same instant has two dates
    // depending on the calendar.
    EXPECT_EQ(LocalDate::fromInstant(0.0, DateCalendar::current), date("2000-12-31"));
    EXPECT_EQ(LocalDate::fromInstant(0.0, DateCalendar::utc), date("2001-01-01"));
}

TEST_F(LocalDateTimeZoneTest, TodayIsTheLocalDateOfNow) {
    useZone("EAST-14");
    const LocalDate east = LocalDate::today();
    useZone("WEST+12");
    const LocalDate west = LocalDate::today();
    // 26 hours apart: the east is one or two days ahead (two only for a test at the turn of a day).
    const std::int64_t ahead = west.daysUntil(east);
    // Local clocks 26 hours apart differ by more than a full day, so even at the closest the east
    // is one date ahead.
    EXPECT_GE(ahead, 1);
    EXPECT_LE(ahead, 2);
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ASSERT_NE(localtime_r(&now, &parts), nullptr);
    // The western zone is still set here, so localtime_r() gives that zone's date. tm_year counts
    // from 1900 and tm_mon from 0, hence the two corrections. One day of difference is allowed, as
    // midnight may pass between today() and this reading.
    EXPECT_LE(west.daysUntil(LocalDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday)), 1);
}

} // namespace
} // namespace kelvo
