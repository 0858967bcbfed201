#pragma once

#include <optional>
#include <utility>

#include "core/analytics/AnalyticsBooks.h"
#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/records/CompanyValuation.h"

namespace kelvo {

// The company value rule applied on a day, and the growth figures beside it. Revenue and
// profit are the business's own: the profit and loss without the investment result accounts.

/// The rule applied on a day, in the reporting currency.
struct ValuationResult {
    /// What the basis stands for (zero for a fixed amount).
    Decimal basisAmount;
    /// Basis amount × multiple, rounded; or the fixed amount.
    Decimal base;
    /// Bank and cash accounts (zero unless cash less owed is set).
    Decimal cash;
    /// Total liabilities (zero unless cash less owed is set).
    Decimal owed;
    /// The investments' value (zero unless included and the books hold holdings).
    Decimal investments;
    /// base + cash − owed + investments.
    Decimal value;

    bool operator==(const ValuationResult&) const = default;
};

/// Growth figures on a day.
struct GrowthFigures {
    /// The first day of the books.
    std::optional<LocalDate> since;
    /// Revenue from the first day (1900-01-01 without one) through the day.
    Decimal allTimeRevenue;
    Decimal revenueTTM;
    Decimal profitTTM;
    /// Revenue of the twelve months before; none when the books begin after they start.
    std::optional<Decimal> revenuePriorTTM;
    /// Revenue of the whole calendar month of the day.
    Decimal monthRevenue;
    /// Revenue of that month a year earlier; none when the books begin after its first day.
    std::optional<Decimal> lastYearMonthRevenue;

    bool operator==(const GrowthFigures&) const = default;

    /// (revenueTTM − prior) ÷ prior; none without a prior above zero.
    [[nodiscard]] std::optional<Decimal> ttmGrowth() const;
    /// (monthRevenue − a year earlier) ÷ a year earlier; none without one above zero.
    [[nodiscard]] std::optional<Decimal> yearOnYear() const;
    /// profitTTM ÷ revenueTTM; none when revenue is not above zero.
    [[nodiscard]] std::optional<Decimal> ttmMargin() const;
};

/// The twelve months ending on `today`: from the day twelve months earlier (clamped to that
/// month's length) plus one day, through `today`.
[[nodiscard]] std::pair<LocalDate, LocalDate> trailingTwelveMonths(LocalDate today);

/// Revenue and profit over the twelve months ending on `today`.
[[nodiscard]] std::pair<Decimal, Decimal> trailingTwelveMonthsResult(const AnalyticsBooks& books, LocalDate today);

/// The amount `basis` stands for on `today`, unrounded.
[[nodiscard]] Decimal basisAmount(const AnalyticsBooks& books, CompanyValuation::Basis basis, LocalDate today);

/// The books' rule applied on `today`; none without a rule.
[[nodiscard]] std::optional<ValuationResult> companyValue(const AnalyticsBooks& books, LocalDate today);

/// The growth figures on `asOf`.
[[nodiscard]] GrowthFigures growthFigures(const AnalyticsBooks& books, LocalDate asOf);

} // namespace kelvo
