#pragma once

#include <optional>

#include <QRect>

namespace kelvo {

/// The least width of the program's windows, in points.
inline constexpr int leastWindowWidth = 1050;

/// The frame of a window that opened narrower than `leastWidth`: as wide as that, keeping its
/// left and top edges and its height. When the program may place windows (`canMove`, false on
/// Wayland) and the window is on a screen whose free area is `screenArea`, a right edge that
/// would pass that area's is moved back onto it, but never past the area's left edge. A frame
/// wide enough comes back unchanged. Pure.
[[nodiscard]] QRect widenedFrame(const QRect& frame, const std::optional<QRect>& screenArea, bool canMove,
                                 int leastWidth = leastWindowWidth);

/// The size the main window opens at: `wanted`, no larger than the free area of its screen
/// (`screenArea`, none when it is on no screen) so a small screen shows the whole window, but
/// never smaller than `least`. Pure.
[[nodiscard]] QSize openingSize(QSize wanted, const std::optional<QRect>& screenArea, QSize least);

} // namespace kelvo
