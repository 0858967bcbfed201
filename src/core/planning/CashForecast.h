#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {

/// The money expected in and out of the cash accounts in one month, in the reporting currency.
struct ForecastMonth {
    LocalDate month; ///< first day
    Decimal recurringIn;
    Decimal recurringOut;
    Decimal invoicesDue;
    Decimal billsDue;
    Decimal otherIn;
    Decimal otherOut;
    Decimal investmentIncome;
    Decimal maturing;
    std::map<Uuid, Decimal> recurringInByItem;
    std::map<Uuid, Decimal> recurringOutByItem;
    std::map<Uuid, Decimal> recurringOutByAccount; ///< by the items' debit account
    Decimal endingCash;

    [[nodiscard]] Decimal cashIn() const { return recurringIn + invoicesDue + otherIn + investmentIncome + maturing; }
    [[nodiscard]] Decimal cashOut() const { return recurringOut + billsDue + otherOut; }
    [[nodiscard]] Decimal net() const { return cashIn() - cashOut(); }
    bool operator==(const ForecastMonth&) const = default;
};

/// max(`months`, 1) forecast months from the month after today's. Recurring runs not yet made,
/// open installments of issued invoices and bills (overdue ones in the first month, overdue
/// invoices scaled by the collection share), the average other money of the recent months
/// (a negative averaging setting counts as none) and the investments' expected cash events.
[[nodiscard]] std::vector<ForecastMonth> forecast(const AnalyticsBooks& books, std::int64_t months, LocalDate today);

} // namespace kelvo
