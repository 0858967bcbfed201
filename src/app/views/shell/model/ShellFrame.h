#pragma once

#include "app/store/ShellLayout.h"

namespace kelvo {

/// Sizes of the window frame beyond the store's split, in points.
namespace frame {
/// Part of the window a floating chat panel always leaves free.
inline constexpr double floatingRoom = 120;
/// Extra width of amount columns for books whose reporting currency has no minor units.
inline constexpr double wholeAmountExtra = 48;
} // namespace frame

/// Where each part of the main window's frame goes for one window width: the sidebar column,
/// the page, and the chat panel beside the page or floating over its trailing side, with the
/// limit its resize handle may drag to. The same function frames the live window and the
/// snapshot renderer's windows.
struct ShellFrame {
    ShellLayout layout;
    /// 52 for the rail, else 240.
    double sidebarWidth = shell::fullSidebar;
    /// The chat panel stands beside the page (open and fits).
    bool chatBeside = false;
    /// The chat panel lies over the page's trailing side (open and does not fit).
    bool chatFloats = false;
    /// The chat panel's width where it is shown; 0 when it is closed.
    double chatWidth = 0;
    /// The widest panel the resize handle may drag to.
    double handleMaxWidth = shell::greatestChat;

    friend bool operator==(const ShellFrame&, const ShellFrame&) = default;
};

/// The frame of a window `windowWidth` points wide. Beside the page the panel takes the split's
/// chat column and its handle stops where the page would fall below its least width (the
/// screen's `minWidth`, or 810 without a page room); floating, the panel is as wide as the user
/// chose but leaves 120 points of the window free, and its handle stops there too. Pure.
[[nodiscard]] ShellFrame shellFrame(double windowWidth, const ShellState& state);

/// The chat panel's width while its handle is dragged `dx` points (positive to the right) from
/// where the drag began at `startWidth`: moving toward the page widens it in either direction
/// of writing; never below 340 nor above the larger of `maxWidth` and 340; whole points, halves
/// away from zero.
[[nodiscard]] double draggedChatWidth(double startWidth, double dx, bool rightToLeft, double maxWidth);

/// The extra width of amount columns: 48 for a reporting currency of `minorUnits` 0, else 0.
[[nodiscard]] constexpr double amountExtra(int minorUnits) noexcept {
    return minorUnits == 0 ? frame::wholeAmountExtra : 0;
}

} // namespace kelvo
