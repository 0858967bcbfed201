#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"

namespace kelvo {

/// Which figure of the books a goal follows, without the account of a spending goal. Its case
/// names are the keys under which a metric is stored.
enum class GoalMetricKind : std::uint8_t {
    cash,
    netWorth,
    monthlyRecurringRevenue,
    revenueThisMonth,
    netIncomeThisMonth,
    spendingThisMonth,
    overdueShare,
    cashCoverMonths,
    grossMargin,
    averageDaysToPay,
    netCashFlowAverage,
    investmentsValue,
    investmentIncomeThisYear,
    unrealizedGain,
};

/// The fourteen kinds in their declaration order, with their stored names.
constexpr auto enumCases(GoalMetricKind) {
    using K = GoalMetricKind;
    return std::to_array<EnumCase<K>>({{K::cash, "cash"},
                                       {K::netWorth, "netWorth"},
                                       {K::monthlyRecurringRevenue, "monthlyRecurringRevenue"},
                                       {K::revenueThisMonth, "revenueThisMonth"},
                                       {K::netIncomeThisMonth, "netIncomeThisMonth"},
                                       {K::spendingThisMonth, "spendingThisMonth"},
                                       {K::overdueShare, "overdueShare"},
                                       {K::cashCoverMonths, "cashCoverMonths"},
                                       {K::grossMargin, "grossMargin"},
                                       {K::averageDaysToPay, "averageDaysToPay"},
                                       {K::netCashFlowAverage, "netCashFlowAverage"},
                                       {K::investmentsValue, "investmentsValue"},
                                       {K::investmentIncomeThisYear, "investmentIncomeThisYear"},
                                       {K::unrealizedGain, "unrealizedGain"}});
}

/// One case of `GoalMetric` without payload; it is stored as {"<name>": {}}.
template <GoalMetricKind K>
struct GoalMetricCase {
    static constexpr std::string_view jsonCase = enumName(K);
    bool operator==(const GoalMetricCase&) const = default;
    static constexpr auto jsonFields() { return jsonFieldList<GoalMetricCase>(); }
};

/// The spending of one account this month; stored as {"spendingThisMonth": {"accountID": id}}.
template <>
struct GoalMetricCase<GoalMetricKind::spendingThisMonth> {
    static constexpr std::string_view jsonCase = "spendingThisMonth";
    /// The account whose month-to-date spending is followed (required when read).
    Uuid accountID;
    bool operator==(const GoalMetricCase&) const = default;
    static constexpr auto jsonFields() { return jsonFieldList(jsonRequired<&GoalMetricCase::accountID>("accountID")); }
};

/// The figure a goal follows: one of fourteen metrics, one of which names an account.
///
///     GoalMetric cash{GoalMetric::Cash{}};
///     GoalMetric rent{GoalMetric::SpendingThisMonth{rentAccountID}};
struct GoalMetric {
    using Cash = GoalMetricCase<GoalMetricKind::cash>;
    using NetWorth = GoalMetricCase<GoalMetricKind::netWorth>;
    using MonthlyRecurringRevenue = GoalMetricCase<GoalMetricKind::monthlyRecurringRevenue>;
    using RevenueThisMonth = GoalMetricCase<GoalMetricKind::revenueThisMonth>;
    using NetIncomeThisMonth = GoalMetricCase<GoalMetricKind::netIncomeThisMonth>;
    using SpendingThisMonth = GoalMetricCase<GoalMetricKind::spendingThisMonth>;
    using OverdueShare = GoalMetricCase<GoalMetricKind::overdueShare>;
    using CashCoverMonths = GoalMetricCase<GoalMetricKind::cashCoverMonths>;
    using GrossMargin = GoalMetricCase<GoalMetricKind::grossMargin>;
    using AverageDaysToPay = GoalMetricCase<GoalMetricKind::averageDaysToPay>;
    using NetCashFlowAverage = GoalMetricCase<GoalMetricKind::netCashFlowAverage>;
    using InvestmentsValue = GoalMetricCase<GoalMetricKind::investmentsValue>;
    using InvestmentIncomeThisYear = GoalMetricCase<GoalMetricKind::investmentIncomeThisYear>;
    using UnrealizedGain = GoalMetricCase<GoalMetricKind::unrealizedGain>;

    /// The alternatives in the order of `GoalMetricKind`, so the index is the kind.
    using Value = std::variant<Cash, NetWorth, MonthlyRecurringRevenue, RevenueThisMonth, NetIncomeThisMonth,
                               SpendingThisMonth, OverdueShare, CashCoverMonths, GrossMargin, AverageDaysToPay,
                               NetCashFlowAverage, InvestmentsValue, InvestmentIncomeThisYear, UnrealizedGain>;

    /// The case and, for a spending goal, its account.
    Value value;

    /// Cash, the metric of a record not yet read.
    GoalMetric() = default;
    /// The metric of one case.
    template <GoalMetricKind K>
    explicit GoalMetric(GoalMetricCase<K> metric) : value(metric) {}

    /// Which metric this is.
    [[nodiscard]] GoalMetricKind kind() const noexcept { return static_cast<GoalMetricKind>(value.index()); }
    /// The account of a spending goal; none for every other metric.
    [[nodiscard]] const Uuid* spendingAccountID() const noexcept {
        const auto* spending = std::get_if<SpendingThisMonth>(&value);
        return spending != nullptr ? &spending->accountID : nullptr;
    }

    /// The English title ("Cash", "Spending this month"), the source text screens translate.
    [[nodiscard]] std::string_view title() const noexcept;
    /// Measured as a fraction shown as a percentage: overdue share and gross margin.
    [[nodiscard]] bool isPercent() const noexcept;
    /// Measured in days: average days to pay.
    [[nodiscard]] bool isDays() const noexcept;
    /// Measured in months: months of costs covered by cash.
    [[nodiscard]] bool isMonths() const noexcept;
    /// Measures one month's flow rather than a level: spending, revenue and net income this
    /// month, and gross margin.
    [[nodiscard]] bool isMonthly() const noexcept;

    /// Same case and, for spending goals, the same account.
    bool operator==(const GoalMetric&) const = default;
};

/// An object with exactly one key naming the case (other keys are not counted).
template <>
struct JsonCoding<GoalMetric> {
    static void encode(JsonWriter& writer, const GoalMetric& metric);
    static GoalMetric decode(JsonPullReader& reader, DecodeContext& context);
};

} // namespace kelvo
