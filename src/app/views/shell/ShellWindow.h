#pragma once

#include <optional>

#include <QRect>

namespace kelvo {

/// The main window as the chat room sees it: its frame, whether it fills the screen, and the
/// free area of its screen. The window shell implements it over the real window; tests give a
/// fake. On Wayland a program cannot place its window, so `frame` and `screenArea` then carry
/// sizes only (their position is meaningless) and `setFrame` only resizes.
class ShellWindow {
public:
    virtual ~ShellWindow() = default;
    [[nodiscard]] virtual QRect frame() const = 0;
    [[nodiscard]] virtual bool isFullScreen() const = 0;
    /// The visible area of the window's screen; none when it is on no screen.
    [[nodiscard]] virtual std::optional<QRect> screenArea() const = 0;
    /// Whether the program can place the window (false on Wayland: sizes only).
    [[nodiscard]] virtual bool placesWindow() const { return true; }
    /// Moves or resizes the window, animated.
    virtual void setFrame(const QRect& frame) = 0;
};

} // namespace kelvo
