#pragma once

#include <optional>

#include "app/views/kit/model/Colors.h"
#include "core/planning/GoalStatus.h"

namespace kelvo {

/// The geometry of a goal's progress bar, from one status: how much of the track is filled,
/// where the tick stands (the expected point of a target, the limit of a guardrail) and the
/// fill's colour. Worked out in decimals; turned into doubles only for drawing.
struct GoalBarModel {
    double fill = 0;             ///< share of the track filled, 0 to 1
    std::optional<double> tick;  ///< share of the track width; none: no tick
    ColorRole color = ColorRole::chartLine;
    double opacity = 1;          ///< of the fill: 0.6 for an archived goal

    explicit GoalBarModel(const GoalStatus& status);

    /// The filled width on a track `width` wide and `height` thick: at least as wide as it is
    /// thick while anything is filled, so a small progress still shows as a dot.
    [[nodiscard]] double fillWidth(double width, double height) const;
    /// The tick's leading offset on a track `width` wide: centred on its place, never off the track.
    [[nodiscard]] double tickOffset(double width) const;
};

} // namespace kelvo
