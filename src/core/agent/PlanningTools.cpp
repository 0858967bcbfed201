/*
 * Turns the planning, ledger and analytics figures into the JSON answers of three reading tools.
 * Each tool builds its own AnalyticsBooks from call.books and hands it, with call.today, to the
 * calculating functions, so the figures of one answer share one view of the books and one date.
 * The helpers in the unnamed namespace shape results that are already calculated: money is written
 * in the reporting currency, a month as year and month, and an absent optional as null. The one
 * refusal written here is for a scenario name that matches nothing.
 */
#include "core/agent/PlanningTools.h"

#include <algorithm>
#include <span>

#include "core/agent/AgentToolbox.h"
#include "core/analytics/CompanyValue.h"
#include "core/analytics/ProfitPeriods.h"
#include "core/analytics/RecurringRevenue.h"
#include "core/base/UnicodeText.h"
#include "core/ledger/LedgerStatements.h"
#include "core/planning/Budgets.h"
#include "core/planning/GoalStatus.h"
#include "core/planning/MonthFigures.h"
#include "core/planning/Scenarios.h"

namespace kelvo {

namespace {

/// "2025-03" of the first day of March 2025.
JSONValue monthText(LocalDate month) { return JSONValue(month.toString().substr(0, 7)); }

/// A decimal rounded half away from zero to `places`, as plain text.
JSONValue decimalText(const Decimal& value, int places) { return JSONValue(roundedTo(value, places).toString()); }

/// "+12.3%" for 0.1234, "+0%" for 0, "-5%" for -0.05; null without a ratio.
JSONValue percent(const std::optional<Decimal>& ratio) {
    if (!ratio) return JSONValue();
    // Rounding comes before the sign is chosen. A ratio of -0.0004 is -0.04 percent, which rounds
    // to zero at one place and so gets a plus, not a minus in front of a zero.
    const Decimal shown = roundedTo(*ratio * Decimal(100), 1);
    return JSONValue((shown < Decimal() ? "" : "+") + shown.toString() + "%");
}

/// (now - before) / before; none unless `before` is there and above zero.
std::optional<Decimal> growth(const Decimal& now, const std::optional<Decimal>& before) {
    // A zero earlier figure would be a zero divisor, and a negative one would turn the sign of the
    // result around. Both end here like a missing figure, and percent then writes null.
    if (!before || *before <= Decimal()) return std::nullopt;
    // 150 now against 120 before gives 30 / 120 = 0.25, which percent shows as "+25%".
    return (now - *before) / *before;
}

// Both net figures are asked of MonthFigures and not worked out from the amounts written here, so
// the rounding of the parts never enters them.
JSONValue historyMonth(const MonthFigures& month, const CurrencyCode& reporting) {
    return JSONValue::makeObject({{"month", monthText(month.month)},
                                  {"revenue", AgentToolbox::amount(month.income, reporting)},
                                  {"costs", AgentToolbox::amount(month.expenses, reporting)},
                                  {"net_income", AgentToolbox::amount(month.netIncome(), reporting)},
                                  {"net_cash_flow", AgentToolbox::amount(month.netCashFlow(), reporting)},
                                  {"ending_cash", AgentToolbox::amount(month.endingCash, reporting)}});
}

// Serves baseline months and months changed by a scenario alike. The net figure comes from
// ForecastMonth, so a new kind of flow has to be added there as well as to this list, or the
// listed parts stop explaining the net.
JSONValue forecastMonth(const ForecastMonth& month, const CurrencyCode& reporting) {
    return JSONValue::makeObject({{"month", monthText(month.month)},
                                  {"recurring_in", AgentToolbox::amount(month.recurringIn, reporting)},
                                  {"invoices_due", AgentToolbox::amount(month.invoicesDue, reporting)},
                                  {"other_in", AgentToolbox::amount(month.otherIn, reporting)},
                                  {"investment_income", AgentToolbox::amount(month.investmentIncome, reporting)},
                                  {"maturing_investments", AgentToolbox::amount(month.maturing, reporting)},
                                  {"recurring_out", AgentToolbox::amount(month.recurringOut, reporting)},
                                  {"bills_due", AgentToolbox::amount(month.billsDue, reporting)},
                                  {"other_out", AgentToolbox::amount(month.otherOut, reporting)},
                                  {"net", AgentToolbox::amount(month.net(), reporting)},
                                  {"ending_cash", AgentToolbox::amount(month.endingCash, reporting)}});
}

// The starting cash must be the one the months were forecast from, because the months alone don't
// carry it. cashForecast calls this for the shown months and, with a scenario, again for the
// baseline, which gives both outcomes the same keys.
JSONValue outcomeObject(std::span<const ForecastMonth> months, const Decimal& startingCash,
                        const CurrencyCode& reporting) {
    const ScenarioOutcome result = outcome(months, startingCash);
    return JSONValue::makeObject({{"ending_cash", AgentToolbox::amount(result.endingCash, reporting)},
                                  {"lowest_cash", AgentToolbox::amount(result.lowestCash, reporting)},
                                  {"lowest_month", result.lowestMonth ? monthText(*result.lowestMonth) : JSONValue()},
                                  {"months_losing_cash", result.monthsLosingCash},
                                  {"total_net", AgentToolbox::amount(result.totalNet, reporting)}});
}

// The target is written exactly as stored, while current and progress are rounded to two places. A
// current value of 99.996 therefore reads as 100 although the state was decided on the unrounded
// figure.
JSONValue goalObject(const GoalStatus& status) {
    const Goal& goal = status.goal;
    return JSONValue::makeObject({{"name", JSONValue(goal.name)},
                                  {"kind", JSONValue(enumName(goal.kind))},
                                  {"metric", JSONValue(goal.metric.title())},
                                  {"direction", goal.direction == Goal::Direction::atLeast ? "at least" : "at most"},
                                  {"target", JSONValue(goal.target.toString())},
                                  {"current", decimalText(status.current, 2)},
                                  {"deadline", goal.deadline ? JSONValue(goal.deadline->toString()) : JSONValue()},
                                  {"progress", decimalText(status.progress, 2)},
                                  {"status", JSONValue(enumName(status.state))}});
}

// What remains goes below zero once the budget is exceeded: 500 a month with 620 spent gives -120.
// Whether it counts as over is asked of BudgetStatus and not read from that sign.
JSONValue budgetObject(const BudgetStatus& status, const CurrencyCode& reporting) {
    return JSONValue::makeObject({{"account", JSONValue(status.account.code + " · " + status.account.name)},
                                  {"monthly_budget", AgentToolbox::amount(status.budget.monthly, reporting)},
                                  {"spent_this_month", AgentToolbox::amount(status.actual, reporting)},
                                  {"remaining", AgentToolbox::amount(status.budget.monthly - status.actual, reporting)},
                                  {"over_budget", status.isOver()}});
}

} // namespace

ToolOutcome businessMetrics(const ToolCall& call) {
    const LocalDate today = call.today;
    const AnalyticsBooks books(call.books);
    // Kept unrounded because it feeds two figures. With 33.335 a month the yearly figure is 33.335
    // * 12 = 400.02, whereas twelve times the rounded 33.34 would give 400.08.
    const Decimal recurring = monthlyRecurringRevenue(books, today, today);
    const BurnFigures burnFigures = burn(books, today);
    const GrowthFigures figures = growthFigures(books, today);
    // Shared by both runway figures: a missing number of months becomes null, not 0, which would
    // read as no cash left.
    const auto runway = [](const std::optional<Decimal>& months) {
        return months ? decimalText(*months, 1) : JSONValue();
    };

    JSONValue::Array history;
    // The months keep the order monthlyHistory returns them in.
    for (const MonthFigures& month : monthlyHistory(books, 6, today))
        history.push_back(historyMonth(month, call.books.reporting));
    // The runway note is chosen by the same optional that fills runway_months, so the explanation
    // and the null can't contradict each other. The growth figures turn null by themselves when
    // there is no usable earlier period.
    return ToolOutcome{JSONValue::makeObject(
        {{"as_of", JSONValue(today.toString())},
         {"reporting_currency", JSONValue(call.books.reporting.rawValue())},
         {"cash", AgentToolbox::amount(books.ledger().cash(today), call.books.reporting)},
         {"net_worth", AgentToolbox::amount(balanceSheet(books.ledger(), today).totalEquity(), call.books.reporting)},
         {"mrr", AgentToolbox::amount(recurring, call.books.reporting)},
         {"arr", AgentToolbox::amount(recurring * Decimal(12), call.books.reporting)},
         {"monthly_spend", AgentToolbox::amount(burnFigures.monthlySpend, call.books.reporting)},
         {"net_cash_flow_this_month", AgentToolbox::amount(burnFigures.netCashFlow, call.books.reporting)},
         {"average_net_cash_flow", AgentToolbox::amount(burnFigures.averageNetCashFlow, call.books.reporting)},
         {"runway_months", runway(burnFigures.runwayMonths)},
         {"runway_note", burnFigures.runwayMonths ? "Months until cash runs out at the average net burn."
                                                  : "Cash-flow positive on average, so cash isn't running down."},
         {"zero_revenue_runway_months", runway(burnFigures.zeroRevenueRunwayMonths)},
         {"revenue_all_time", AgentToolbox::amount(figures.allTimeRevenue, call.books.reporting)},
         {"books_start", figures.since ? JSONValue(figures.since->toString()) : JSONValue()},
         {"revenue_last_12_months", AgentToolbox::amount(figures.revenueTTM, call.books.reporting)},
         {"profit_last_12_months", AgentToolbox::amount(figures.profitTTM, call.books.reporting)},
         {"revenue_growth_vs_prior_12_months", percent(growth(figures.revenueTTM, figures.revenuePriorTTM))},
         {"revenue_growth_vs_same_month_last_year",
          percent(growth(figures.monthRevenue, figures.lastYearMonthRevenue))},
         {"history", JSONValue(std::move(history))}})};
}

ToolOutcome cashForecast(const ToolCall& call) {
    const JSONValue* monthsValue = call.input["months"];
    // A missing value, or one that doesn't read as an integer, becomes 6 before the limits apply.
    // A number outside them is moved to the nearest end and not refused: 0 gives 1 month and 40
    // gives 24.
    const std::int64_t count =
        std::clamp<std::int64_t>(monthsValue != nullptr ? monthsValue->integer().value_or(6) : 6, 1, 24);
    const AnalyticsBooks books(call.books);
    // One starting figure serves the scenario and both outcomes, so a difference between the
    // outcomes comes from the scenario alone.
    const Decimal startingCash = books.ledger().cash(call.today);
    const std::vector<ForecastMonth> baseline = forecast(books, count, call.today);

    // Points into call.books.scenarios, so that list must not change before the answer is built.
    const Scenario* scenario = nullptr;
    // Anything but text or a number, and an empty text, mean the baseline.
    std::optional<std::string> name = AgentToolbox::string(call.input["scenario"]);
    if (name && name->empty()) name.reset();
    JSONValue::Array saved;
    std::string savedList;
    // One pass finds the scenario and collects the saved names. It goes on after a match because
    // the answer lists every saved name, and the check for an earlier match lets the first of two
    // equal names win.
    for (const Scenario& candidate : call.books.scenarios) {
        if (!scenario && name && UnicodeText::equalIgnoringCase(candidate.name, *name)) scenario = &candidate;
        saved.emplace_back(candidate.name);
        savedList += (savedList.empty() ? "" : ", ") + candidate.name;
    }
    // Refused rather than answered with the baseline, which the caller could take for the
    // scenario's figures. The message lists the names to choose from.
    if (name && scenario == nullptr) {
        throw ToolError("No scenario named " + *name + ". Saved scenarios: " + savedList + ".");
    }

    // The baseline stays untouched next to the changed months, since the comparison at the end
    // needs it.
    const std::vector<ForecastMonth> shown =
        scenario != nullptr ? applyScenario(*scenario, baseline, startingCash) : baseline;
    JSONValue::Array months;
    months.reserve(shown.size());
    for (const ForecastMonth& month : shown) months.push_back(forecastMonth(month, call.books.reporting));
    JSONValue::Object answer{
        {"starting_cash", AgentToolbox::amount(startingCash, call.books.reporting)},
        {"scenario", scenario != nullptr ? JSONValue(scenario->name) : JSONValue()},
        {"saved_scenarios", JSONValue(std::move(saved))},
        {"months", JSONValue(std::move(months))},
        {"outcome", outcomeObject(shown, startingCash, call.books.reporting)},
        {"method",
         "Recurring items on their dates; open invoices and bills by due date (overdue ones in the first month); "
         "'other' is the average of up to 3 recent months of cash flows that weren't recurring, document payments "
         "or investments; bond coupons, deposit interest and maturities come from the holdings' own dates."},
    };
    // Added with a scenario alone; without one it would repeat the outcome above.
    if (scenario != nullptr)
        answer.insert_or_assign("baseline_outcome", outcomeObject(baseline, startingCash, call.books.reporting));
    return ToolOutcome{JSONValue(std::move(answer))};
}

ToolOutcome goalsAndBudgets(const ToolCall& call) {
    const AnalyticsBooks books(call.books);
    JSONValue::Array goals;
    // Archived goals are skipped before their status is worked out, so they cost no calculation
    // and leave no trace in the answer.
    for (const Goal& goal : call.books.goals) {
        if (!goal.isArchived) goals.push_back(goalObject(goalStatus(books, goal, call.today)));
    }
    JSONValue::Array budgets;
    // Which budgets appear, and in which order, is decided by budgetStatus; nothing is filtered
    // here.
    for (const BudgetStatus& status : budgetStatus(books, call.today))
        budgets.push_back(budgetObject(status, call.books.reporting));
    return ToolOutcome{JSONValue::makeObject({{"as_of", JSONValue(call.today.toString())},
                                              {"goals", JSONValue(std::move(goals))},
                                              {"budgets_this_month", JSONValue(std::move(budgets))}})};
}

} // namespace kelvo
