/*
 * Turns a goal's status into shares of a bar, a guardrail against a scale that grows with its
 * current value and any other goal by its progress, and then turns those shares into widths and
 * offsets.
 */
#include "app/views/goals/model/GoalBarModel.h"

#include <algorithm>

namespace kelvo {

GoalBarModel::GoalBarModel(const GoalStatus& status) {
    const Goal& goal = status.goal;
    if (goal.kind == Goal::Kind::guardrail) {
        // The limit normally sits at two thirds of the track, the last third left for overshoot.
        const Decimal scale = std::max({goal.target * Decimal::parse("1.5").value(),
                                        status.current * Decimal::parse("1.1").value(), Decimal::parse("0.0001").value()});
        // With a target of 100 and a current value of 50 the scale is 150, so fill is 0.33 and
        // tick 0.67; at 150 the scale is 165 and fill 0.91. The 0.0001 floor keeps the divisor
        // above zero when both are zero.
        fill = std::clamp((status.current / scale).toDouble(), 0.0, 1.0);
        tick = (goal.target / scale).toDouble();
        color = status.state == GoalStatus::State::breached ? ColorRole::negative : ColorRole::chartLine;
    } else {
        fill = std::min(status.progress.toDouble(), 1.0);
        if (status.state == GoalStatus::State::met) {
            color = ColorRole::positive;
        } else {
            if (status.expected) tick = status.expected->toDouble();
            color = status.state == GoalStatus::State::behind ? ColorRole::warning : ColorRole::chartLine;
        }
    }
    if (goal.isArchived) {
        color = ColorRole::textTertiary;
        opacity = 0.6;
    }
}

double GoalBarModel::fillWidth(double width, double height) const {
    return fill > 0 ? std::max(height, fill * width) : 0;
}

double GoalBarModel::tickOffset(double width) const {
    // On a track 200 wide, a tick of 0.5 starts at 99, and a tick of 1 is held at 198.
    return std::min(std::max(width * tick.value_or(0) - 1, 0.0), width - 2);
}

} // namespace kelvo
