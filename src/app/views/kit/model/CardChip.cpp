/*
 * Turns a chip's tone into its pair of colour roles, and a series of values into the points of a
 * small trend line.
 */
#include "app/views/kit/model/CardChip.h"

#include <algorithm>

namespace kelvo {

ColorRole chipForeground(CardChip::Tone tone) noexcept {
    switch (tone) {
    case CardChip::Tone::positive: return ColorRole::positive;
    case CardChip::Tone::negative: return ColorRole::negative;
    case CardChip::Tone::warning: return ColorRole::warning;
    // Neutral leaves the switch and takes the grey role returned below it.
    case CardChip::Tone::neutral: break;
    }
    return ColorRole::textSecondary;
}

ColorRole chipBackground(CardChip::Tone tone) noexcept {
    switch (tone) {
    case CardChip::Tone::positive: return ColorRole::positiveSubtle;
    case CardChip::Tone::negative: return ColorRole::negativeSubtle;
    case CardChip::Tone::warning: return ColorRole::warningSubtle;
    case CardChip::Tone::neutral: break;
    }
    return ColorRole::bgHover;
}

std::vector<QPointF> Sparkline::points(const std::vector<double>& values) {
    std::vector<QPointF> points;
    if (values.empty()) return points;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const double lo = *low;
    double range = *high - lo;
    // A flat series would divide by zero; with 1 each value sits on the bottom line.
    if (range == 0) range = 1;
    // At least one gap, so a single value does not divide by zero. Values 10, 20, 30 step by 20
    // and land at y 21.5, 12 and 2.5.
    const double step = 40.0 / static_cast<double>(std::max<std::size_t>(values.size() - 1, 1));
    points.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        points.emplace_back(2.5 + static_cast<double>(i) * step, 2.5 + (1 - (values[i] - lo) / range) * 19);
    return points;
}

} // namespace kelvo
