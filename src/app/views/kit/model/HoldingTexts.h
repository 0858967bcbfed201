#pragma once

#include <string_view>
#include <vector>

#include <QString>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Holding.h"

/// How every screen writes a quantity of a holding (the investments page and its sheets, the
/// account panel of the chart), in the number locale and the interface language of the moment.
namespace kelvo::HoldingTexts {

/// The decimals `value` needs to be written exactly, at most 8 (0 for a whole number).
[[nodiscard]] int neededDecimals(const Decimal& value);
/// `value` in the number locale with exactly `decimals` decimals, grouped.
[[nodiscard]] QString number(const Decimal& value, int decimals);
/// The holding's unit word, translated.
[[nodiscard]] QString unitWord(const Holding& holding);
/// A quantity of the holding: money in its currency for bonds and deposits; else the number
/// (no decimals when whole, else two to eight) and the holding's unit word.
[[nodiscard]] QString quantityText(const Holding& holding, const Decimal& quantity);
/// A number of the holding's units with exactly `decimals` decimals and its unit word in the
/// plural form the interface language gives the quantity ("20 shares", in Arabic "٢٠ سهمًا").
[[nodiscard]] QString unitsText(const Holding& holding, const Decimal& quantity, int decimals);
/// The same for a unit word as a holding stores it in English ("shares", or the user's own).
[[nodiscard]] QString countedUnits(const Decimal& quantity, int decimals, std::string_view unit);

/// That the holdings priced in `currencies`, which have no rate on `today`, count at cost:
/// "SAR at cost · no Jan 1 rate".
[[nodiscard]] QString atCostWithoutRate(const std::vector<CurrencyCode>& currencies, LocalDate today);

} // namespace kelvo::HoldingTexts
