#pragma once

#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentSettings.h"

namespace kelvo {

// What one holding, or the investment settings alone, say: read from the record, nothing else.

/// The name, then " · " and the symbol when there is one.
[[nodiscard]] std::string displayName(const Holding& holding);

/// The word for what the quantity counts: the holding's own unit when set and not empty, else
/// the type's, except that crypto takes its symbol when there is one.
[[nodiscard]] std::string unitLabel(const Holding& holding);
/// `unitLabel` as English writes it after the count `count` (the count's own text, "1", "1.5"):
/// the type's word in the singular after a count of exactly one ("1 share", "1 coin"), the
/// plural otherwise ("0 shares", "1.5 shares"); a unit word of the user's own or a coin's symbol
/// as it is.
[[nodiscard]] std::string unitLabel(const Holding& holding, std::string_view count);

/// The price that counts on `day`: the latest dated on or before it (of equal dates, the first
/// in the list); none when no price is that old. Points into `holding`.
[[nodiscard]] const PricePoint* priceOn(const Holding& holding, LocalDate day);

/// The price with the latest date (of equal dates, the first); none without prices.
[[nodiscard]] const PricePoint* latestPrice(const Holding& holding);

/// The value of one unit at `quoted`: bonds are quoted per 100 of face value, so their price is
/// divided by 100; other types take the price as it is. Not rounded.
[[nodiscard]] Decimal unitValue(const Holding& holding, const Decimal& quoted);

/// The books' valuation of `type`: the settings' entry under the type's stored text, else
/// market for the types valued at market by default and cost for the others.
[[nodiscard]] InvestmentValuation valuationOf(const InvestmentSettings& settings, InvestmentType type);

} // namespace kelvo
