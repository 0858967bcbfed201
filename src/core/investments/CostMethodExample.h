#pragma once

#include <optional>
#include <vector>

#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/Holding.h"

namespace kelvo {

/// A worked example of the two cost methods on one of the books' own holdings: its open lots
/// and a sale of half of what it holds, costed both ways. Built in memory, never stored.
struct CostMethodExample {
    /// One open purchase lot.
    struct Lot {
        Decimal quantity;
        /// Cost per unit in the holding's currency, rounded to its minor units.
        Decimal price;
        bool operator==(const Lot&) const = default;
    };
    /// The example sale under one method, in the reporting currency.
    struct Result {
        Decimal cost;
        Decimal gain;
        bool operator==(const Result&) const = default;
    };

    Holding holding;
    std::vector<Lot> lots;
    /// The quantity sold: half of what is held, rounded to a whole number.
    Decimal sell;
    Result average;
    Result fifo;

    bool operator==(const CostMethodExample&) const = default;
};

/// The example on `asOf` for the first holding, in stored order, that is not archived, not a
/// bond or deposit, has two open lots at two different unit costs, a price on or before the
/// day and a whole unit to sell; none when no holding fits.
[[nodiscard]] std::optional<CostMethodExample> costMethodExample(const Workspace& books, LocalDate asOf);

} // namespace kelvo
