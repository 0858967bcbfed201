#pragma once

#include <optional>

namespace kelvo {

/// The room the current screen's page asks for, in points: the least width it needs and the
/// width it would like (more while its detail panel is open).
struct PageRoom {
    double minWidth = 0;
    double wants = 0;
    friend bool operator==(const PageRoom&, const PageRoom&) = default;
};

/// Widths of the main window's columns, in points.
namespace shell {
inline constexpr double fullSidebar = 240;
inline constexpr double rail = 52;
/// The least page width with the chat panel beside it.
inline constexpr double pageBesideChat = 810;
inline constexpr double leastChat = 340;
inline constexpr double defaultChat = 400;
inline constexpr double greatestChat = 640;
} // namespace shell

/// How the window's width is split between sidebar, page and chat panel.
struct ShellLayout {
    /// The sidebar is the 52-point rail, else 240 points wide.
    bool rail = false;
    /// The rail is shown for lack of room, not by the user's choice.
    bool autoRail = false;
    /// An open chat panel stands beside the page; when false it lies over the page's trailing
    /// edge at its own width.
    bool chatFits = false;
    /// The chat column beside the page; 0 when the chat is closed or does not fit.
    double chatColumnWidth = 0;
    double pageWidth = 0;
    friend bool operator==(const ShellLayout&, const ShellLayout&) = default;
};

/// What the split depends on besides the window's width.
struct ShellState {
    std::optional<PageRoom> pageRoom;
    bool isSidebarCollapsed = false;
    bool keepsSidebarOpen = false;
    bool isChatOpen = false;
    double chatPanelWidth = shell::defaultChat;
};

/// The split of a window whose content is `windowWidth` points wide. Pure.
[[nodiscard]] ShellLayout shellLayout(double windowWidth, const ShellState& state);

} // namespace kelvo
