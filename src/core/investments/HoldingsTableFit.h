#pragma once

#include <cstdint>
#include <optional>

namespace kelvo {

/// Which columns of the holdings table fit beside the name column, widest set first.
enum class HoldingsTableFit : std::uint8_t {
    full = 0,             ///< held at, quantity, last price, value, gain
    withoutHeldAt = 1,    ///< quantity, last price, value, gain
    valueAndGainOnly = 2, ///< value, gain
};

/// The fit with raw value `raw`; none outside 0 to 2.
[[nodiscard]] std::optional<HoldingsTableFit> holdingsTableFit(std::int64_t raw);

/// The widest column set that leaves the name at least `nameMin` of `width` (an exact fit
/// fits), each column costing its width and one `gap`; value and gain alone when nothing
/// wider fits, whatever the width.
[[nodiscard]] HoldingsTableFit fitHoldingsTable(double width, double nameMin, double gap, double heldAt,
                                                double quantity, double price, double value, double gain);

} // namespace kelvo
