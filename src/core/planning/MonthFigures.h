#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {

/// What the business earned and spent in one calendar month, and what moved through its cash.
struct MonthFigures {
    LocalDate month; ///< first day
    Decimal income;
    Decimal expenses;
    Decimal cashIn;
    Decimal cashOut;
    Decimal endingCash;

    [[nodiscard]] Decimal netIncome() const { return income - expenses; }
    [[nodiscard]] Decimal netCashFlow() const { return cashIn - cashOut; }
    bool operator==(const MonthFigures&) const = default;
};

/// How fast cash is used up, as of a day.
struct BurnFigures {
    Decimal monthlySpend;
    Decimal netCashFlow;
    Decimal averageNetCashFlow;
    std::optional<Decimal> runwayMonths;
    std::optional<Decimal> zeroRevenueRunwayMonths;
    std::optional<Decimal> withInvestmentsMonths;
    bool operator==(const BurnFigures&) const = default;
};

/// The figures of the month containing `date`; cash moved before the books start and by
/// investment entries is left out of cash in and out.
[[nodiscard]] MonthFigures monthFigures(const AnalyticsBooks& books, LocalDate date);
/// First days of today's month and those before it, newest first, at most `count` (a count
/// below 1 gives none), none before the books start's month.
[[nodiscard]] std::vector<LocalDate> recentMonths(const AnalyticsBooks& books, std::int64_t count, LocalDate today);
/// The figures of the `count` months ending with today's, oldest first (a count below 1 gives none).
[[nodiscard]] std::vector<MonthFigures> monthlyHistory(const AnalyticsBooks& books, std::int64_t count,
                                                       LocalDate today);
/// The burn of the recent three months and the runways on today's cash.
[[nodiscard]] BurnFigures burn(const AnalyticsBooks& books, LocalDate today);

} // namespace kelvo
