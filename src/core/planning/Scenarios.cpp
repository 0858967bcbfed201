/*
 * Replays a cash forecast with a scenario's adjustments and condenses a run of months into
 * comparable figures. `applyScenario` copies each month, lets `apply` change the copy and carries
 * the cash forward; `outcome` reads the ending cash set there, so it belongs after it.
 */
#include "core/planning/Scenarios.h"

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {
namespace {

Decimal entryOf(const std::map<Uuid, Decimal>& values, const std::optional<Uuid>& id) {
    if (!id) return Decimal();
    const auto found = values.find(*id);
    return found == values.end() ? Decimal() : found->second;
}

void apply(const Adjustment& change, const ForecastMonth& given, ForecastMonth& month) {
    using K = Adjustment::Kind;
    const Decimal& v = change.value;
    switch (change.kind) {
    case K::addIncome: month.otherIn += v; break;
    case K::addExpense: month.otherOut += v; break;
    case K::oneTime:
        // Confines the change to its start month, whatever its end. A value of -300 adds 300 to
        // the money going out.
        if (change.start.startOfMonth() != month.month) break;
        if (v < Decimal()) {
            month.otherOut -= v;
        } else {
            month.otherIn += v;
        }
        break;
    case K::changeIncome:
        // The value is a fraction: 0.1 turns 2000 into 2200. It works on the month as changed so
        // far, so income added by an earlier adjustment is scaled too.
        month.recurringIn += roundedTo(month.recurringIn * v, 2);
        month.otherIn += roundedTo(month.otherIn * v, 2);
        break;
    case K::changeExpenses:
        if (change.accountID) {
            // The base is the account's amount in the untouched forecast. Two changes of 0.1 on
            // 500 add 50 each, without compounding.
            month.recurringOut += roundedTo(entryOf(given.recurringOutByAccount, change.accountID) * v, 2);
        } else {
            month.recurringOut += roundedTo(month.recurringOut * v, 2);
            month.otherOut += roundedTo(month.otherOut * v, 2);
        }
        break;
    case K::removeRecurring:
        if (!change.recurringItemID) break;
        month.recurringIn -= entryOf(given.recurringInByItem, change.recurringItemID);
        month.recurringOut -= entryOf(given.recurringOutByItem, change.recurringItemID);
        break;
    }
}

} // namespace

std::vector<ForecastMonth> applyScenario(const Scenario& scenario, std::span<const ForecastMonth> months,
                                         const Decimal& startingCash) {
    std::vector<ForecastMonth> result;
    result.reserve(months.size());
    Decimal running = startingCash;
    for (const ForecastMonth& given : months) {
        ForecastMonth month = given;
        for (const Adjustment& change : scenario.adjustments) {
            // Whole months count: a start on 20 March includes March, and an end on 15 June
            // includes June.
            if (!change.isOn || month.month < change.start.startOfMonth() ||
                (change.end && *change.end < month.month)) {
                continue;
            }
            apply(change, given, month);
        }
        // A change in one month thus carries into the ending cash of the months after it.
        running += month.net();
        month.endingCash = running;
        result.push_back(std::move(month));
    }
    return result;
}

ScenarioOutcome outcome(std::span<const ForecastMonth> months, const Decimal& startingCash) {
    ScenarioOutcome result;
    result.endingCash = months.empty() ? startingCash : months.back().endingCash;
    const ForecastMonth* lowest = nullptr;
    for (const ForecastMonth& m : months) {
        // The strict comparison keeps the earliest of equally low months. Starting from 1000 with
        // month ends of 1200, 700 and 700, the second month is reported.
        if (lowest == nullptr || m.endingCash < lowest->endingCash) lowest = &m;
        if (m.net() < Decimal()) ++result.monthsLosingCash;
        result.totalNet += m.net();
    }
    result.lowestCash = lowest != nullptr && lowest->endingCash <= startingCash ? lowest->endingCash : startingCash;
    if (lowest != nullptr && lowest->endingCash < startingCash) result.lowestMonth = lowest->month;
    return result;
}

} // namespace kelvo
