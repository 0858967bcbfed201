/*
 * Runs the save_goal and save_scenario tools against a shop's books and checks both the reply and
 * what ends up stored. Each test builds its own WorkShop, sends JSON arguments through run or
 * refusal, then reads shop.books. Calls within a test build on one another, so their order
 * matters: a goal is added, changed, given another metric, then removed. The refusal tests copy
 * the books first and compare them at the end, which catches a partial write as well as a wrong
 * message.
 */
#include <gtest/gtest.h>

#include "core/records/Goal.h"
#include "core/records/Scenario.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

TEST(PlanningToolsTest, GoalsAreAddedChangedAndRemoved) {
    WorkShop shop;
    const ToolOutcome added = shop.run(
        "save_goal",
        args(R"({"name":"Overdue","metric":"overdue_share","kind":"guardrail","direction":"at_most","target":15})"),
        AgentPermission::allow);
    EXPECT_EQ(statusOf(added), "added");
    ASSERT_EQ(shop.books.goals.size(), 1u);
    // This metric is a share, so 15 is taken as a percentage and stored as 15 / 100 = 0.15.
    EXPECT_EQ(shop.books.goals[0].target, dec("0.15"));
    EXPECT_EQ(shop.books.goals[0].direction, Goal::Direction::atMost);
    EXPECT_EQ(shop.books.goals[0].startDate, shop.today);
    EXPECT_NE(added.result["state"]->string(), std::nullopt);

    // Backdates the start. Left at today, the next change couldn't show whether the start was kept
    // or set again.
    Goal started = shop.books.goals[0];
    started.startDate = day("2026-01-01");
    shop.books.goals.replace(0, started);
    // The name is matched without its outer spaces or its case, and the stored spelling stays. The
    // metric is left out and kept, so 20 is still a percentage and becomes 0.2.
    const ToolOutcome changed =
        shop.run("save_goal", args(R"({"name":" overdue ","target":"20"})"), AgentPermission::allow);
    EXPECT_EQ(changed.result["name"]->string(), "Overdue");
    EXPECT_EQ(shop.books.goals[0].target, dec("0.2"));
    EXPECT_EQ(shop.books.goals[0].startDate, day("2026-01-01")) << "same metric, same start";
    (void)shop.run("save_goal", args(R"({"name":"Overdue","metric":"cash","target":"1,500"})"), AgentPermission::allow);
    // Cash is an amount, not a share: the thousands comma is dropped and nothing is divided by
    // 100.
    EXPECT_EQ(shop.books.goals[0].target, dec("1500"));
    EXPECT_EQ(shop.books.goals[0].startDate, shop.today) << "a new metric measures again";

    EXPECT_EQ(statusOf(shop.run("save_goal", args(R"({"name":"OVERDUE","remove":true})"), AgentPermission::allow)),
              "removed");
    EXPECT_TRUE(shop.books.goals.empty());
}

TEST(PlanningToolsTest, GoalRefusals) {
    WorkShop shop;
    (void)shop.run("save_goal", args(R"({"name":"MRR","metric":"mrr","target":"5000","deadline":"2027-06-30"})"),
                   AgentPermission::allow);
    // Copied after MRR is saved, because two cases below try to edit that goal and must leave it
    // as it was.
    const Workspace before = shop.books;
    // Some inputs lack more than one thing, so the messages also pin the order of the checks:
    // spending_this_month with neither account nor deadline reports the account, and cash with
    // neither target nor deadline reports the target. An explicit null deadline counts as clearing
    // it, which a goal of kind target can't accept.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"name":""})", "name is required"},
        {R"({"name":"Nope","remove":true})", "No goal named Nope."},
        {R"({"name":"New","metric":"happiness"})", "Unknown metric happiness"},
        {R"({"name":"New","metric":"spending_this_month","target":"5"})", "account_code is required"},
        {R"({"name":"New","target":"5"})", "A new goal needs a metric."},
        {R"({"name":"New","metric":"cash"})", "A new goal needs a target."},
        {R"({"name":"New","metric":"cash","target":"5"})",
         "A target needs a deadline; use kind guardrail for a limit that always applies."},
        {R"({"name":"MRR","deadline":null})",
         "A target needs a deadline; use kind guardrail for a limit that always applies."},
        {R"({"name":"MRR","deadline":"June"})", "Dates must be YYYY-MM-DD, got June"},
    };
    for (const auto& [input, message] : cases) {
        EXPECT_EQ(shop.refusal("save_goal", args(input), AgentPermission::allow), message) << input;
    }
    EXPECT_EQ(shop.books, before);
}

TEST(PlanningToolsTest, ScenariosReplaceTheirAdjustments) {
    WorkShop shop;
    const ToolOutcome added =
        shop.run("save_scenario",
                 args(R"({"name":"Lean","adjustments":[{"kind":"change_expenses","value":"-10","start":"2026-04-01"},)"
                      R"({"kind":"one_time","value":"-500","start":"2026-05-01"}]})"),
                 AgentPermission::allow);
    EXPECT_EQ(added.result.text(), "{\"adjustments\":2,\"name\":\"Lean\",\"status\":\"added\"}");
    // A reference into the books, read before the next save; later checks index the list again.
    const Scenario& stored = shop.books.scenarios[0];
    // A change_expenses value is a percentage with a sign: -10 is stored as -0.1.
    EXPECT_EQ(stored.adjustments[0].value, dec("-0.1"));
    EXPECT_EQ(stored.adjustments[1].title, "One-time item");
    EXPECT_TRUE(stored.adjustments[1].isOn);
    // Left out, the list clears nothing; an empty one clears the plan.
    EXPECT_EQ(shop.refusal("save_scenario", args(R"({"name":"lean"})"), AgentPermission::allow),
              "adjustments is required: the whole list of changes, or an empty list to clear the plan.");
    EXPECT_EQ(shop.books.scenarios[0].adjustments.size(), 2u);
    EXPECT_EQ(shop.run("save_scenario", args(R"({"name":"lean","adjustments":[]})"), AgentPermission::allow).result.text(),
              "{\"adjustments\":0,\"name\":\"Lean\",\"status\":\"changed\"}");
    EXPECT_TRUE(shop.books.scenarios[0].adjustments.empty());
}

TEST(PlanningToolsTest, ScenarioRefusalsWriteNothing) {
    WorkShop shop;
    const Workspace before = shop.books;
    // A valid item ending in a comma, so that each bad item can follow it in the same list. One
    // bad item must reject the whole plan, including the good one before it.
    const std::string good = R"({"kind":"add_income","value":"100","start":"2026-04-01"},)";
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"kind":"hire"})", "Each adjustment needs a kind: add_expense, add_income, change_expenses, change_income, "
                               "one_time, remove_recurring"},
        {R"({"kind":"add_expense"})", "Each adjustment needs a start date"},
        {R"({"kind":"add_expense","start":"2026-04-01"})", "add_expense needs a value"},
        {R"({"kind":"remove_recurring","start":"2026-04-01","recurring_name":"Rent"})",
         "remove_recurring needs the recurring_name of an existing item (see list_recurring)"},
    };
    for (const auto& [item, message] : cases) {
        EXPECT_EQ(shop.refusal("save_scenario", args(R"({"name":"Plan","adjustments":[)" + good + item + "]}"),
                               AgentPermission::allow),
                  message)
            << item;
    }
    EXPECT_EQ(shop.books, before);
}

} // namespace
} // namespace kelvo
