/*
 * Checks the monthly figures behind planning: income and cash flow per month, runway, budget use
 * and forecast accuracy. Each test posts a few entries to a PlanningBooks, reads them through
 * AnalyticsBooks and compares the result with sums worked out by hand. The shared theme is which
 * months and entries count: the opening month, drafts and neighbouring months each have a case.
 * Runways and accuracy may be absent when there is no month to judge, and the tests tell that
 * apart from zero.
 */
#include <gtest/gtest.h>

#include "core/planning/GoalValues.h"

#include "core/planning/Budgets.h"
#include "core/planning/ForecastAccuracy.h"
#include "core/planning/MonthFigures.h"
#include "core/records/Budget.h"
#include "core/records/Holding.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

TEST(MonthFiguresTest, OpeningMonthCashIsLeftOutButEndsInTheBalance) {
    test::PlanningBooks b;
    b.books.profile.openingDate = day("2025-03-31");
    // Posted on the opening date, so this 1000 is a starting balance and not money earned in
    // March: cashIn stays zero while endingCash includes it.
    b.post("2025-03-31", {{"Bank", "1000"}, {"Equity", "-1000"}});
    b.sale("2025-04-03", "200");
    // Rent put on the card is an expense in April, but no cash leaves until the card is paid, so
    // expenses show 50 and cashOut stays zero.
    b.post("2025-04-04", {{"Rent", "50"}, {"Card", "-50"}});
    // Moves money between two cash accounts, which must count neither as cash in nor as cash out.
    b.post("2025-04-05", {{"Savings", "100"}, {"Bank", "-100"}});
    const AnalyticsBooks books(b.books);
    // The day only selects the month. Asked on the 10th, the figures still include the posting of
    // the 31st.
    const MonthFigures march = monthFigures(books, day("2025-03-10"));
    EXPECT_EQ(march.cashIn, Decimal());
    EXPECT_EQ(march.endingCash, dec("1000"));
    const MonthFigures april = monthFigures(books, day("2025-04-30"));
    EXPECT_EQ(april.month, day("2025-04-01"));
    EXPECT_EQ(april.income, dec("200"));
    EXPECT_EQ(april.expenses, dec("50"));
    EXPECT_EQ(april.cashIn, dec("200"));
    EXPECT_EQ(april.cashOut, Decimal());
    // Three months are asked for but only April comes back: March is the opening month, and
    // nothing lies before it.
    EXPECT_EQ(recentMonths(books, 3, day("2025-04-10")), std::vector<LocalDate>{day("2025-04-01")});
}

TEST(MonthFiguresTest, CountsBelowOneGiveNoMonths) {
    test::PlanningBooks b;
    const AnalyticsBooks books(b.books);
    EXPECT_TRUE(recentMonths(books, -3, day("2025-04-10")).empty());
    EXPECT_TRUE(monthlyHistory(books, -3, day("2025-04-10")).empty());
    // Thirteen months including the current one reach back to the same month a year earlier,
    // oldest first. Books without a single entry still give a figure for each month.
    const auto history = monthlyHistory(books, 13, day("2025-03-15"));
    ASSERT_EQ(history.size(), 13u);
    EXPECT_EQ(history.front().month, day("2024-03-01"));
    EXPECT_EQ(history.back().month, day("2025-03-01"));
}

// Cash ends at 1900 - 900 = 1000 and falls by 300 a month, so it lasts 3.33 months, rounded to
// 3.3. There is no income, so the runway without revenue is the same. Ten shares at 50 add 500,
// and 1500 / 300 gives 5 months.
TEST(BurnTest, RunwaysFromTheRecentAverage) {
    test::PlanningBooks b;
    b.post("2024-12-01", {{"Bank", "1900"}, {"Equity", "-1900"}});
    b.cost("2025-01-10", "Rent", "300");
    b.cost("2025-02-10", "Rent", "300");
    b.cost("2025-03-10", "Rent", "300");
    Holding shares = b.holdingBought("Shares", InvestmentType::stocks, "2024-12-01", "10", "40");
    shares.prices = {{day("2025-03-31"), dec("50"), std::nullopt}};
    // `shares` is a copy, so the new price reaches the books only when the copy is written back
    // over the first holding.
    b.books.holdings.replace(0, shares);
    const BurnFigures burnt = burn(AnalyticsBooks(b.books), day("2025-03-31"));
    EXPECT_EQ(burnt.averageNetCashFlow, dec("-300"));
    EXPECT_EQ(burnt.runwayMonths, dec("3.3"));
    EXPECT_EQ(burnt.zeroRevenueRunwayMonths, dec("3.3"));
    EXPECT_EQ(burnt.withInvestmentsMonths, dec("5"));
    // The same holdings reach the goal metrics.
    const AnalyticsBooks analytics(b.books);
    // The value uses the latest price, 10 × 50 = 500, and the gain compares it with the purchase
    // at 40: 500 - 400 = 100.
    EXPECT_EQ(goalValue(analytics, GoalMetric(GoalMetric::InvestmentsValue{}), day("2025-03-31")), dec("500"));
    EXPECT_EQ(goalValue(analytics, GoalMetric(GoalMetric::UnrealizedGain{}), day("2025-03-31")), dec("100"));
    EXPECT_EQ(burnt.monthlySpend, dec("300"));

    test::PlanningBooks later;
    // The books open after the day asked about, so there are no months to average. The average is
    // zero and each runway is empty, since a runway of zero would read as money already gone.
    later.books.profile.openingDate = day("2025-05-01");
    const BurnFigures none = burn(AnalyticsBooks(later.books), day("2025-03-31"));
    EXPECT_EQ(none.averageNetCashFlow, Decimal());
    EXPECT_FALSE(none.runwayMonths);
    EXPECT_FALSE(none.zeroRevenueRunwayMonths);
    EXPECT_FALSE(none.withInvestmentsMonths);
}

TEST(BudgetsTest, MeasuresTheWholeMonthAndSkipsMissingAccounts) {
    test::PlanningBooks b;
    b.cost("2025-03-01", "Rent", "400");
    // Falls after the day asked about, yet it counts, because a budget is measured over the whole
    // month: 400 + 100 = 500.
    b.cost("2025-03-31", "Rent", "100");
    b.cost("2025-04-01", "Rent", "999");
    // A draft isn't spending yet. If it counted, March would come to 550 and the budget of 500
    // would be over.
    b.post("2025-03-15", {{"Rent", "50"}, {"Bank", "-50"}}, {}, EntryStatus::draft);
    Budget missing;
    missing.accountID = Uuid::random();
    missing.monthly = dec("10");
    Budget rent;
    rent.accountID = b.account("Rent").id;
    rent.monthly = dec("500");
    // With no monthly amount set, any spending is over budget, while usedFraction gives zero
    // because there is nothing to divide by.
    Budget zero;
    zero.accountID = b.account("Rent").id;
    b.books.budgets.append(missing);
    b.books.budgets.append(rent);
    b.books.budgets.append(zero);
    const AnalyticsBooks books(b.books);
    const auto statuses = budgetStatus(books, day("2025-03-28"));
    // The budget whose account doesn't exist is left out, so index 0 is the rent budget and index
    // 1 the one without an amount.
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0].actual, dec("500"));
    EXPECT_FALSE(statuses[0].isOver());
    EXPECT_EQ(statuses[0].variance(), Decimal());
    EXPECT_EQ(statuses[0].usedFraction(), dec("1"));
    EXPECT_TRUE(statuses[1].isOver());
    EXPECT_EQ(statuses[1].usedFraction(), Decimal());
    EXPECT_EQ(budgetStatus(books, day("2025-03-01")), statuses);
}

TEST(ForecastAccuracyTest, ScoresAndJudgedMonths) {
    struct Score {
        const char* forecast;
        const char* actual;
        const char* score;
    };
    // A side scores one minus the error relative to the actual: 900 and 1100 against 1000 both
    // give 0.9. An error above 100 percent stops at zero, as with 2500. With an actual of zero
    // there is nothing to divide by, so a forecast of zero is perfect and any other scores zero.
    for (const Score& s : {Score{"900", "1000", "0.9"}, Score{"1100", "1000", "0.9"}, Score{"2500", "1000", "0"},
                           Score{"0", "0", "1"}, Score{"50", "0", "0"}}) {
        EXPECT_EQ(ForecastAccuracy::sideScore(dec(s.forecast), dec(s.actual)), dec(s.score)) << s.forecast;
    }
    // The two sides score 0.9 and 0.755; their mean of 0.8275 is rounded to 0.83.
    const ForecastAccuracy combined{day("2025-01-01"), dec("900"), dec("1000"), dec("1245"), dec("1000")};
    EXPECT_EQ(combined.score(), dec("0.83"));

    test::PlanningBooks b;
    b.books.profile.openingDate = day("2025-04-01");
    const AnalyticsBooks books(b.books);
    // In mid-May the last finished month is April, the opening month, which isn't judged, so there
    // is no result.
    EXPECT_FALSE(forecastAccuracy(books, day("2025-05-15")));
    const auto june = forecastAccuracy(books, day("2025-06-15"));
    ASSERT_TRUE(june);
    EXPECT_EQ(june->month, day("2025-05-01"));
    // On its last day a month already counts as finished, so May is judged on 31 May and not only
    // from June.
    EXPECT_EQ(forecastAccuracy(books, day("2025-05-31"))->month, day("2025-05-01"));
}

} // namespace
} // namespace kelvo
