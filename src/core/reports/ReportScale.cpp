/*
 * Decides which display scales suit a report's largest figure and falls back to full for the rest.
 */
#include "core/reports/ReportScale.h"

#include <algorithm>

namespace kelvo {

Decimal divisor(ReportScale scale) {
    switch (scale) {
    case ReportScale::full: return Decimal(1);
    case ReportScale::thousands: return Decimal(1000);
    case ReportScale::millions: return Decimal(1000000);
    }
    return Decimal(1);
}

std::vector<ReportScale> offeredScales(const Decimal& largest) {
    std::vector<ReportScale> scales{ReportScale::full};
    for (const ReportScale scale : {ReportScale::thousands, ReportScale::millions}) {
        // Needs at least two digits before the decimal point: 25,000 offers thousands (25), 9,999
        // does not (9.999). The magnitude lets a large negative figure count too.
        if (largest.magnitude() / divisor(scale) >= Decimal(10)) scales.push_back(scale);
    }
    return scales;
}

ReportScale shownScale(ReportScale scale, const Decimal& largest) {
    const std::vector<ReportScale> offered = offeredScales(largest);
    return std::ranges::find(offered, scale) != offered.end() ? scale : ReportScale::full;
}

} // namespace kelvo
