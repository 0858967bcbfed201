#pragma once

#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The fill colour of a bar of spending against its limit at `used` (the share, 1 at the
/// limit): warning from 0.8 of the limit on, else the chart line. Every such bar follows it.
[[nodiscard]] constexpr ColorRole usageBarRole(double used) noexcept {
    return used >= 0.8 ? ColorRole::warning : ColorRole::chartLine;
}

} // namespace kelvo
