#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/records/GoalMetric.h"

namespace kelvo {

/// A figure of the books followed over time: a target to reach (usually by a deadline) or a
/// guardrail to stay on the right side of.
struct Goal {
    /// A number to reach, or a line to stay behind.
    enum class Kind : std::uint8_t { target, guardrail };
    /// Which side of the target is good.
    enum class Direction : std::uint8_t {
        atLeast, ///< At or above the target.
        atMost,  ///< At or below the target.
    };

    /// Identity of the goal.
    Uuid id;
    /// The user's name; may be empty (screens then make one from the metric and target).
    std::string name;
    /// Target or guardrail.
    Kind kind = Kind::target;
    /// The figure followed.
    GoalMetric metric;
    /// Which side of the target is good.
    Direction direction = Direction::atLeast;
    /// The target, in the metric's unit (a fraction for percentages).
    Decimal target;
    /// When a target should be reached; guardrails ignore it.
    std::optional<LocalDate> deadline;
    /// The metric's value when the goal was set up: the start of the path to the target.
    Decimal startValue;
    /// The day the goal was set up.
    LocalDate startDate;
    /// Archived goals stay in the books, listed apart from the active ones.
    bool isArchived = false;
    /// For an at-least target above zero: progress counts from `startValue` rather than zero.
    bool countFromStart = false;

    /// All eleven fields equal.
    bool operator==(const Goal&) const = default;

    /// Every key is written except an absent "deadline"; `isArchived` is stored as "archived".
    /// "direction", "startValue", "countFromStart" and "archived" read as at least, 0, false and
    /// false when absent; the other keys are required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<Goal>;

/// The two kinds, stored as "target" and "guardrail".
constexpr auto enumCases(Goal::Kind) {
    return std::to_array<EnumCase<Goal::Kind>>({{Goal::Kind::target, "target"}, {Goal::Kind::guardrail, "guardrail"}});
}

/// The two directions, stored as "atLeast" and "atMost".
constexpr auto enumCases(Goal::Direction) {
    return std::to_array<EnumCase<Goal::Direction>>(
        {{Goal::Direction::atLeast, "atLeast"}, {Goal::Direction::atMost, "atMost"}});
}

} // namespace kelvo
