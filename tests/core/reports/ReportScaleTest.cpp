/*
 * Checks the small rules behind how figures and dates are shown: which scales are offered, how a
 * change in percent is worked out, whether a rise is good news, and how a period is worded. These
 * are plain functions of their arguments, so the tests are mostly tables of inputs placed at the
 * limits where the answer turns.
 */
#include <gtest/gtest.h>

#include "core/reports/ReportMath.h"
#include "core/reports/ReportPeriodWording.h"
#include "core/reports/ReportScale.h"
#include "support/ReportBooksSupport.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using Scales = std::vector<ReportScale>;

TEST(ReportScaleTest, OfferedScalesFollowTheLargestFigure) {
    const auto f = ReportScale::full;
    const auto k = ReportScale::thousands;
    const auto m = ReportScale::millions;
    // Thousands are offered from 10,000 and millions from 10,000,000, both limits included and the
    // sign ignored.
    EXPECT_EQ(offeredScales(dec("9999.99")), Scales{f});
    EXPECT_EQ(offeredScales(dec("10000")), (Scales{f, k}));
    EXPECT_EQ(offeredScales(dec("-10000")), (Scales{f, k}));
    EXPECT_EQ(offeredScales(dec("9999999")), (Scales{f, k}));
    EXPECT_EQ(offeredScales(dec("10000000")), (Scales{f, k, m}));
    // A chosen scale that isn't offered falls back to full figures, not to the next smaller scale:
    // at 50,000 thousands are offered, yet millions become full.
    EXPECT_EQ(shownScale(m, dec("50000")), f);
    EXPECT_EQ(shownScale(k, dec("50000")), k);
    EXPECT_EQ(offeredScales(Report().largestFigure()), Scales{f});
}

TEST(ReportScaleTest, PercentChange) {
    // The difference is divided by the size of the base without its sign, so -50 from -100 is a
    // rise of 0.5. A base of zero gives no percentage, nor does a move from below zero to above
    // it.
    const struct {
        const char* now;
        const char* base;
        std::optional<const char*> expected;
    } cases[] = {{"150", "100", "0.5"}, {"50", "100", "-0.5"},      {"-50", "-100", "0.5"},      {"0", "100", "-1"},
                 {"0", "-100", "1"},    {"100", "0", std::nullopt}, {"50", "-100", std::nullopt}};
    for (const auto& c : cases) {
        const auto change = ReportMath::percentChange(dec(c.now), dec(c.base));
        // Compares presence first, so that a missing result isn't dereferenced.
        ASSERT_EQ(change.has_value(), c.expected.has_value()) << c.now << " from " << c.base;
        if (change) {
            EXPECT_EQ(*change, dec(*c.expected)) << c.now << " from " << c.base;
        }
    }
}

TEST(ReportScaleTest, GoodWhenUpOnlyInProfitAndLoss) {
    const auto row = [](const char* id) { return ReportRow{.id = id}; };
    // The part of the id between dots is matched whole: "operating.6100" is a cost,
    // "operatingProfit" is not. A leading dot doesn't change the answer.
    EXPECT_EQ(ReportMath::goodWhenUp(row("cost.total"), ReportKind::profitAndLoss), false);
    EXPECT_EQ(ReportMath::goodWhenUp(row("operating.6100"), ReportKind::profitAndLoss), false);
    EXPECT_EQ(ReportMath::goodWhenUp(row(".operating"), ReportKind::profitAndLoss), false);
    EXPECT_EQ(ReportMath::goodWhenUp(row("operatingProfit"), ReportKind::profitAndLoss), true);
    EXPECT_EQ(ReportMath::goodWhenUp(row("income.total"), ReportKind::profitAndLoss), true);
    EXPECT_EQ(ReportMath::goodWhenUp(row("net"), ReportKind::profitAndLoss), true);
    // No answer is different from false: on the balance sheet a rise is neither good nor bad.
    EXPECT_EQ(ReportMath::goodWhenUp(row("net"), ReportKind::balanceSheet), std::nullopt);
}

TEST(ReportScaleTest, PeriodWording) {
    using C = ReportPeriodWording::Case;
    // A whole fiscal year is tried before a quarter and a quarter before a run of months. May to
    // July is three whole months but no quarter with a January start, and the calendar year is
    // only twelve months with an April start. Partial months and reversed dates are a plain
    // period. The count is 0 except for a run of months.
    const struct {
        const char* from;
        const char* to;
        int month;
        C expected;
        int months;
    } cases[] = {
        {"2024-01-01", "2024-12-31", 1, C::yearEnded, 0},    {"2024-04-01", "2024-06-30", 1, C::quarterEnded, 0},
        {"2024-05-01", "2024-07-31", 1, C::monthsEnded, 3},  {"2024-03-01", "2024-03-31", 1, C::monthEnded, 0},
        {"2024-02-01", "2024-03-31", 1, C::monthsEnded, 2},  {"2024-03-01", "2024-03-15", 1, C::period, 0},
        {"2024-03-02", "2024-03-31", 1, C::period, 0},       {"2024-04-01", "2025-03-31", 4, C::yearEnded, 0},
        {"2024-01-01", "2024-12-31", 4, C::monthsEnded, 12}, {"2024-07-01", "2024-09-30", 4, C::quarterEnded, 0},
        {"2024-05-01", "2024-03-31", 1, C::period, 0},
    };
    for (const auto& c : cases) {
        const ReportPeriodWording wording = ReportPeriodWording::of(day(c.from), day(c.to), c.month);
        EXPECT_EQ(wording.kind, c.expected) << c.from << " " << c.to << " " << c.month;
        EXPECT_EQ(wording.months, c.months) << c.from << " " << c.to;
        EXPECT_EQ(wording.to, day(c.to));
    }
    EXPECT_EQ(ReportPeriodWording::of(std::nullopt, day("2024-06-30"), 1).kind, C::asOf);
}

} // namespace
} // namespace kelvo
