#include "core/recurring/RecurringSchedule.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::days;
using test::dec;

RecurringItem itemOf(Frequency frequency, const char* start, std::int64_t every = 1) {
    RecurringItem item;
    item.id = test::id(1);
    item.name = "Rent";
    item.frequency = frequency;
    item.start = day(start);
    item.amount = Money(dec("100"), CurrencyCode::usd());
    item.rate = dec("1");
    item.debitAccountID = test::id(2);
    item.creditAccountID = test::id(3);
    if (every != 1) item.interval = every;
    return item;
}

struct NominalCase {
    const char* name;
    Frequency frequency;
    const char* start;
    std::int64_t every;
    const char* through;
    std::vector<LocalDate> expected;
};

TEST(RecurringScheduleTest, NominalDatesFollowEachFrequency) {
    const std::vector<NominalCase> cases = {
        {"day 31 clamps afresh each month", frequency::Monthly{31}, "2024-01-31", 1, "2024-05-01",
         days({"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30", "2024-05-31"})},
        {"day 15 after the start's 15th", frequency::Monthly{15}, "2024-03-20", 1, "2024-06-01",
         days({"2024-04-15", "2024-05-15", "2024-06-15"})},
        {"every second month skips the start month", frequency::Monthly{15}, "2024-03-20", 2, "2024-08-01",
         days({"2024-04-15", "2024-06-15", "2024-08-15"})},
        {"cursor month holding the bound counts", frequency::Monthly{20}, "2024-01-01", 1, "2024-03-10",
         days({"2024-01-20", "2024-02-20", "2024-03-20"})},
        {"quarterly from cycle month 1", frequency::Quarterly{1, 15}, "2024-05-10", 1, "2025-01-15",
         days({"2024-07-15", "2024-10-15", "2025-01-15"})},
        {"quarterly from cycle month 4", frequency::Quarterly{4, 15}, "2024-05-10", 1, "2025-01-15",
         days({"2024-07-15", "2024-10-15", "2025-01-15"})},
        {"quarterly from cycle month 10", frequency::Quarterly{10, 15}, "2024-05-10", 1, "2025-01-15",
         days({"2024-07-15", "2024-10-15", "2025-01-15"})},
        {"quarterly drops a first date before start", frequency::Quarterly{2, 10}, "2024-02-20", 1, "2024-05-10",
         days({"2024-05-10"})},
        {"quarterly every second cycle", frequency::Quarterly{2, 10}, "2024-02-20", 2, "2025-02-10",
         days({"2024-08-10", "2025-02-10"})},
        {"29 February yearly", frequency::Yearly{2, 29}, "2023-06-01", 1, "2028-03-01",
         days({"2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"})},
        {"weekly on Monday every two weeks", frequency::Weekly{2}, "2024-01-03", 2, "2024-01-22",
         days({"2024-01-08", "2024-01-22"})},
        {"daily every third day", frequency::Daily{}, "2024-06-01", 3, "2024-06-07",
         days({"2024-06-01", "2024-06-04", "2024-06-07"})},
    };
    for (const NominalCase& c : cases) {
        EXPECT_EQ(nominalDates(itemOf(c.frequency, c.start, c.every), day(c.through)), c.expected) << c.name;
    }
}

TEST(RecurringScheduleTest, TimesCountsFromStartWhateverTheBound) {
    RecurringItem item = itemOf(frequency::Daily{}, "2024-06-01");
    item.times = 3;
    EXPECT_EQ(nominalDates(item, day("2030-01-01")), days({"2024-06-01", "2024-06-02", "2024-06-03"}));
    EXPECT_EQ(madeCount(item, day("2024-06-02")), 2);
    EXPECT_EQ(remaining(item, day("2024-06-02")), 1);
    EXPECT_EQ(lastDate(item), day("2024-06-03"));
    EXPECT_FALSE(hasEnded(item, day("2024-06-03")));
    EXPECT_TRUE(hasEnded(item, day("2024-06-04")));

    item.times = 0;
    EXPECT_TRUE(nominalDates(item, day("2030-01-01")).empty());
    EXPECT_EQ(lastDate(item), std::nullopt);
    EXPECT_EQ(remaining(item, day("2030-01-01")), 0);
    EXPECT_FALSE(hasEnded(item, day("2030-01-01")));
    item.end = day("2029-12-31");
    EXPECT_TRUE(hasEnded(item, day("2030-01-01")));
}

// A run later in the month has not come yet: counting it made loses a run after a restart or in
// a copy. A run a shift moves back has come on the day it moves to.
TEST(RecurringScheduleTest, MadeCountCountsTheRunsWhoseDayHasCome) {
    const struct {
        const char* name;
        Frequency frequency;
        ShiftRule shift;
        const char* day;
        std::int64_t made;
    } cases[] = {
        {"before the run of the month", frequency::Monthly{20}, ShiftRule::none, "2024-03-10", 2},
        {"on the run of the month", frequency::Monthly{20}, ShiftRule::none, "2024-03-20", 3},
        {"the day before the start", frequency::Monthly{1}, ShiftRule::none, "2023-12-31", 0},
        {"Saturday 1 June moved back to Friday", frequency::Monthly{1}, ShiftRule::previousBusinessDay, "2024-05-31",
         6},
        {"Saturday 1 June moved on to Monday", frequency::Monthly{1}, ShiftRule::nextBusinessDay, "2024-05-31", 5},
        {"Saturday 20 April moved back", frequency::Monthly{20}, ShiftRule::previousBusinessDay, "2024-04-19", 4},
        {"a quarter's run later in its month", frequency::Quarterly{1, 15}, ShiftRule::none, "2024-04-10", 1},
        {"weekly", frequency::Weekly{2}, ShiftRule::none, "2024-01-15", 3},
    };
    for (const auto& c : cases) {
        RecurringItem item = itemOf(c.frequency, "2024-01-01");
        item.shift = c.shift;
        EXPECT_EQ(madeCount(item, day(c.day)), c.made) << c.name;
    }
    // Right after a restart on the 15th, nothing of the new schedule is made.
    RecurringItem restarted = itemOf(frequency::Monthly{1}, "2024-01-01");
    restarted.times = 5;
    restarted.generatedThrough = day("2024-02-01");
    restart(restarted, day("2024-03-15"));
    EXPECT_EQ(restarted.times, 3);
    EXPECT_EQ(madeCount(restarted, *restarted.generatedThrough), 0);
    EXPECT_EQ(remaining(restarted, *restarted.generatedThrough), 3);
}

TEST(RecurringScheduleTest, ShiftsStepOffWeekendsAndHolidays) {
    RecurringItem item = itemOf(frequency::Daily{}, "2024-01-01");
    item.shift = ShiftRule::previousBusinessDay;
    EXPECT_EQ(shifted(item, day("2024-03-31")), day("2024-03-29"));
    EXPECT_EQ(shifted(item, day("2024-03-31"), {day("2024-03-29")}), day("2024-03-28"));
    item.shift = ShiftRule::nextBusinessDay;
    EXPECT_EQ(shifted(item, day("2024-06-01")), day("2024-06-03"));
    item.shift = ShiftRule::none;
    EXPECT_EQ(shifted(item, day("2024-06-01")), day("2024-06-01"));
}

TEST(RecurringScheduleTest, OccurrencesKeepRunsShiftedOntoOneDayAndPullBackIntoRange) {
    RecurringItem daily = itemOf(frequency::Daily{}, "2024-06-01");
    daily.shift = ShiftRule::nextBusinessDay;
    EXPECT_EQ(occurrences(daily, day("2024-06-01"), day("2024-06-03")),
              days({"2024-06-03", "2024-06-03", "2024-06-03"}));

    RecurringItem monthly = itemOf(frequency::Monthly{31}, "2024-01-31");
    monthly.shift = ShiftRule::previousBusinessDay;
    EXPECT_EQ(occurrences(monthly, day("2024-03-01"), day("2024-03-29")), days({"2024-03-29"}));
}

// Ranges far from the start jump over the steps before them; what they find must be what the
// whole schedule, shifted and cut to the range, gives.
TEST(RecurringScheduleTest, OccurrencesFarFromStartMatchTheWholeScheduleCut) {
    const std::vector<Frequency> all = {frequency::Weekly{7}, frequency::Monthly{31}, frequency::Quarterly{2, 30},
                                        frequency::Yearly{3, 1}, frequency::Daily{}};
    const Holidays holidays = {day("2031-03-03"), day("2031-02-28"), day("2031-03-31")};
    for (const Frequency& frequency : all) {
        for (const ShiftRule shift : {ShiftRule::none, ShiftRule::previousBusinessDay, ShiftRule::nextBusinessDay}) {
            for (const std::int64_t every : {1, 2}) {
                RecurringItem item = itemOf(frequency, "2024-01-01", every);
                item.shift = shift;
                const LocalDate from = day("2031-03-01");
                const LocalDate through = day("2031-04-01");
                std::vector<LocalDate> expected;
                for (const LocalDate nominal : nominalDates(item, through)) {
                    const LocalDate date = shifted(item, nominal, holidays);
                    if (from <= date && date <= through) expected.push_back(date);
                }
                EXPECT_EQ(occurrences(item, from, through, holidays), expected)
                    << frequency.index() << " shift " << static_cast<int>(shift) << " every " << every;
            }
        }
    }
}

TEST(RecurringScheduleTest, EndCutsTheRangeAndPauseEmptiesIt) {
    RecurringItem item = itemOf(frequency::Monthly{31}, "2024-01-31");
    item.end = day("2024-05-31");
    EXPECT_EQ(occurrences(item, day("2024-01-01"), day("2024-12-31")).back(), day("2024-05-31"));
    item.shift = ShiftRule::nextBusinessDay; // 2024-03-31 is a Sunday; 2024-05-31 a Friday
    item.end = day("2024-03-31");
    EXPECT_EQ(occurrences(item, day("2024-01-01"), day("2024-12-31")), days({"2024-01-31", "2024-02-29"}));

    item.isPaused = true;
    EXPECT_TRUE(occurrences(item, day("2024-01-01"), day("2024-12-31")).empty());
    EXPECT_EQ(nextOccurrence(item, day("2024-01-31"), 12, false), std::nullopt);
    EXPECT_EQ(nextOccurrence(item, day("2024-01-31"), 12, true), day("2024-02-29"));
}

TEST(RecurringScheduleTest, RestartReanchorsAndKeepsTheRunsLeft) {
    RecurringItem item = itemOf(frequency::Weekly{2}, "2024-01-01");
    item.times = 12;
    item.generatedThrough = day("2024-01-15"); // three Mondays made
    restart(item, day("2024-02-01"));          // a Thursday
    EXPECT_EQ(item.times, 9);
    EXPECT_EQ(item.frequency, Frequency(frequency::Weekly{5}));
    EXPECT_EQ(item.start, day("2024-02-01"));
    EXPECT_EQ(item.generatedThrough, day("2024-01-31"));

    RecurringItem done = itemOf(frequency::Monthly{1}, "2024-01-01");
    done.times = 5;
    done.generatedThrough = day("2024-12-31");
    restart(done, day("2025-03-17"));
    EXPECT_EQ(done.times, 1);
    EXPECT_EQ(done.frequency, Frequency(frequency::Monthly{17}));

    RecurringItem fresh = itemOf(frequency::Quarterly{1, 1}, "2024-01-01");
    restart(fresh, day("2024-05-09"));
    EXPECT_EQ(fresh.frequency, Frequency(frequency::Quarterly{5, 9}));
    EXPECT_EQ(fresh.generatedThrough, day("2024-05-08"));
}

TEST(RecurringScheduleTest, EntryUsesRateOneInTheReportingCurrencyAndPostsOnlyRecordItems) {
    RecurringItem item = itemOf(frequency::Monthly{1}, "2024-01-01");
    item.rate = dec("1.35");
    const JournalEntry draft = recurringEntry(item, day("2024-02-01"), "JE-7", CurrencyCode::usd());
    ASSERT_EQ(draft.lines.size(), 2u);
    EXPECT_EQ(draft.lines[0].rate, dec("1"));
    EXPECT_EQ(draft.lines[1].rate, dec("1"));
    EXPECT_EQ(draft.lines[0].debit, dec("100"));
    EXPECT_EQ(draft.lines[1].credit, dec("100"));
    EXPECT_EQ(draft.lines[0].accountID, item.debitAccountID);
    EXPECT_EQ(draft.lines[1].accountID, item.creditAccountID);
    EXPECT_EQ(draft.status, EntryStatus::draft);
    EXPECT_EQ(draft.memo, "Rent");
    EXPECT_EQ(draft.number, "JE-7");
    EXPECT_EQ(draft.source, EntrySource::recurring(item.id));

    item.dueAction = DueAction::record;
    const JournalEntry foreign = recurringEntry(item, day("2024-02-01"), "JE-8", CurrencyCode::eur());
    EXPECT_EQ(foreign.status, EntryStatus::posted);
    EXPECT_EQ(foreign.lines[0].rate, dec("1.35"));
}

TEST(RecurringScheduleTest, NeedsYearOnlyWhenYearsDiffer) {
    const LocalDate today = day("2025-06-01");
    EXPECT_FALSE(needsYear(days({"2025-01-03", "2025-12-31"}), today));
    EXPECT_TRUE(needsYear(days({"2024-12-31", "2025-01-02"}), today));
    EXPECT_FALSE(needsYear({}, today));
}

// Stored values outside what the schedule can use give an item without runs, and extreme
// counts, steps and dates end quickly without overflow.
TEST(RecurringScheduleTest, OutOfRangeStoredValuesGiveNoRunsAndNeverRunAway) {
    const std::vector<std::pair<const char*, Frequency>> unusable = {
        {"month 13", frequency::Yearly{13, 1}},
        {"day 0", frequency::Monthly{0}},
        {"weekday 9", frequency::Weekly{9}},
        {"weekday 0", frequency::Weekly{0}},
        {"quarter month 0", frequency::Quarterly{0, 5}},
        {"day 32", frequency::Yearly{1, 32}},
        {"negative day", frequency::Monthly{-4}},
    };
    for (const auto& [name, frequency] : unusable) {
        RecurringItem item = itemOf(frequency, "2024-01-01");
        item.times = 3;
        EXPECT_TRUE(nominalDates(item, day("2030-01-01")).empty()) << name;
        EXPECT_EQ(lastDate(item), std::nullopt) << name;
        EXPECT_FALSE(hasEnded(item, day("2025-01-01"))) << name;
    }

    constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    const std::vector<Frequency> all = {frequency::Weekly{2}, frequency::Monthly{31}, frequency::Quarterly{1, 31},
                                        frequency::Yearly{2, 29}, frequency::Daily{}};
    for (const Frequency& frequency : all) {
        RecurringItem item = itemOf(frequency, "2024-01-01", huge);
        item.times = huge;
        EXPECT_EQ(nominalDates(item, farDate).size(), 1u);
        EXPECT_TRUE(lastDate(item).has_value());
        EXPECT_EQ(remaining(item, farDate), huge - 1);

        RecurringItem late = itemOf(frequency, "9999-12-01");
        late.times = huge;
        late.shift = ShiftRule::nextBusinessDay;
        const std::optional<LocalDate> last = lastDate(late);
        if (last) {
            EXPECT_LE(*last, farDate);
        }
        EXPECT_NO_THROW((void)hasEnded(late, farDate));
        EXPECT_NO_THROW((void)nextOccurrence(late, day("9999-12-30"), 144, false));
        EXPECT_NO_THROW((void)occurrences(late, day("9999-01-01"), farDate));
    }
}

} // namespace
} // namespace kelvo
