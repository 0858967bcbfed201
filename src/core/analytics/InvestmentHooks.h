#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

// What the analytics and planning engines ask of the investments engine. They sit beside it,
// not above it, so they take its answers through these hooks: the caller that has both sets
// them, and an unset hook answers as books without holdings would (no events, zero values).

/// One expected cash event of a bond or deposit: a coupon or interest payment, or the
/// repayment at maturity, in the reporting currency.
struct ExpectedInvestmentCash {
    enum class Kind : std::uint8_t { income, maturity };
    Uuid holdingID;
    std::string holdingName;
    Kind kind = Kind::income;
    LocalDate date;
    Decimal amount;
    bool operator==(const ExpectedInvestmentCash&) const = default;
};

/// The totals of all holdings on a day, in the reporting currency.
struct InvestmentTotals {
    Decimal value;   ///< market value of the open positions
    Decimal cost;    ///< their cost
    Decimal income;  ///< dividends and interest since the start of the fiscal year
    bool operator==(const InvestmentTotals&) const = default;
};

/// A market-valued holding that is not a deposit, with the date of its latest price.
struct PricedHolding {
    Uuid holdingID;
    std::string name;
    LocalDate priceDate;
    bool operator==(const PricedHolding&) const = default;
};

/// The investments engine's answers, each optional.
struct InvestmentHooks {
    /// The expected cash events from the first through the last day.
    std::function<std::vector<ExpectedInvestmentCash>(LocalDate, LocalDate)> cashEvents;
    /// The totals of the holdings on a day.
    std::function<InvestmentTotals(LocalDate)> totals;
    /// The open market-valued positions with a price, as of a day.
    std::function<std::vector<PricedHolding>(LocalDate)> pricedHoldings;

    [[nodiscard]] std::vector<ExpectedInvestmentCash> events(LocalDate from, LocalDate through) const {
        return cashEvents ? cashEvents(from, through) : std::vector<ExpectedInvestmentCash>{};
    }
    [[nodiscard]] InvestmentTotals totalsOn(LocalDate day) const { return totals ? totals(day) : InvestmentTotals{}; }
    [[nodiscard]] std::vector<PricedHolding> priced(LocalDate day) const {
        return pricedHoldings ? pricedHoldings(day) : std::vector<PricedHolding>{};
    }
};

} // namespace kelvo
