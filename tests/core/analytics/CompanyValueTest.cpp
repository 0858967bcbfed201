/*
 * Checks the company's valuation and growth figures against small sets of books built by hand. A
 * test posts sales and entries, wraps the books in AnalyticsBooks and asks for the figures as of
 * one day. The books change between questions, so each call wraps them anew, and later
 * expectations build on earlier postings.
 */
#include <gtest/gtest.h>

#include "core/analytics/CompanyValue.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

TEST(CompanyValueTest, TheRuleAppliedOnADay) {
    test::PlanningBooks b;
    EXPECT_EQ(companyValue(AnalyticsBooks(b.books), day("2025-06-15")), std::nullopt);

    // The multiple of 3 plays no part with a fixed basis: the base stays 900, and empty books add
    // nothing to it.
    b.books.valuation = CompanyValuation{CompanyValuation::Basis::fixed, dec("3"), dec("900"), false, true};
    auto value = companyValue(AnalyticsBooks(b.books), day("2025-06-15"));
    EXPECT_EQ(value, (ValuationResult{Decimal(), dec("900"), Decimal(), Decimal(), Decimal(), dec("900")}));

    b.sale("2025-01-10", "100.01");
    b.post("2025-02-01", {{"Bank", "50"}, {"Card", "-50"}});             // owed 50 on the card
    b.post("2025-02-02", {{"Accounts Payable", "20"}, {"Bank", "-20"}}); // a payable in debit lowers what is owed
    b.books.valuation = CompanyValuation{CompanyValuation::Basis::revenueTTM, dec("2.5"), Decimal(), true, true};
    value = companyValue(AnalyticsBooks(b.books), day("2025-06-15"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->basisAmount, dec("100.01"));
    // 100.01 × 2.5 is 250.025, and the half cent rounds up.
    EXPECT_EQ(value->base, dec("250.03"));
    EXPECT_EQ(value->cash, dec("130.01"));
    EXPECT_EQ(value->owed, dec("30"));
    EXPECT_EQ(value->investments, Decimal()); // no holdings
    // 250.03 + 130.01 − 30, taken from the rounded base.
    EXPECT_EQ(value->value, dec("350.04"));
}

TEST(CompanyValueTest, GrowthAgainstTheYearBefore) {
    test::PlanningBooks b;
    b.sale("2023-06-01", "20");
    b.sale("2023-07-01", "100");
    b.sale("2024-06-20", "150");
    b.sale("2025-06-28", "40"); // later in the month of the day still counts for the month
    GrowthFigures figures = growthFigures(AnalyticsBooks(b.books), day("2025-06-10"));
    EXPECT_EQ(figures.since, day("2023-06-01"));
    // The 40 of 28 June lies after the asked day, which leaves 20 + 100 + 150.
    EXPECT_EQ(figures.allTimeRevenue, dec("270"));
    EXPECT_EQ(figures.revenueTTM, dec("150"));
    // Only the 100 falls in the year before; the 20 of 2023-06-01 is older than both windows.
    EXPECT_EQ(figures.revenuePriorTTM, dec("100"));
    EXPECT_EQ(figures.ttmGrowth(), dec("0.5"));
    EXPECT_EQ(figures.monthRevenue, dec("40"));
    EXPECT_EQ(figures.lastYearMonthRevenue, dec("150"));
    EXPECT_EQ(figures.ttmMargin(), dec("1"));
    EXPECT_EQ(trailingTwelveMonths(day("2024-02-29")), std::pair(day("2023-03-01"), day("2024-02-29")));

    // Books that begin within the year have no figure to grow from.
    b.books.profile.openingDate = day("2024-12-31");
    figures = growthFigures(AnalyticsBooks(b.books), day("2025-06-10"));
    // Counting starts the day after the opening date, although the older sales are still in the
    // books.
    EXPECT_EQ(figures.since, day("2025-01-01"));
    EXPECT_EQ(figures.revenuePriorTTM, std::nullopt);
    EXPECT_EQ(figures.ttmGrowth(), std::nullopt);
    EXPECT_EQ(figures.yearOnYear(), std::nullopt);
    EXPECT_EQ(GrowthFigures{}.ttmMargin(), std::nullopt);
}

} // namespace
} // namespace kelvo
