/*
 * Chooses the holdings table's columns by comparing the width left over with the name's minimum,
 * widest set first.
 */
#include "core/investments/HoldingsTableFit.h"

namespace kelvo {

std::optional<HoldingsTableFit> holdingsTableFit(std::int64_t raw) {
    // Checked before the cast, which would narrow 256 to 0 and pass it as `full`.
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<HoldingsTableFit>(raw);
}

HoldingsTableFit fitHoldingsTable(double width, double nameMin, double gap, double heldAt, double quantity,
                                  double price, double value, double gain) {
    if (nameMin <= width - (heldAt + quantity + price + value + gain) - 5 * gap) return HoldingsTableFit::full;
    if (nameMin <= width - (quantity + price + value + gain) - 4 * gap) return HoldingsTableFit::withoutHeldAt;
    return HoldingsTableFit::valueAndGainOnly;
}

} // namespace kelvo
