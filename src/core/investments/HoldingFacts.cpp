/*
 * Reads names, units, prices and valuation from a single record, falling back from what the record
 * sets itself to the defaults of its type in `properties`.
 */
#include "core/investments/HoldingFacts.h"

namespace kelvo {

std::string displayName(const Holding& holding) {
    return holding.symbol ? holding.name + " \u00B7 " + *holding.symbol : holding.name;
}

std::string unitLabel(const Holding& holding) {
    if (holding.unit && !holding.unit->empty()) return *holding.unit;
    if (holding.type == InvestmentType::crypto && holding.symbol && !holding.symbol->empty()) return *holding.symbol;
    return std::string(properties(holding.type).unit);
}

std::string unitLabel(const Holding& holding, std::string_view count) {
    std::string label = unitLabel(holding);
    // The count is compared as text, so "1.0" keeps the plural. A unit of the user's own that
    // equals the type's word is treated as that word.
    if (count != "1" || label != properties(holding.type).unit) return label;
    if (label == "shares" || label == "units" || label == "coins") label.pop_back();
    return label;
}

const PricePoint* priceOn(const Holding& holding, LocalDate day) {
    const PricePoint* best = nullptr;
    for (const PricePoint& point : holding.prices) {
        // The whole list is scanned, so prices need not be in date order. The strict `<` keeps the
        // first of two equal dates.
        if (point.date <= day && (best == nullptr || best->date < point.date)) best = &point;
    }
    return best;
}

const PricePoint* latestPrice(const Holding& holding) {
    const PricePoint* best = nullptr;
    for (const PricePoint& point : holding.prices) {
        if (best == nullptr || best->date < point.date) best = &point;
    }
    return best;
}

Decimal unitValue(const Holding& holding, const Decimal& quoted) {
    // A bond quoted at 98.5 is worth 0.985 per unit of face value.
    return properties(holding.type).pricedInPercent ? quoted / Decimal(100) : quoted;
}

InvestmentValuation valuationOf(const InvestmentSettings& settings, InvestmentType type) {
    const auto found = settings.valuation.find(std::string(enumName(type)));
    if (found != settings.valuation.end()) return found->second;
    return properties(type).marketByDefault ? InvestmentValuation::market : InvestmentValuation::cost;
}

} // namespace kelvo
