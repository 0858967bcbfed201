/*
 * Stores and reads a goal metric as its bare variant, and answers questions about its title and
 * unit. Those answers depend on the kind alone, which is the variant's index, so the account of a
 * spending goal never affects them.
 */
#include "core/records/GoalMetric.h"

namespace kelvo {

// The variant's coding is instantiated here only, not in every file that includes the header.
void JsonCoding<GoalMetric>::encode(JsonWriter& writer, const GoalMetric& metric) {
    JsonCoding<GoalMetric::Value>::encode(writer, metric.value);
}

// Starts from the default metric, cash, and replaces its value with the decoded case, so no
// wrapper object appears in the JSON.
GoalMetric JsonCoding<GoalMetric>::decode(JsonPullReader& reader, DecodeContext& context) {
    GoalMetric metric;
    metric.value = JsonCoding<GoalMetric::Value>::decode(reader, context);
    return metric;
}

std::string_view GoalMetric::title() const noexcept {
    // The switch has no default, which lets compilers warn when a new kind is given no title.
    switch (kind()) {
    case GoalMetricKind::cash: return "Cash";
    case GoalMetricKind::netWorth: return "Equity (book value)";
    case GoalMetricKind::monthlyRecurringRevenue: return "Monthly recurring revenue";
    case GoalMetricKind::revenueThisMonth: return "Revenue this month";
    case GoalMetricKind::netIncomeThisMonth: return "Net income this month";
    case GoalMetricKind::spendingThisMonth: return "Spending this month";
    case GoalMetricKind::overdueShare: return "Overdue share of receivables";
    case GoalMetricKind::cashCoverMonths: return "Months of costs covered by cash";
    case GoalMetricKind::grossMargin: return "Gross margin";
    case GoalMetricKind::averageDaysToPay: return "Average days to pay";
    case GoalMetricKind::netCashFlowAverage: return "Net cash flow (3-month average)";
    case GoalMetricKind::investmentsValue: return "Investments value";
    case GoalMetricKind::investmentIncomeThisYear: return "Investment income this year";
    case GoalMetricKind::unrealizedGain: return "Unrealized gain on investments";
    }
    // Reached only when the kind matches none of the cases; the title is then empty.
    return {};
}

// The unit tests are not exclusive with isMonthly: gross margin is both a percentage and a monthly
// figure.
bool GoalMetric::isPercent() const noexcept {
    return kind() == GoalMetricKind::overdueShare || kind() == GoalMetricKind::grossMargin;
}

bool GoalMetric::isDays() const noexcept { return kind() == GoalMetricKind::averageDaysToPay; }

bool GoalMetric::isMonths() const noexcept { return kind() == GoalMetricKind::cashCoverMonths; }

bool GoalMetric::isMonthly() const noexcept {
    switch (kind()) {
    case GoalMetricKind::spendingThisMonth:
    case GoalMetricKind::revenueThisMonth:
    case GoalMetricKind::netIncomeThisMonth:
    case GoalMetricKind::grossMargin: return true;
    // A newly added kind lands here and counts as not monthly until it is listed above.
    default: return false;
    }
}

} // namespace kelvo
