/*
 * Runs the get_business_metrics, get_forecast and get_goals_and_budgets tools through
 * AgentToolbox::run on small sets of books and compares the JSON they answer with figures that can
 * be added up by hand. The fixture posts its entries on construction, a test adds scenarios, goals
 * or budgets before it calls, and the answer is then read member by member as text. The fixture's
 * call helper also checks that a tool left the books as they were, while its refusal helper
 * collects the words of a ToolError. Because the tests share the fixture's amounts, a changed
 * entry there moves expected values in several of them.
 */
#include <gtest/gtest.h>

#include "core/agent/AgentToolbox.h"
#include "core/records/Budget.h"
#include "core/records/Goal.h"
#include "core/records/RecurringItem.h"
#include "core/records/Scenario.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using namespace test;

/// Books that began on 2023-01-05 with 1,000 of equity, seen on 2025-06-15: sales of 300 and
/// 100 in the twelve months before the last twelve, 400 in the last twelve, 80 of rent in May
/// and a sale of 50 dated later this month.
struct GrowingBusiness : PlanningBooks {
    // Handed to the tools as the current day, so the figures don't depend on the clock. It has to
    // stay between June 10 and June 20: earlier, the sale of 2024-06-10 would slip into the last
    // twelve months, and later, the sale of 50 would no longer lie in the future.
    LocalDate today = day("2025-06-15");

    GrowingBusiness() {
        // Lines are signed and sum to zero: the bank takes 1000 and equity carries -1000. With the
        // sales and rent below, cash on June 15 is 1000 + 300 + 100 + 400 - 80 = 1720; the sale of
        // June 20 isn't in it yet.
        post("2023-01-05", {{"Bank", "1000"}, {"Equity", "-1000"}});
        sale("2023-09-01", "300");
        sale("2024-06-10", "100");
        sale("2025-03-01", "400");
        cost("2025-05-01", "Rent", "80");
        sale("2025-06-20", "50");
    }

    // The books are copied before the run because they are compared in full afterwards. The
    // outcome's changed flag is checked too, so a tool that altered a record while reporting no
    // change would still fail here. Without an input, the tool gets an empty object.
    JSONValue call(std::string_view name, const JSONValue& input = JSONValue::makeObject({})) {
        const Workspace before = books;
        const ToolOutcome outcome = AgentToolbox::run(name, input, books, today, "A", AgentPermission::ask);
        EXPECT_FALSE(outcome.changed) << name;
        EXPECT_EQ(books, before) << name;
        return outcome.result;
    }

    // Gives the text of the ToolError, or an empty string when the tool ran through, so a call
    // that was wrongly accepted shows up as a mismatch with the expected words. An exception of
    // another type isn't caught and fails the test by itself.
    std::string refusal(std::string_view name, const JSONValue& input) {
        try {
            (void)AgentToolbox::run(name, input, books, today, "A", AgentPermission::ask);
        } catch (const ToolError& error) {
            return error.what();
        }
        return "";
    }
};

// Keeps three cases apart that a plain string read would blur: a key that isn't there, a key that
// holds null, and a value that isn't text, which reads as a question mark. Amounts therefore match
// here only if the tool writes them as strings.
std::string memberText(const JSONValue& value, std::string_view key) {
    const JSONValue* member = value[key];
    if (member == nullptr) return "absent";
    return member->isNull() ? "null" : member->string().value_or("?");
}

TEST(BusinessMetricsToolTest, FiguresGrowthAndHistory) {
    GrowingBusiness shop;
    const JSONValue answer = shop.call("get_business_metrics");
    ASSERT_NE(answer.object(), nullptr);
    // Pins the number of members, since the list below checks ten of them; a member added to the
    // answer has to be counted here as well.
    EXPECT_EQ(answer.object()->size(), 19U);
    for (const auto& [key, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {"as_of", "2025-06-15"},
             {"reporting_currency", "USD"},
             {"cash", "1720"},
             {"net_worth", "1720"},
             {"revenue_all_time", "800"},
             {"books_start", "2023-01-05"},
             {"revenue_last_12_months", "400"},
             {"profit_last_12_months", "320"},
             // 400 against 400: no change still reads as a sign and a number.
             {"revenue_growth_vs_prior_12_months", "+0%"},
             // June's 50, dated after today, against last June's 100.
             {"revenue_growth_vs_same_month_last_year", "-50%"},
         }) {
        EXPECT_EQ(memberText(answer, key), expected) << key;
    }
    // History covers six calendar months ending with the month of today, oldest first: index 0 is
    // January, 2 is March with the sale of 400, 4 is May and 5 is June. May has rent of 80 and no
    // sale, hence a net income of 0 - 80 = -80.
    const JSONValue::Array* history = answer["history"]->array();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->size(), 6U);
    EXPECT_EQ(memberText(history->front(), "month"), "2025-01");
    const JSONValue& may = (*history)[4];
    EXPECT_EQ(memberText(may, "month"), "2025-05");
    EXPECT_EQ(memberText(may, "costs"), "80");
    EXPECT_EQ(memberText(may, "net_income"), "-80");
    EXPECT_EQ(memberText(may, "net_cash_flow"), "-80");
    EXPECT_EQ(memberText(may, "ending_cash"), "1720");
    EXPECT_EQ(memberText(history->back(), "month"), "2025-06");
    EXPECT_EQ((*history)[2]["revenue"]->string(), "400");
}

TEST(BusinessMetricsToolTest, RecurringRevenueRunwayAndYoungBooks) {
    // Books begun this year: no twelve months before, no same month last year.
    PlanningBooks young;
    young.post("2025-01-05", {{"Bank", "500"}, {"Equity", "-500"}});
    young.sale("2025-02-01", "120");
    // The item of 25.50 gives a monthly figure written without its trailing zero, 25.5, and a
    // yearly one of 12 x 25.5 = 306.
    young.books.recurring.append(young.item("Retainer", "25.50", "2025-01-01"));
    const LocalDate today = day("2025-06-15");
    JSONValue answer = AgentToolbox::run("get_business_metrics", JSONValue::makeObject({}), young.books, today, "A",
                                         AgentPermission::allow)
                           .result;
    EXPECT_EQ(memberText(answer, "revenue_growth_vs_prior_12_months"), "null");
    EXPECT_EQ(memberText(answer, "revenue_growth_vs_same_month_last_year"), "null");
    EXPECT_EQ(memberText(answer, "mrr"), "25.5");
    EXPECT_EQ(memberText(answer, "arr"), "306");
    // Cash has only come in: nothing runs down.
    EXPECT_EQ(memberText(answer, "runway_months"), "null");
    EXPECT_EQ(memberText(answer, "runway_note"), "Cash-flow positive on average, so cash isn't running down.");

    // Rent well above what comes in: cash runs down, and the runway is a number of months.
    for (const char* month : {"2025-04-02", "2025-05-02", "2025-06-02"}) young.cost(month, "Rent", "100");
    answer = AgentToolbox::run("get_business_metrics", JSONValue::makeObject({}), young.books, today, "A",
                               AgentPermission::allow)
                 .result;
    EXPECT_NE(memberText(answer, "runway_months"), "null");
    EXPECT_EQ(memberText(answer, "runway_note"), "Months until cash runs out at the average net burn.");
}

// A number of months is clamped to 1 through 24; a value that is no whole number is refused in
// the argument's words, where it once fell back to 6 months as though they had been asked for.
TEST(ForecastToolTest, MonthsAreClampedAndOddValuesRefused) {
    GrowingBusiness shop;
    const struct {
        JSONValue months;
        std::size_t expected;
    } cases[] = {
        {JSONValue(), 6}, {JSONValue(0), 1}, {JSONValue(-3), 1}, {JSONValue(100), 24}, {JSONValue("12"), 12},
    };
    for (const auto& c : cases) {
        // The null row stands for a call that leaves months out, not for one that sends null, and
        // it expects the default of 6.
        const JSONValue input =
            c.months.isNull() ? JSONValue::makeObject({}) : JSONValue::makeObject({{"months", c.months}});
        const JSONValue answer = shop.call("get_forecast", input);
        ASSERT_NE(answer["months"]->array(), nullptr) << input.text();
        EXPECT_EQ(answer["months"]->array()->size(), c.expected) << input.text();
    }
    for (const JSONValue& odd : {JSONValue(2.7), JSONValue("x"), JSONValue(true), JSONValue(1e300),
                                 JSONValue::makeArray({})}) {
        // The refusal quotes the value in its JSON form, so the expected words are built from the
        // same text() the value gives.
        EXPECT_EQ(shop.refusal("get_forecast", JSONValue::makeObject({{"months", odd}})),
                  "months takes a whole number, not " + odd.text() + ", so nothing was done.");
    }
}

TEST(ForecastToolTest, BaselineAndASavedScenarioFoundInAnyCase) {
    GrowingBusiness shop;
    // The scenarios are appended in this order, and both the saved_scenarios list and the refusals
    // name them in it. Lean has no adjustments.
    Scenario lean{Uuid::random(), "Lean", {}};
    Scenario hire{Uuid::random(), "Hire Designer", {}};
    Adjustment salary;
    salary.id = Uuid::random();
    salary.kind = Adjustment::Kind::addExpense;
    salary.title = "Designer";
    salary.value = dec("300");
    salary.start = day("2025-07-01");
    salary.isOn = true;
    hire.adjustments.push_back(salary);
    shop.books.scenarios.append(lean);
    shop.books.scenarios.append(hire);

    EXPECT_EQ(shop.refusal("get_forecast", JSONValue::makeObject({{"months", 3}, {"scenario", true}})),
              "scenario takes text, not true, so nothing was done.");
    const JSONValue baseline = shop.call("get_forecast", JSONValue::makeObject({{"months", 3}}));
    EXPECT_EQ(memberText(baseline, "scenario"), "null");
    // A baseline still has the scenario member, holding null, but leaves baseline_outcome out
    // altogether; a null pointer here means the key is absent.
    EXPECT_EQ(baseline["baseline_outcome"], nullptr);
    EXPECT_EQ(memberText(baseline, "starting_cash"), "1720");
    EXPECT_EQ(baseline["saved_scenarios"]->text(), R"(["Lean","Hire Designer"])");
    // The forecast begins with the month after today, so three months from June 15 are July,
    // August and September.
    EXPECT_EQ(baseline["months"]->array()->front()["month"]->string(), "2025-07");
    EXPECT_EQ(baseline["months"]->array()->front().object()->size(), 11U);
    EXPECT_EQ(baseline["outcome"]->object()->size(), 5U);

    const JSONValue hired =
        shop.call("get_forecast", JSONValue::makeObject({{"months", 3}, {"scenario", "hire designer"}}));
    EXPECT_EQ(memberText(hired, "scenario"), "Hire Designer");
    // The scenario's answer carries the plain forecast's outcome for comparison, which must equal
    // the one from the call without a scenario. The salary of 300 starts on July 1 and falls in
    // each of the three months, so cash ends 3 x 300 = 900 lower.
    EXPECT_EQ(*hired["baseline_outcome"], *baseline["outcome"]);
    const Decimal baselineEnd = *baseline["outcome"]->operator[]("ending_cash")->decimal();
    EXPECT_EQ(*hired["outcome"]->operator[]("ending_cash")->decimal(), baselineEnd - dec("900"));
    EXPECT_EQ(memberText(*hired["outcome"], "months_losing_cash"), "3");
    EXPECT_EQ(memberText(*hired["outcome"], "lowest_month"), "2025-09");
    EXPECT_EQ(*hired["months"]->array()->front()["net"]->decimal(),
              *baseline["months"]->array()->front()["net"]->decimal() - dec("300"));

    EXPECT_EQ(shop.refusal("get_forecast", JSONValue::makeObject({{"scenario", "Expand"}})),
              "No scenario named Expand. Saved scenarios: Lean, Hire Designer.");
    // A number is looked up as the text 7 and fails as an unknown name, whereas true is turned
    // away earlier as not being text. An empty name counts as no scenario and gives the baseline.
    EXPECT_EQ(shop.refusal("get_forecast", JSONValue::makeObject({{"scenario", 7}})),
              "No scenario named 7. Saved scenarios: Lean, Hire Designer.");
    EXPECT_EQ(memberText(shop.call("get_forecast", JSONValue::makeObject({{"scenario", ""}})), "scenario"), "null");

    shop.books.scenarios = {};
    EXPECT_EQ(shop.refusal("get_forecast", JSONValue::makeObject({{"scenario", "Lean"}})),
              "No scenario named Lean. Saved scenarios: .");
}

TEST(GoalsAndBudgetsToolTest, ActiveGoalsAndThisMonthsBudgets) {
    GrowingBusiness shop;
    shop.cost("2025-06-03", "Rent", "80");
    shop.cost("2025-06-04", "Software", "15");
    Goal cash;
    cash.id = Uuid::random();
    cash.name = "Cash cushion";
    cash.kind = Goal::Kind::guardrail;
    cash.target = dec("1000.50");
    cash.startDate = day("2025-01-01");
    // Copied from the active goal and given its own id, so being archived is what keeps it out of
    // the answer: three goals are appended, two come back.
    Goal archived = cash;
    archived.id = Uuid::random();
    archived.name = "Old";
    archived.isArchived = true;
    Goal revenue;
    revenue.id = Uuid::random();
    revenue.name = "Revenue";
    revenue.metric = GoalMetric(GoalMetric::RevenueThisMonth{});
    revenue.direction = Goal::Direction::atMost;
    revenue.target = dec("40");
    revenue.deadline = day("2025-12-31");
    revenue.startDate = day("2025-01-01");
    for (const Goal& goal : {cash, archived, revenue}) shop.books.goals.append(goal);
    shop.books.budgets.append(Budget{Uuid::random(), shop.account("Rent").id, dec("80")});
    shop.books.budgets.append(Budget{Uuid::random(), shop.account("Software").id, dec("10")});

    const JSONValue answer = shop.call("get_goals_and_budgets");
    EXPECT_EQ(memberText(answer, "as_of"), "2025-06-15");
    const JSONValue::Array& goals = *answer["goals"]->array();
    ASSERT_EQ(goals.size(), 2U);
    // Comparing the whole text pins the set of members and their alphabetical order. Cash is 1720
    // - 80 - 15 = 1625 after June's two costs, which is above the 1000.50 target, so progress is
    // 1.
    EXPECT_EQ(goals[0].text(),
              R"({"current":"1625","deadline":null,"direction":"at least","kind":"guardrail","metric":"Cash",)"
              R"("name":"Cash cushion","progress":"1","status":"healthy","target":"1000.5"})");
    EXPECT_EQ(memberText(goals[1], "metric"), "Revenue this month");
    EXPECT_EQ(memberText(goals[1], "direction"), "at most");
    EXPECT_EQ(memberText(goals[1], "deadline"), "2025-12-31");

    const JSONValue::Array& budgets = *answer["budgets_this_month"]->array();
    ASSERT_EQ(budgets.size(), 2U);
    // May's rent of 80 doesn't count towards June. Spending exactly the budget leaves 0 and isn't
    // over it; Software, with 15 spent of 10, leaves -5 and is.
    EXPECT_EQ(budgets[0].text(), R"({"account":"6000 · Rent","monthly_budget":"80","over_budget":false,)"
                                 R"("remaining":"0","spent_this_month":"80"})");
    EXPECT_EQ(memberText(budgets[1], "remaining"), "-5");
    EXPECT_EQ(budgets[1]["over_budget"]->flag(), true);

    PlanningBooks empty;
    const JSONValue none = AgentToolbox::run("get_goals_and_budgets", JSONValue::makeObject({}), empty.books,
                                             shop.today, "A", AgentPermission::allow)
                               .result;
    // With no goals or budgets the lists are still present and empty, so a reader needn't handle a
    // missing member.
    EXPECT_EQ(none["goals"]->text(), "[]");
    EXPECT_EQ(none["budgets_this_month"]->text(), "[]");
}

} // namespace
} // namespace kelvo
