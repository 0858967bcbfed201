#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"

namespace kelvo {

/// How report amounts are divided for display; coded as the case name.
enum class ReportScale : std::uint8_t { full, thousands, millions };
constexpr auto enumCases(ReportScale) {
    return std::to_array<EnumCase<ReportScale>>(
        {{ReportScale::full, "full"}, {ReportScale::thousands, "thousands"}, {ReportScale::millions, "millions"}});
}

/// 1, 1000 or 1000000.
[[nodiscard]] Decimal divisor(ReportScale scale);

/// The scales worth offering for a report whose largest figure is `largest`: full always,
/// thousands from a magnitude of 10,000, millions from 10,000,000.
[[nodiscard]] std::vector<ReportScale> offeredScales(const Decimal& largest);

/// `scale` when offered for `largest`, else full (never the next smaller scale).
[[nodiscard]] ReportScale shownScale(ReportScale scale, const Decimal& largest);

} // namespace kelvo
