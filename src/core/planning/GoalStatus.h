#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <array>

#include "core/analytics/AnalyticsBooks.h"
#include "core/base/EnumCases.h"
#include "core/records/Goal.h"

namespace kelvo {

/// A goal judged on a day.
struct GoalStatus {
    enum class State : std::uint8_t { met, onPace, behind, healthy, breached };
    Goal goal;
    Decimal current;
    Decimal progress; ///< 0 to 1
    State state = State::onPace;
    std::optional<Decimal> expected;      ///< progress due today on the straight path
    std::optional<Decimal> expectedValue; ///< the metric's value on that path today

    [[nodiscard]] bool needsYou() const { return state == State::behind || state == State::breached; }
    bool operator==(const GoalStatus&) const = default;
};

constexpr auto enumCases(GoalStatus::State) {
    using S = GoalStatus::State;
    return std::to_array<EnumCase<S>>({{S::met, "met"},
                                       {S::onPace, "onPace"},
                                       {S::behind, "behind"},
                                       {S::healthy, "healthy"},
                                       {S::breached, "breached"}});
}

/// All goals sorted for the goals screens.
struct GoalLists {
    std::vector<GoalStatus> targets;    ///< active targets not met, those behind first
    std::vector<GoalStatus> guardrails; ///< active guardrails, those breached first
    std::vector<GoalStatus> achieved;   ///< active targets met
    std::vector<GoalStatus> archived;

    [[nodiscard]] std::vector<GoalStatus> active() const;
    [[nodiscard]] bool isEmpty() const {
        return targets.empty() && guardrails.empty() && achieved.empty() && archived.empty();
    }
};

/// Whether `value` is on the goal's side of its target (being at the target counts).
[[nodiscard]] bool holds(const Goal& goal, const Decimal& value);
[[nodiscard]] GoalStatus goalStatus(const AnalyticsBooks& books, const Goal& goal, LocalDate today);
[[nodiscard]] GoalLists goalLists(const AnalyticsBooks& books, LocalDate today);
/// The first day of the unbroken run ending today in which the goal's condition has had
/// today's truth value, looking back 24 month ends; none when it held at all of them.
[[nodiscard]] std::optional<LocalDate> stateSince(const AnalyticsBooks& books, const Goal& goal, LocalDate today);

} // namespace kelvo
