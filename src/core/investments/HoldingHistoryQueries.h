#pragma once

#include <optional>

#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/investments/HoldingPositions.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {

/// The quantity of `trade`'s holding held just before it: a stored trade sees the trades of
/// earlier days and those of its day stored before it, an unsaved one every trade of its day.
/// None when the holding is not in the books.
[[nodiscard]] std::optional<Decimal> heldBefore(const Workspace& books, const InvestmentTrade& trade);

/// For a sale of more than was held before it, what was held; none otherwise (and for other
/// kinds or a quantity not above zero).
[[nodiscard]] std::optional<Decimal> oversold(const Workspace& books, const InvestmentTrade& trade);

/// The holding's realized result and income over its whole life as of `asOf`.
struct LifetimeResults {
    Decimal realized;
    Decimal income;
    bool operator==(const LifetimeResults&) const = default;
};
[[nodiscard]] LifetimeResults lifetime(const Workspace& books, const Holding& holding, LocalDate asOf);

/// The date of the latest sale on or before `asOf` when the holding holds exactly nothing then;
/// none while units are held or when it was never sold.
[[nodiscard]] std::optional<LocalDate> soldOutDate(const Workspace& books, const Holding& holding, LocalDate asOf);

/// Whether the position's price is to be flagged as out of date: stale and valued at market.
[[nodiscard]] inline bool warnsStale(const HoldingPosition& position) {
    return position.isStale && position.valuation == InvestmentValuation::market;
}

} // namespace kelvo
