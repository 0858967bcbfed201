/*
 * Pins the JSON form of Goal and of the GoalMetric stored inside it. Records are read with
 * decodeJson and written with encodeJson, and expectRoundTrip hands back the written text so that
 * a test can search it or compare it whole. A metric is an object whose one known key names the
 * case and whose value holds the payload of that case. Texts that break these rules must raise a
 * DecodingError with the matching DecodingErrorCase.
 */
#include <gtest/gtest.h>

#include "core/records/Goal.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::id;
using test::idText;

TEST(GoalTest, FullGoalRoundTripsWithArchivedKey) {
    // The values fill Goal by position, so their order has to follow the order of its fields. Both
    // closing flags are true, the opposite of their defaults.
    Goal goal{id(1),
              "Rent under control",
              Goal::Kind::guardrail,
              GoalMetric(GoalMetric::SpendingThisMonth{id(7)}),
              Goal::Direction::atMost,
              dec("1500"),
              day("2024-12-31"),
              dec("1200.5"),
              day("2024-01-15"),
              true,
              true};
    const std::string text = test::expectRoundTrip(goal);
    // The field isArchived is stored under the key archived. The second check keeps the field name
    // itself out of stored text.
    EXPECT_NE(text.find(R"("archived":true)"), std::string::npos) << text;
    EXPECT_EQ(text.find("isArchived"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("metric":{"spendingThisMonth":{"accountID":")" + idText(7) + R"("}})"), std::string::npos);
}

TEST(GoalTest, MinimalGoalReadsDefaultsAndWritesEveryKeyButDeadline) {
    // The empty name is deliberate input: a key that is present with empty text is accepted, while
    // an absent one is refused below.
    const std::string minimal =
        R"({"id":")" + idText(1) +
        R"(","name":"","kind":"target","metric":{"cash":{}},"target":10000,"startDate":"2024-02-01"})";
    const Goal goal = decodeJson<Goal>(minimal);
    EXPECT_EQ(goal.direction, Goal::Direction::atLeast);
    EXPECT_EQ(goal.startValue, Decimal());
    EXPECT_FALSE(goal.isArchived);
    EXPECT_FALSE(goal.countFromStart);
    EXPECT_EQ(goal.deadline, std::nullopt);
    // Writing makes a short text longer. The six keys read above come back as ten, with archived,
    // countFromStart, direction and startValue added at their defaults; an unset deadline stays
    // out.
    EXPECT_EQ(
        test::expectRoundTrip(goal),
        R"({"archived":false,"countFromStart":false,"direction":"atLeast","id":")" + idText(1) +
            R"(","kind":"target","metric":{"cash":{}},"name":"","startDate":"2024-02-01","startValue":0,"target":10000})");
    for (const char* key : {"id", "name", "kind", "metric", "target", "startDate"}) {
        SCOPED_TRACE(key);
        std::string text = minimal;
        // Swapping the opening quote for "x renames the key, so "kind": becomes "xkind":. The text
        // stays valid JSON and keeps the value, which leaves the absent key as the only reason to
        // refuse it.
        text.replace(text.find(std::string("\"") + key + "\":"), 1, "\"x");
        test::expectDecodingError<Goal>(text, DecodingErrorCase::missingKey);
    }
    test::expectDecodingError<Goal::Kind>(R"("goal")", DecodingErrorCase::unknownCase);
    // Names match by exact letter case: atleast differs from the accepted atLeast by one capital.
    test::expectDecodingError<Goal::Direction>(R"("atleast")", DecodingErrorCase::unknownCase);
}

TEST(GoalTest, MetricNeedsExactlyOneCaseKey) {
    struct Case {
        const char* text;
        DecodingErrorCase expected;
    };
    // Two known keys and no key at all give the same caseCount error. With one known key the
    // payload is read next: spendingThisMonth needs its accountID, and cash needs an object
    // although it has no fields, so true is the wrong type.
    const Case cases[] = {{R"({"cash":{},"netWorth":{}})", DecodingErrorCase::caseCount},
                          {R"({})", DecodingErrorCase::caseCount},
                          {R"({"spendingThisMonth":{}})", DecodingErrorCase::missingKey},
                          {R"({"cash":true})", DecodingErrorCase::wrongType}};
    for (const Case& c : cases) {
        test::expectDecodingError<GoalMetric>(c.text, c.expected);
    }
    try {
        (void)decodeJson<GoalMetric>("{}");
    } catch (const DecodingError& error) {
        // The byte position in the message is 0 because the refused object starts the text.
        EXPECT_STREQ(error.what(), "Cannot read the value (byte 0): Invalid number of keys found, expected one.");
    }
    // The key note names no case, so it is skipped and not counted; one case key remains and the
    // metric can be read.
    EXPECT_EQ(decodeJson<GoalMetric>(R"({"grossMargin":{},"note":1})").kind(), GoalMetricKind::grossMargin);
}

TEST(GoalTest, EveryMetricKeepsItsNameTitleAndFlags) {
    struct Row {
        GoalMetricKind kind;
        const char* name;
        const char* title;
        bool percent, days, months, monthly;
    };
    using K = GoalMetricKind;
    // The flags are independent of each other. cashCoverMonths is counted in months but is not
    // monthly, revenueThisMonth is the reverse, and grossMargin is both a percentage and monthly.
    const Row rows[] = {
        {K::cash, "cash", "Cash", false, false, false, false},
        {K::netWorth, "netWorth", "Equity (book value)", false, false, false, false},
        {K::monthlyRecurringRevenue, "monthlyRecurringRevenue", "Monthly recurring revenue", false, false, false,
         false},
        {K::revenueThisMonth, "revenueThisMonth", "Revenue this month", false, false, false, true},
        {K::netIncomeThisMonth, "netIncomeThisMonth", "Net income this month", false, false, false, true},
        {K::spendingThisMonth, "spendingThisMonth", "Spending this month", false, false, false, true},
        {K::overdueShare, "overdueShare", "Overdue share of receivables", true, false, false, false},
        {K::cashCoverMonths, "cashCoverMonths", "Months of costs covered by cash", false, false, true, false},
        {K::grossMargin, "grossMargin", "Gross margin", true, false, false, true},
        {K::averageDaysToPay, "averageDaysToPay", "Average days to pay", false, true, false, false},
        {K::netCashFlowAverage, "netCashFlowAverage", "Net cash flow (3-month average)", false, false, false, false},
        {K::investmentsValue, "investmentsValue", "Investments value", false, false, false, false},
        {K::investmentIncomeThisYear, "investmentIncomeThisYear", "Investment income this year", false, false, false,
         false},
        {K::unrealizedGain, "unrealizedGain", "Unrealized gain on investments", false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Of these cases only spendingThisMonth has a payload, the account whose spending is
        // measured; the rest are written with an empty object.
        const std::string payload = row.kind == K::spendingThisMonth ? R"({"accountID":")" + idText(3) + R"("})" : "{}";
        const std::string text = std::string(R"({")") + row.name + R"(":)" + payload + "}";
        const GoalMetric metric = decodeJson<GoalMetric>(text);
        EXPECT_EQ(metric.kind(), row.kind);
        EXPECT_EQ(encodeJson(metric), text);
        EXPECT_EQ(metric.title(), row.title);
        EXPECT_EQ(metric.isPercent(), row.percent);
        EXPECT_EQ(metric.isDays(), row.days);
        EXPECT_EQ(metric.isMonths(), row.months);
        EXPECT_EQ(metric.isMonthly(), row.monthly);
    }
    // Two metrics of the same kind still differ when their accounts differ.
    EXPECT_NE(GoalMetric(GoalMetric::SpendingThisMonth{id(1)}), GoalMetric(GoalMetric::SpendingThisMonth{id(2)}));
}

} // namespace
} // namespace kelvo
