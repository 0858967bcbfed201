#pragma once

#include <vector>

#include "core/base/Decimal.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

/// What a sale took out of a holding: the cost in the holding's currency (not rounded), the
/// cost in the reporting currency and the share of the revaluations booked on the units sold.
struct RemovedCost {
    Decimal native;
    Decimal cost;
    Decimal revaluation;

    bool operator==(const RemovedCost&) const = default;
};

/// A holding replayed through its trades: never stored, rebuilt from the trades whenever a
/// figure is needed (see `replay`). Amounts in the reporting currency unless named native.
struct HoldingLedger {
    /// One purchase still (partly) held.
    struct Lot {
        /// Units left of the purchase.
        Decimal quantity;
        /// Their cost in the holding's currency.
        Decimal costNative;
        /// Their cost in the reporting currency.
        Decimal cost;

        bool operator==(const Lot&) const = default;
    };

    /// Units held.
    Decimal quantity;
    /// Cost of the units held in the holding's currency: the sum of unrounded native amounts.
    Decimal costNative;
    /// Cost of the units held, each amount added rounded first.
    Decimal cost;
    /// Revaluations booked on the units held, less the shares sales took out.
    Decimal revaluation;
    /// Open purchase lots, oldest first.
    std::vector<Lot> lots;
    /// Realized gains of the sales counted.
    Decimal realized;
    /// Income of the income trades counted, less the fees counted.
    Decimal income;
    /// Whether `lots` is kept. Only first-in-first-out sales read the lots, so a replay that
    /// meets no more of them stops keeping them: average cost would otherwise rescale every
    /// open lot at each sale, a cost that grows with purchases times sales.
    bool tracksLots = true;

    bool operator==(const HoldingLedger&) const = default;

    /// Takes `sold` units out by `method` and returns what they cost. Nothing held: zeros and
    /// no change. The whole holding or more: every cost and the revaluation, unrounded, and an
    /// empty ledger (extra units cost nothing). Part of it: the revaluation share and the
    /// reporting cost rounded to `scale` places (halves away from zero), the native cost not;
    /// average cost scales every lot down, first in first out empties the oldest lots first.
    RemovedCost remove(const Decimal& sold, CostMethod method, int scale);
};

} // namespace kelvo
