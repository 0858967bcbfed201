#pragma once

#include <optional>
#include <string_view>

namespace kelvo {
class TextMeasurer;
}

/// The measuring rules of the kit's frames, as pure functions of sizes in logical pixels.
namespace kelvo::KitLayout {

/// How far a sheet keeps from the window's edges, above, below and beside it: the one number
/// every sheet's size and place come from. The overlay layer sizes and places each sheet by it.
inline constexpr int sheetMargin = 40;

/// The least height of a sheet: a short form (one line that nothing is waiting) keeps its title
/// and buttons this far apart, its form at the top, within the room the window gives.
inline constexpr int sheetLeastHeight = 300;

/// The largest height of a sheet in a window `windowHeight` high: the window less the margin
/// above and below, though never below 320 while the window is taller (a window too low for
/// its margins gives them up first).
[[nodiscard]] int sheetRoom(int windowHeight) noexcept;

/// Where a sheet stands in a window `windowHeight` high: its top edge and its height.
struct SheetPlace {
    int top;
    int height;
    friend bool operator==(const SheetPlace&, const SheetPlace&) = default;
};
/// A sheet that asks for `wanted` of height hangs from the top margin, at most the room high:
/// as its form grows or shrinks only its bottom edge moves, and past the bottom margin its form
/// scrolls, so nothing the user is working on moves.
[[nodiscard]] SheetPlace sheetPlace(int windowHeight, int wanted) noexcept;

/// The fit check: whether the middle of a non-scrolling sheet `sheetHeight` high must scroll as
/// a whole, with half a pixel of slack on either side so it does not flip back and forth.
/// Heights of 0 or less are not measured yet and leave the answer as it is; with no height (a
/// sheet no layer holds, as tall as its form) it never scrolls.
[[nodiscard]] bool sheetScrollsWhole(bool scrollsWhole, bool scrolls, double titleHeight, double middleHeight,
                                     double footerHeight, std::optional<double> sheetHeight) noexcept;

/// True when a detail panel docks beside the list rather than floating over it.
[[nodiscard]] constexpr bool detailDocks(double contentWidth, double panelWidth, double minListWidth) noexcept {
    return contentWidth >= panelWidth + minListWidth;
}

/// The width of a floating detail panel: it leaves at least 48 of the list in sight.
[[nodiscard]] constexpr double floatingPanelWidth(double contentWidth, double panelWidth) noexcept {
    return contentWidth - 48 < panelWidth ? contentWidth - 48 : panelWidth;
}

/// The width of an amount column: the base width plus the extra for currencies without minor
/// units, in full from 110 up and in proportion below.
[[nodiscard]] constexpr double amountColumnWidth(double width, double extra) noexcept {
    const double share = width / 110 < 1 ? width / 110 : 1;
    return width + share * extra;
}

/// The width of the settings screen's section column.
inline constexpr double settingsColumnWidth = 220;

/// The width a settings page gets inside its paddings for the screen's content width:
/// min(contentWidth − 220, 900) − 80. The settings screen's own pages and the invoice design
/// page that the paper area lends it lay out to this one width.
[[nodiscard]] constexpr double settingsPageWidth(double contentWidth) noexcept {
    const double beside = contentWidth - settingsColumnWidth;
    return (beside < 900 ? beside : 900) - 80;
}

/// The least width of a record row's date column.
inline constexpr double dateColumnMinimum = 74;

/// The width of a record row's date column as the interface writes dates (`Format::date`: its
/// language's words, the number style's digits): 74, or the widest date of a year as rows show
/// them (day, short month and year, "yMMMd") in the interface font at 12 pixels when that is
/// wider, so that no date is cut. Whole pixels, with one to spare; the column is as wide in every row.
[[nodiscard]] double dateColumnWidth(const TextMeasurer& measurer);

/// True when the header's trailing controls turn icon-only.
[[nodiscard]] constexpr bool headerCompact(double contentWidth) noexcept { return contentWidth < 780; }

/// The slider's value for a pointer at `x` across a control `width` wide over [lower, upper].
[[nodiscard]] double sliderValue(double x, double width, double lower, double upper) noexcept;

/// Where the slider's knob starts for `value`: its offset from the leading end.
[[nodiscard]] double sliderKnobOffset(double value, double width, double lower, double upper) noexcept;

/// The room of an option row's trailing detail in a row `width` wide with an 8 gap: the label
/// (an account's name) takes the width it needs first and the detail (its currency tags) what
/// is left, up to what it needs, yet at least `detailLeast` (its first tag and an ellipsis; at
/// most a quarter of the row), so a long name leaves the tags a glimpse and no more.
[[nodiscard]] int optionDetailWidth(int width, int labelNeeds, int detailNeeds, int detailLeast) noexcept;

} // namespace kelvo::KitLayout
