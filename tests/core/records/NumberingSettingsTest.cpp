/*
 * Pins how a numbering series turns a stored floor and the numbers already used into the next
 * document number, and how the settings are coded as JSON. The next number is the larger of the
 * floor and one above the highest used number that carries the series prefix. Once yearly
 * numbering applies, the year becomes part of that prefix, so the same list of used numbers gives
 * a different result. Callers pass the used numbers in, so the tests need no stored records.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/json/DecodingError.h"
#include "core/records/NumberingSettings.h"
#include "support/RecordCoding.h"

namespace kelvo {
namespace {

using Strings = std::vector<std::string>;

TEST(NumberingSettingsTest, DefaultsCodeAndRoundTrip) {
    const NumberingSettings defaults;
    // An unset yearlyFrom leaves no key, while yearly is written even when false.
    EXPECT_EQ(encodeJson(defaults),
              R"({"bills":{"digits":4,"next":1,"prefix":"BILL-"},"entries":{"digits":4,"next":1,"prefix":"JE-"},)"
              R"("invoices":{"digits":4,"next":1,"prefix":"INV-"},"yearly":false})");
    NumberingSettings changed;
    changed.invoices = {"F", 6, 120};
    changed.yearly = true;
    changed.yearlyFrom = 2027;
    test::expectRoundTrip(changed);
    // A series without its next fails the whole decode instead of falling back to the default of
    // 1. The second input shows the same for a missing yearly.
    EXPECT_THROW(
        (void)decodeJson<NumberingSettings>(
            R"({"bills":{"digits":4,"next":1,"prefix":"B"},"entries":{"digits":4,"next":1,"prefix":"J"},"invoices":{"digits":4,"prefix":"I"},"yearly":false})"),
        DecodingError);
    EXPECT_THROW(
        (void)decodeJson<NumberingSettings>(
            R"({"bills":{"digits":4,"next":1,"prefix":"B"},"entries":{"digits":4,"next":1,"prefix":"J"},"invoices":{"digits":4,"next":1,"prefix":"I"}})"),
        DecodingError);
}

TEST(NumberingSettingsTest, NextNumbersOfEachSeries) {
    const NumberingSettings s;
    const Strings none;
    EXPECT_EQ(s.next(s.invoices, 2026, none), "INV-0001");
    EXPECT_EQ(s.next(s.bills, 2026, none), "BILL-0001");
    EXPECT_EQ(s.next(s.entries, 2026, none), "JE-0001");

    // Series values are prefix, digits and next. With 7 and 3 used, the highest is 7, so a floor
    // of 1 gives 8 while a floor of 20 wins and gives 20. The width is a minimum: longer numbers
    // are kept whole.
    const struct {
        const char* name;
        NumberingSettings::Series series;
        Strings used;
        const char* expected;
    } cases[] = {
        {"after the highest used", {"INV-", 4, 1}, {"INV-0007", "INV-0003"}, "INV-0008"},
        {"next above the highest", {"INV-", 4, 20}, {"INV-0007", "INV-0003"}, "INV-0020"},
        {"no padding at width 0", {"INV-", 0, 8}, {}, "INV-8"},
        {"no padding at width 1", {"INV-", 1, 8}, {}, "INV-8"},
        {"longer than the width", {"INV-", 4, 12345}, {}, "INV-12345"},
        {"empty and odd rests are skipped",
         {"INV-", 4, 1},
         {"INV-", "INV-A7", "INV-7A", "INV- 7", "INV-+-3"},
         "INV-0001"},
        {"a sign is part of a number", {"INV-", 4, 1}, {"INV-+41"}, "INV-0042"},
        {"another prefix does not count", {"INV-", 4, 1}, {"BILL-0099", "INV-2026-0005"}, "INV-0001"},
        {"a rest beyond 64 bits is no number", {"INV-", 4, 1}, {"INV-99999999999999999999"}, "INV-0001"},
        {"negative rests never count", {"INV-", 4, -5}, {"INV--9"}, "INV-0001"},
        {"a floor below 1 counts as 1", {"INV-", 4, 0}, {}, "INV-0001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.next(c.series, 2026, c.used), c.expected) << c.name;
    }
}

TEST(NumberingSettingsTest, YearlyNumberingStartsTheYearAfterItIsSwitchedOn) {
    NumberingSettings s;
    s.invoices.next = 50;
    // The switch takes effect on the following 1 January, so numbers given out during the rest of
    // 2026 keep their continuous form.
    s.setYearly(true, LocalDate(2026, 5, 3));
    EXPECT_EQ(s.yearlyFrom, 2027);
    const Strings used{"INV-0041"};
    EXPECT_EQ(s.next(s.invoices, 2026, used), "INV-0050");
    // The floor of 50 does not carry over into a yearly series, and INV-0041 lacks the prefix
    // INV-2027-, so counting starts at 1.
    EXPECT_EQ(s.next(s.invoices, 2027, used), "INV-2027-0001");
    EXPECT_EQ(s.next(s.invoices, 2027, Strings{"INV-2027-0001", "INV-0041"}), "INV-2027-0002");
    EXPECT_EQ(s.prefix(s.invoices, 2028), "INV-2028-");
    // A starting year is reported only while the date lies before it; on its first day there is
    // nothing left to announce.
    EXPECT_EQ(s.yearlyStarts(LocalDate(2026, 12, 31)), 2027);
    EXPECT_EQ(s.yearlyStarts(LocalDate(2027, 1, 1)), std::nullopt);

    s.setYearly(true, LocalDate(2030, 1, 1));
    EXPECT_EQ(s.yearlyFrom, 2027) << "switching on again while on changes nothing";
    s.setYearly(false, LocalDate(2026, 6, 1));
    EXPECT_FALSE(s.yearly);
    EXPECT_EQ(s.yearlyFrom, std::nullopt);
    s.setYearly(true, LocalDate(2026, 7, 1));
    EXPECT_EQ(s.yearlyFrom, 2027);

    // With yearly set and no yearlyFrom, there is no starting year to wait for, so even 1990
    // counts as yearly.
    NumberingSettings always;
    always.yearly = true;
    EXPECT_TRUE(always.isYearly(1990));
    EXPECT_EQ(always.yearlyStarts(LocalDate(1990, 1, 1)), std::nullopt);
    // The static form takes the yearly choice as an argument. JE-0099 counts for the prefix JE-
    // but not for JE-2026-.
    EXPECT_EQ(NumberingSettings::next(always.entries, true, 2026, Strings{"JE-0099"}), "JE-2026-0001");
    EXPECT_EQ(NumberingSettings::next(always.entries, false, 2026, Strings{"JE-0099"}), "JE-0100");
}

TEST(NumberingSettingsTest, LastIsTheHighestUsedNumber) {
    const NumberingSettings s;
    EXPECT_EQ(s.last(s.entries, 2026, Strings{}), std::nullopt);
    EXPECT_EQ(s.last(s.entries, 2026, Strings{"JE-0012", "JE-3"}), "JE-0012");
    // The result is formatted anew from the number found, so the stored JE-2026-7 comes back
    // padded to four digits.
    EXPECT_EQ(NumberingSettings::last(s.entries, true, 2026, Strings{"JE-0012", "JE-2026-7"}), "JE-2026-0007");
    // After INV- the second text leaves 2026-0001, which is not a whole number, so it does not
    // count as 2026.
    EXPECT_EQ(NumberingSettings::highest("INV-", Strings{"INV-0042", "INV-2026-0001"}), 42);
    EXPECT_EQ(NumberingSettings::highest("INV-", Strings{"INV-0042", "inv-0099", "Inv-0100"}), 42) << "own case only";
}

TEST(NumberingSettingsTest, RefusesToRunPastTheLargestNumber) {
    const NumberingSettings s;
    // The highest used number is already the largest 64-bit value, so one more would overflow;
    // next() must throw instead of wrapping round.
    const Strings used{"INV-" + std::to_string(std::numeric_limits<std::int64_t>::max())};
    EXPECT_THROW((void)s.next(s.invoices, 2026, used), NumberingError);
    // The expected length is the four characters of the prefix plus at most 64 digits, so a huge
    // width cannot demand a huge string.
    NumberingSettings::Series wide{"INV-", std::numeric_limits<std::int64_t>::max(), 1};
    EXPECT_EQ(s.next(wide, 2026, Strings{}).size(), 4u + 64u) << "a damaged width is capped";
}

} // namespace
} // namespace kelvo
