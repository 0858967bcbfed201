/*
 * Checks the date logic behind the period and as-of pickers, and the texts written for their
 * ranges. Today is passed in as an argument throughout, so the results don't depend on the day the
 * tests run. The model tests compare plain values for stepping, marking, drafting and month cells.
 * The text tests first set the format language, and where digits matter the number locale too,
 * because the wording follows those settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/views/kit/model/PeriodModels.h"
#include "app/views/kit/model/PeriodText.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedNumberLocale.h"

namespace kelvo {
namespace {

using namespace PeriodModel;

LocalDate d(const char* text) { return LocalDate::fromISO(text); }
DateRange r(const char* from, const char* to) { return {d(from), d(to)}; }

// Fills PeriodInputs by position, where the preset comes first and the shown range last, unlike
// the order here. Anchor and today are both dates, so swapping them would still compile.
PeriodInputs inputs(std::optional<DateRange> shown, const char* anchor, const char* today,
                    std::optional<std::string> preset = std::nullopt, bool offersRange = true) {
    return {std::move(preset), d(anchor), d(today), offersRange, shown};
}

TEST(PeriodModelTest, ArrowsStepByMonthsOrByTheShownRange) {
    const struct {
        const char* name;
        PeriodInputs in;
        PeriodChoice previous;
        PeriodChoice next;
        bool canMoveOn;
    } cases[] = {
        {"all time steps months from today's month",
         inputs(r("2020-01-01", "2026-03-10"), "2026-03-10", "2026-03-10", "All time"),
         PeriodChoice::ofMonth(d("2026-02-01")), PeriodChoice::ofMonth(d("2026-04-01")), false},
        {"an anchor after today steps from today's month", inputs(std::nullopt, "2026-07-04", "2026-03-10"),
         PeriodChoice::ofMonth(d("2026-02-01")), PeriodChoice::ofMonth(d("2026-04-01")), false},
        {"no range action steps months even with a range shown",
         inputs(r("2026-01-05", "2026-01-11"), "2026-01-01", "2026-03-10", std::nullopt, false),
         PeriodChoice::ofMonth(d("2025-12-01")), PeriodChoice::ofMonth(d("2026-02-01")), true},
        {"January steps to whole months", inputs(r("2026-01-01", "2026-01-31"), "2026-01-01", "2026-02-01"),
         PeriodChoice::ofMonth(d("2025-12-01")), PeriodChoice::ofMonth(d("2026-02-01")), true},
        {"January with today still in January", inputs(r("2026-01-01", "2026-01-31"), "2026-01-01", "2026-01-31"),
         PeriodChoice::ofMonth(d("2025-12-01")), PeriodChoice::ofMonth(d("2026-02-01")), false},
        {"seven days ending today", inputs(r("2026-03-04", "2026-03-10"), "2026-03-01", "2026-03-10"),
         PeriodChoice::custom(d("2026-02-25"), d("2026-03-03")), PeriodChoice::custom(d("2026-03-11"), d("2026-03-17")),
         false},
    };
    // A step forward is computed even when it may not be taken: from March 2026 it still gives
    // April, and canMoveOn alone says no. Moving on is allowed once the next period has begun:
    // after January it is true with today on 1 February and false on 31 January. A whole month
    // steps to a whole month, not by its length, as 31 days on from January would end on 3 March.
    // Other ranges keep their length: 4 to 10 March goes back to 25 February to 3 March.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(step(c.in, -1), c.previous);
        EXPECT_EQ(step(c.in, 1), c.next);
        EXPECT_EQ(canMoveOn(c.in), c.canMoveOn);
    }
}

TEST(PeriodModelTest, MonthGridMarksOnlyAWholeShownMonth) {
    // With no range shown, the anchor's month is the marked one, whatever its day.
    EXPECT_TRUE(monthMarked(inputs(std::nullopt, "2026-03-17", "2026-05-01"), d("2026-03-01")));
    EXPECT_TRUE(monthMarked(inputs(r("2026-02-01", "2026-02-28"), "2026-02-01", "2026-05-01"), d("2026-02-01")));
    EXPECT_FALSE(monthMarked(inputs(r("2026-02-01", "2026-02-27"), "2026-02-01", "2026-05-01"), d("2026-02-01")));
    // 28 days, as long as that February, but not from its first day to its last.
    EXPECT_FALSE(monthMarked(inputs(r("2026-02-03", "2026-03-02"), "2026-02-01", "2026-05-01"), d("2026-02-01")));
    EXPECT_TRUE(isWholeMonth(r("2024-02-01", "2024-02-29")));
    EXPECT_FALSE(isWholeMonth(r("2024-02-01", "2024-02-28")));
    // No range is no whole month, though monthMarked falls back to the anchor in that case.
    EXPECT_FALSE(isWholeMonth(std::nullopt));
}

TEST(PeriodModelTest, RangeDraftDefaultsAndValidity) {
    const PeriodInputs unbounded = inputs(std::nullopt, "2026-03-17", "2026-03-10");
    // Without a shown range the draft runs from the first of the anchor's month to that month's
    // end or today, whichever is earlier: 10 March here, 31 January in the next case.
    EXPECT_EQ(rangeDraft(unbounded, std::nullopt, std::nullopt), (RangeDraft{d("2026-03-01"), d("2026-03-10"), true}));
    const PeriodInputs earlier = inputs(std::nullopt, "2026-01-17", "2026-03-10");
    EXPECT_EQ(rangeDraft(earlier, std::nullopt, std::nullopt), (RangeDraft{d("2026-01-01"), d("2026-01-31"), true}));
    const PeriodInputs shown = inputs(r("2026-02-03", "2026-02-20"), "2026-02-01", "2026-03-10");
    EXPECT_EQ(rangeDraft(shown, std::nullopt, std::nullopt), (RangeDraft{d("2026-02-03"), d("2026-02-20"), true}));
    // A given start or end replaces only its own side of the shown range. Both on one day is still
    // valid.
    EXPECT_EQ(rangeDraft(shown, d("2026-02-20"), std::nullopt), (RangeDraft{d("2026-02-20"), d("2026-02-20"), true}));
    // An end before the start is kept as given and flagged invalid; the two are not swapped.
    EXPECT_EQ(rangeDraft(shown, std::nullopt, d("2026-02-02")), (RangeDraft{d("2026-02-03"), d("2026-02-02"), false}));
}

TEST(AsOfModelTest, MonthEndStepsStopAtToday) {
    const struct {
        const char* date;
        const char* today;
        const char* previous;
        const char* next;
    } cases[] = {
        {"2026-03-15", "2026-03-15", "2026-02-28", "2026-03-15"}, // today mid-month
        {"2024-03-15", "2024-04-10", "2024-02-29", "2024-03-31"},
        {"2026-03-31", "2026-04-10", "2026-02-28", "2026-04-10"}, // April's end is after today
        {"2026-06-30", "2026-04-10", "2026-03-31", "2026-04-10"}, // a date after today
        {"2025-12-31", "2026-04-10", "2025-11-30", "2026-01-31"},
    };
    // Stepping back from a month end goes to the one before, never to itself. A date after today
    // counts as today: from 30 June with today on 10 April, back gives 31 March rather than 31
    // May, and on gives today.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(previousMonthEnd(d(c.date), d(c.today)), d(c.previous));
        EXPECT_EQ(nextMonthEnd(d(c.date), d(c.today)), d(c.next));
    }
    // The pick is the first of a month and the result its last day, held at today: April would end
    // on the 30th, so the 10th is chosen.
    EXPECT_EQ(monthEndPick(d("2026-04-01"), d("2026-04-10")), d("2026-04-10"));
    EXPECT_EQ(monthEndPick(d("2026-02-01"), d("2026-04-10")), d("2026-02-28"));
}

TEST(AsOfModelTest, ChosenIsTheFirstPresetOfTheDateElseAMonthEndOrADay) {
    const std::vector<NamedDate> presets = {
        {"Today", d("2026-04-10")}, {"End of last month", d("2026-03-31")}, {"Last month end", d("2026-03-31")}};
    // Two presets share this date, so their order in the list decides which name is shown.
    EXPECT_EQ(chosen(presets, d("2026-03-31")), "End of last month");
    EXPECT_EQ(chosen(presets, d("2026-03-15")), std::nullopt);
    EXPECT_TRUE(countsAsMonthEnd(d("2026-03-31"), d("2026-04-10")));
    // Today counts although it is mid-month, as it is what picking the current month gives.
    EXPECT_TRUE(countsAsMonthEnd(d("2026-04-10"), d("2026-04-10")));
    EXPECT_FALSE(countsAsMonthEnd(d("2026-03-15"), d("2026-04-10")));
}

TEST(MonthCellsTest, LaterMonthsAreDisabledAndMarkedWinsTheLook) {
    const LocalDate today = d("2026-04-10");
    // Marks June, a month after today, so one cell is both marked and disabled.
    const auto cells = monthCells(2026, today, [](LocalDate first) { return first.month() == 6; });
    ASSERT_EQ(cells.size(), 12u);
    // Cells are indexed from 0, so April is 3. It is enabled because its first day is not after
    // today, even though its end is.
    EXPECT_EQ(cells[3], (MonthCell{d("2026-04-01"), false, true, ColorRole::textPrimary, std::nullopt}));
    EXPECT_EQ(cells[4], (MonthCell{d("2026-05-01"), false, false, ColorRole::textDisabled, std::nullopt}));
    // Marking changes the colours only: the cell stays disabled.
    EXPECT_EQ(cells[5], (MonthCell{d("2026-06-01"), true, false, ColorRole::onAccent, ColorRole::accent}));
    EXPECT_FALSE(canShowNextYear(2026, today));
    EXPECT_TRUE(canShowNextYear(2025, today));
    for (const MonthCell& cell : monthCells(2025, today, [](LocalDate) { return false; })) EXPECT_TRUE(cell.enabled);
}

// Every preset's dates are in the number style's digits: an Arabic interface with a Latin number
// style wrote the ranges within this year ("١–٣١ ديسمبر") in Arabic-Indic digits beside the
// others' Latin ones.
TEST(PeriodTextTest, APresetsDatesAreInTheNumberStylesDigits) {
    const test::ScopedFormatLanguage arabic("ar");
    const test::ScopedNumberLocale latin{Locale("en_US"), true};
    const LocalDate today = d("2026-04-10");
    for (const auto& [from, to] : {std::pair{"2026-04-10", "2026-04-10"}, std::pair{"2026-04-01", "2026-04-10"},
                                   std::pair{"2026-01-01", "2026-03-10"}, std::pair{"2026-04-01", "2027-03-10"},
                                   std::pair{"2025-04-11", "2026-04-10"}}) {
        const std::string text = PeriodText::presetDates(d(from), d(to), today);
        SCOPED_TRACE(std::string(from) + " " + to + ": " + text);
        // Every range above ends on the 10th, so a text in Latin digits must contain "10".
        EXPECT_NE(text.find("10"), std::string::npos);
        for (char32_t digit = U'\u0660'; digit <= U'\u0669'; ++digit) {
            // The text is UTF-8, where U+0660 to U+0669 are the byte 0xD9 followed by 0xA0 to
            // 0xA9; the digit 3, for one, ends in 0xA3.
            const char arabicIndic[] = {'\xD9', static_cast<char>(0xA0 + (digit - U'\u0660')), '\0'};
            EXPECT_EQ(text.find(arabicIndic), std::string::npos);
        }
    }
}

TEST(PeriodTextTest, RangesAndPresetDatesInEnglish) {
    const test::ScopedFormatLanguage formatsInEnglish("en");
    // Date intervals are ICU's, with thin spaces around the dash; the one-year preset text
    // joins its two dates with plain spaces.
    const struct {
        const char* from;
        const char* to;
        const char* text;
    } ranges[] = {
        {"2024-02-01", "2024-02-29", "February 2024"},
        {"2024-02-01", "2024-02-28", "Feb 1\u2009–\u200928, 2024"},
        {"2026-01-01", "2026-03-31", "Jan 1\u2009–\u2009Mar 31, 2026"},
        {"2026-03-05", "2026-03-05", "Mar 5, 2026"},
        {"2024-03-01", "2025-03-31", "Mar 1, 2024\u2009–\u2009Mar 31, 2025"},
    };
    // Just a single whole month shrinks to its name: February 2024 needs the 29th, and 1 January
    // to 31 March is still written with its days.
    for (const auto& c : ranges) EXPECT_EQ(PeriodText::range(d(c.from), d(c.to)), c.text) << c.from;

    const LocalDate today = d("2026-04-10");
    const struct {
        const char* from;
        const char* to;
        const char* text;
    } presets[] = {
        {"2026-04-10", "2026-04-10", "Apr 10"},
        {"2025-04-10", "2025-04-10", "Apr 10, 2025"},
        {"2026-04-01", "2027-03-31", "Apr 1 – Mar 31, 2027"},
        {"2026-01-01", "2026-04-10", "Jan 1\u2009–\u2009Apr 10"},
        {"2025-04-11", "2026-04-10", "Apr 11, 2025\u2009–\u2009Apr 10, 2026"},
    };
    // The year is left out while both dates are in today's year. A range that starts this year and
    // ends in the next names only the later year, and one that starts last year names both. The
    // comparison is exact, so a thin space in place of a plain one fails.
    for (const auto& c : presets) EXPECT_EQ(PeriodText::presetDates(d(c.from), d(c.to), today), c.text) << c.from;
}

} // namespace
} // namespace kelvo
