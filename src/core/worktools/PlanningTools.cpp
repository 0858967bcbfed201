/*
 * Saves goals and scenarios from the JSON arguments of an agent's tool call. Both savers look a
 * record up by name ignoring case and build the new version apart from the books, so an argument
 * that throws leaves the stored record as it was. A goal is also measured against the books on the
 * day of the call, for its starting value and for the answer. A scenario's adjustments are parsed
 * one by one and put in as a whole list. Percent figures come in as percentages and are kept as
 * fractions.
 */
#include "core/agent/AgentToolbox.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/UnicodeText.h"
#include "core/documents/DocumentFigures.h"
#include "core/planning/GoalStatus.h"
#include "core/planning/GoalValues.h"
#include "core/records/RecurringItem.h"
#include "core/records/Scenario.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

// Gives the name without the spaces and tabs around it, or nothing when it is absent, not a text
// or blank. The callers turn nothing into their missing-name error.
std::optional<std::string> nameArgument(const JSONValue* value) {
    if (value == nullptr || value->kind() != JSONValue::Kind::string) return std::nullopt;
    std::string trimmed(trimmingSpacesAndTabs(*value->string()));
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

/// The books as the goal engine reads them (it asks the investments engine for the holdings'
/// totals itself). Lives no longer than `books`.
AnalyticsBooks goalBooks(const Workspace& books) { return AnalyticsBooks(books); }

// An unknown word gives nothing, which saveGoal reports together with the word. The other
// arguments come along because one metric needs an account.
std::optional<GoalMetric> metricNamed(std::string_view name, const JSONValue& input, const Workspace& books) {
    using M = GoalMetric;
    if (name == "cash") return M{M::Cash{}};
    if (name == "net_worth") return M{M::NetWorth{}};
    if (name == "mrr") return M{M::MonthlyRecurringRevenue{}};
    if (name == "revenue_this_month") return M{M::RevenueThisMonth{}};
    if (name == "net_income_this_month") return M{M::NetIncomeThisMonth{}};
    // The account is looked up only when this word is given, so a stored spending goal can get a
    // new target without naming its account again.
    if (name == "spending_this_month")
        return M{M::SpendingThisMonth{AgentToolbox::account(input, "account_code", books).id}};
    if (name == "overdue_share") return M{M::OverdueShare{}};
    if (name == "cash_cover_months") return M{M::CashCoverMonths{}};
    if (name == "gross_margin") return M{M::GrossMargin{}};
    if (name == "average_days_to_pay") return M{M::AverageDaysToPay{}};
    if (name == "net_cash_flow_average") return M{M::NetCashFlowAverage{}};
    if (name == "investments_value") return M{M::InvestmentsValue{}};
    if (name == "investment_income_this_year") return M{M::InvestmentIncomeThisYear{}};
    if (name == "unrealized_gain") return M{M::UnrealizedGain{}};
    return std::nullopt;
}

std::optional<Adjustment::Kind> adjustmentKind(std::string_view name) {
    using K = Adjustment::Kind;
    if (name == "add_income") return K::addIncome;
    if (name == "add_expense") return K::addExpense;
    if (name == "one_time") return K::oneTime;
    if (name == "change_income") return K::changeIncome;
    if (name == "change_expenses") return K::changeExpenses;
    if (name == "remove_recurring") return K::removeRecurring;
    return std::nullopt;
}

// Builds one adjustment or throws, so saveScenario never receives a half-filled one. The kind is
// settled first because it decides how the value is read and which other arguments are needed.
Adjustment adjustmentFrom(const JSONValue& item, const Workspace& books) {
    const std::optional<std::string> kindText =
        item.object() != nullptr ? AgentToolbox::string(item["kind"]) : std::nullopt;
    const std::optional<Adjustment::Kind> kind = kindText ? adjustmentKind(*kindText) : std::nullopt;
    if (!kind) {
        throw ToolError("Each adjustment needs a kind: add_expense, add_income, change_expenses, change_income, "
                        "one_time, remove_recurring");
    }
    const std::optional<LocalDate> start = AgentToolbox::date(item["start"]);
    if (!start) throw ToolError("Each adjustment needs a start date");
    Decimal value = AgentToolbox::decimal(item["value"], "value").value_or(Decimal());
    // The two change kinds are entered in percent and kept as a fraction: change_expenses with -10
    // is stored as -0.1, while add_expense with 500 stays 500.
    const bool percent = *kind == Adjustment::Kind::changeIncome || *kind == Adjustment::Kind::changeExpenses;
    if (percent) value = value / Decimal(100);
    Adjustment adjustment;
    adjustment.id = Uuid::random();
    adjustment.kind = *kind;
    adjustment.title = AgentToolbox::string(item["title"]).value_or(std::string(adjustmentTitle(*kind)));
    adjustment.value = value;
    adjustment.start = *start;
    adjustment.end = AgentToolbox::date(item["end"]);
    adjustment.isOn = true;
    if (item["account_code"] != nullptr) adjustment.accountID = AgentToolbox::account(item, "account_code", books).id;
    // A missing value was read as zero above, so a value left out and a value of zero both stop
    // here. Removing a recurring item needs no value but has to name the item.
    if (*kind != Adjustment::Kind::removeRecurring) {
        if (value.isZero()) throw ToolError(*kindText + " needs a value");
        return adjustment;
    }
    if (const JSONValue* name = item["recurring_name"]; name != nullptr && name->kind() == JSONValue::Kind::string) {
        // The link kept is the item's id, not its name. When two items share the name, the first
        // in the list is taken.
        for (const RecurringItem& recurring : books.recurring) {
            if (UnicodeText::equalIgnoringCase(recurring.name, *name->string())) {
                adjustment.recurringItemID = recurring.id;
                return adjustment;
            }
        }
    }
    throw ToolError("remove_recurring needs the recurring_name of an existing item (see list_recurring)");
}

} // namespace

// Adds, changes or removes the goal with the given name. A change starts from a copy of the stored
// goal, so arguments left out keep their stored values; a new goal needs a metric and a target,
// and also a deadline unless it is a guardrail.
ToolOutcome saveGoal(const ToolCall& call) {
    Workspace& books = call.books;
    const JSONValue& input = call.input;
    const std::optional<std::string> name = nameArgument(input["name"]);
    if (!name) throw AgentToolbox::missing("name");
    std::optional<std::size_t> existing;
    for (std::size_t at = 0; at < books.goals.size(); ++at) {
        if (UnicodeText::equalIgnoringCase(books.goals[at].name, *name)) {
            existing = at;
            break;
        }
    }
    // Removal is settled before the metric and target are read, so the name and remove=true are
    // enough.
    if (const JSONValue* remove = input["remove"]; remove != nullptr && remove->flag() == std::optional(true)) {
        if (!existing) throw ToolError("No goal named " + *name + ".");
        books.goals.erase(*existing);
        return ToolOutcome{JSONValue::makeObject({{"status", "removed"}, {"name", JSONValue(*name)}}), true};
    }
    const Goal* stored = existing ? &books.goals[*existing] : nullptr;

    std::optional<GoalMetric> metric;
    if (const JSONValue* given = input["metric"]; given != nullptr && given->kind() == JSONValue::Kind::string) {
        metric = metricNamed(*given->string(), input, books);
        if (!metric) throw ToolError("Unknown metric " + *given->string());
    } else if (stored != nullptr) {
        metric = stored->metric;
    }
    if (!metric) throw ToolError("A new goal needs a metric.");
    std::optional<Decimal> target = AgentToolbox::decimal(input["target"], "target");
    // Only a target given in this call is divided: 35 for a percent metric becomes 0.35. The
    // stored target is filled in after this step, because dividing it again would shrink it a
    // hundredfold with each save.
    if (target && metric->isPercent()) target = *target / Decimal(100);
    if (!target && stored != nullptr) target = stored->target;
    if (!target) throw ToolError("A new goal needs a target.");

    const std::optional<std::string> kindText = AgentToolbox::string(input["kind"]);
    const std::optional<std::string> directionText = AgentToolbox::optionWord(input, "save_goal", "direction");
    Goal goal;
    const AnalyticsBooks measured = goalBooks(books);
    if (stored != nullptr) goal = *stored;
    // The start value and date belong to the metric they were measured in, so a changed metric
    // measures them afresh. A new target or deadline alone leaves them as they were.
    if (stored == nullptr || !(stored->metric == *metric)) {
        if (stored == nullptr) {
            goal.id = Uuid::random();
            goal.name = *name;
        }
        goal.startValue = goalValue(measured, *metric, call.today);
        goal.startDate = call.today;
    }
    goal.kind = kindText == "guardrail" ? Goal::Kind::guardrail
                : kindText == "target"  ? Goal::Kind::target
                : stored != nullptr     ? stored->kind
                                        : Goal::Kind::target;
    goal.direction = directionText == "at_most"    ? Goal::Direction::atMost
                     : directionText == "at_least" ? Goal::Direction::atLeast
                     : stored != nullptr           ? stored->direction
                                                   : Goal::Direction::atLeast;
    goal.metric = *metric;
    goal.target = *target;
    // Leaving the deadline out keeps the stored one, while one that reads as no date clears it.
    // The check below sees the merged goal, so a guardrail turned into a target without a deadline
    // is refused.
    if (const JSONValue* deadline = input["deadline"]) goal.deadline = AgentToolbox::date(deadline);
    if (goal.kind == Goal::Kind::target && !goal.deadline) {
        throw ToolError("A target needs a deadline; use kind guardrail for a limit that always applies.");
    }
    // The status and the name are taken before the goal is moved into the list, since the local
    // goal can't be relied on afterwards.
    const GoalStatus status = goalStatus(measured, goal, call.today);
    const std::string storedName = goal.name;
    if (existing) {
        books.goals.replace(*existing, std::move(goal));
    } else {
        books.goals.append(std::move(goal));
    }
    return ToolOutcome{JSONValue::makeObject({{"status", JSONValue(existing ? "changed" : "added")},
                                              {"name", JSONValue(storedName)},
                                              {"current", JSONValue::money(status.current)},
                                              {"state", JSONValue(enumName(status.state))}}),
                       true};
}

// Adds a scenario, or replaces the plan of the one with that name while keeping its id and the
// stored spelling of its name.
ToolOutcome saveScenario(const ToolCall& call) {
    Workspace& books = call.books;
    const std::optional<std::string> name = nameArgument(call.input["name"]);
    if (!name) throw AgentToolbox::missing("name");
    // The list replaces the scenario's whole plan, so an empty one is how the plan is cleared,
    // never a list left out.
    const JSONValue::Array* items = call.input["adjustments"] != nullptr ? call.input["adjustments"]->array() : nullptr;
    if (items == nullptr) {
        throw ToolError(AgentToolbox::missing("adjustments").message() +
                        ": the whole list of changes, or an empty list to clear the plan.");
    }
    // The whole list is parsed before the books are touched, so one bad adjustment leaves the
    // stored plan intact. The count is taken before the list is moved away.
    std::vector<Adjustment> adjustments;
    for (const JSONValue& item : *items) adjustments.push_back(adjustmentFrom(item, books));
    const std::size_t count = adjustments.size();
    for (std::size_t at = 0; at < books.scenarios.size(); ++at) {
        if (!UnicodeText::equalIgnoringCase(books.scenarios[at].name, *name)) continue;
        Scenario scenario = books.scenarios[at];
        scenario.adjustments = std::move(adjustments);
        const std::string storedName = scenario.name;
        books.scenarios.replace(at, std::move(scenario));
        return ToolOutcome{
            JSONValue::makeObject(
                {{"status", "changed"}, {"name", JSONValue(storedName)}, {"adjustments", JSONValue(count)}}),
            true};
    }
    Scenario scenario;
    scenario.id = Uuid::random();
    scenario.name = *name;
    scenario.adjustments = std::move(adjustments);
    books.scenarios.append(std::move(scenario));
    return ToolOutcome{
        JSONValue::makeObject({{"status", "added"}, {"name", JSONValue(*name)}, {"adjustments", JSONValue(count)}}),
        true};
}

} // namespace kelvo
