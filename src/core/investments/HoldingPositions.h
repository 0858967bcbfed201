#pragma once

#include <optional>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/investments/HoldingReplay.h"
#include "core/records/Holding.h"

namespace kelvo {

/// A holding's position on a date, from its trades replayed and its prices. Money in the
/// reporting currency unless named native.
struct HoldingPosition {
    /// The holding as the books hold it (or as passed in when they do not).
    Holding holding;
    /// Quantity held on the date.
    Decimal quantity;
    /// Cost of what is held in the holding's currency.
    Decimal costNative;
    /// Cost of what is held.
    Decimal cost;
    /// Revaluations booked on what is held.
    Decimal revaluation;
    /// The price that counts on the date; none without one dated on or before it.
    std::optional<PricePoint> price;
    /// Value on the date, rounded: the price's when one counts and converts, else the cost.
    Decimal value;
    /// The valuation in force: the holding's own, else the books' choice for its type.
    InvestmentValuation valuation = InvestmentValuation::market;
    /// Realized gains of the sales from the start date given through the date.
    Decimal realized;
    /// Income less fees from the start date given through the date.
    Decimal income;
    /// Held, not a deposit, and its price missing or more than 30 days old.
    bool isStale = false;
    /// A price counts but the books have no rate of the holding's currency on the date to
    /// convert it at: the value stays at the cost the books carry.
    bool lacksRate = false;

    bool operator==(const HoldingPosition&) const = default;

    /// `value` − `cost`.
    [[nodiscard]] Decimal unrealized() const { return value - cost; }
    /// `cost` + `revaluation`: the book value the ledger carries for the holding.
    [[nodiscard]] Decimal booked() const { return cost + revaluation; }
    /// The unrealized result as a percent of cost to one place; none when cost is not above 0.
    [[nodiscard]] std::optional<Decimal> unrealizedPercent() const;
    /// Anything held.
    [[nodiscard]] bool isOpen() const { return quantity > Decimal(0); }
    /// Native cost per unit held, unrounded; none when nothing is held.
    [[nodiscard]] std::optional<Decimal> averageCost() const;
};

/// The totals of the holdings on a date (see `investmentSummary`).
struct InvestmentSummary {
    Decimal value;
    Decimal cost;
    Decimal booked;
    Decimal realized;
    Decimal income;
    std::int64_t openCount = 0;
    std::int64_t staleCount = 0;
    std::optional<LocalDate> latestPriceDate;
    /// The currencies of the open positions that lack a rate (valued at cost), each once, in
    /// code order.
    std::vector<CurrencyCode> missingRates;

    bool operator==(const InvestmentSummary&) const = default;

    [[nodiscard]] Decimal unrealized() const { return value - cost; }
    /// The unrealized result as a percent of cost to one place; none when cost is not above 0.
    [[nodiscard]] std::optional<Decimal> unrealizedPercent() const;
};

/// The ledger balance of the accounts holdings book to against the holdings' book value.
struct InvestmentCheck {
    Decimal ledger;
    Decimal holdings;

    bool operator==(const InvestmentCheck&) const = default;
    [[nodiscard]] Decimal difference() const { return ledger - holdings; }
};

/// The position of `holding`, as given, on `asOf` (realized gains and income counted from `from`,
/// from the first trade without it), replaying `history`. The market value converts at the books' rate of
/// the day; without a rate above zero the price is not converted and the value is the cost.
[[nodiscard]] HoldingPosition position(const Workspace& books, const Holding& holding, const HoldingHistory& history,
                                       LocalDate asOf, std::optional<LocalDate> from);

/// The position of `holding` on `asOf` from `ledger`, its replay through that day: what
/// `position` gives after replaying, for a caller that replays once over many days.
[[nodiscard]] HoldingPosition positionOn(const Workspace& books, const Holding& holding, const HoldingLedger& ledger,
                                         LocalDate asOf);

/// The same for the books' holding with `holding`'s id (`holding` itself when the books do not
/// have it), finding its history first.
[[nodiscard]] HoldingPosition position(const Workspace& books, const Holding& holding, LocalDate asOf,
                                       std::optional<LocalDate> from = std::nullopt);

/// The positions of the holdings that are not archived, in the books' order; those holding
/// nothing only with `includeClosed`. Indexes the books once.
[[nodiscard]] std::vector<HoldingPosition> positions(const Workspace& books, LocalDate asOf,
                                                     std::optional<LocalDate> from, bool includeClosed);

/// The value of the open positions on `asOf`.
[[nodiscard]] Decimal investmentsValue(const Workspace& books, LocalDate asOf);

/// The totals of the positions on `asOf` (of those booking to `accountID` when given): value,
/// cost and book value of the open ones that are not archived, realized gains and income since
/// the start of the fiscal year of `asOf` of every holding, archived ones included, the counts,
/// the latest price date and the currencies without a rate.
[[nodiscard]] InvestmentSummary investmentSummary(const Workspace& books, LocalDate asOf,
                                                  const std::optional<Uuid>& accountID = std::nullopt);

/// What the accounts holdings book to hold on `asOf` against the holdings' book value (archived
/// holdings included); none for books without holdings.
[[nodiscard]] std::optional<InvestmentCheck> investmentCheck(const Workspace& books, LocalDate asOf);

} // namespace kelvo
