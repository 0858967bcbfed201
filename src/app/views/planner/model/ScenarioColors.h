#pragma once

#include <array>
#include <span>

#include "app/views/kit/model/Colors.h"
#include "core/base/Uuid.h"

namespace kelvo {

/// The three colours of scenarios drawn on the planner's charts: the first, second and fourth
/// chart categories (blue, teal, pink); orange is left out, as it reads as money out.
inline constexpr std::array<ColorRole, 3> scenarioColors{ColorRole::chartCategory1, ColorRole::chartCategory2,
                                                         ColorRole::chartCategory4};

/// The colour of the scenario at `position` of a list: the palette repeats every three.
[[nodiscard]] constexpr ColorRole scenarioColor(std::size_t position) noexcept { return scenarioColors[position % 3]; }

/// The colour of `id` in the compared list: by its first position there, the first colour when
/// it is not in the list.
[[nodiscard]] inline ColorRole scenarioColor(std::span<const Uuid> compared, const Uuid& id) {
    for (std::size_t i = 0; i < compared.size(); ++i)
        if (compared[i] == id) return scenarioColor(i);
    return scenarioColors[0];
}

} // namespace kelvo
