#pragma once

#include <array>
#include <optional>

#include "app/views/kit/model/Colors.h"
#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"

/// What the small parts of detail panels and list pages decide, apart from drawing: the tint of
/// a notice, the paid part of a bar, where the parts of an empty state and of a panel fact go.
/// Sizes are logical pixels.
namespace kelvo {

/// The tint of a notice card.
enum class NoticeTone { neutral, info, warning };
constexpr auto enumCases(NoticeTone) {
    return std::to_array<EnumCase<NoticeTone>>(
        {{NoticeTone::neutral, "neutral"}, {NoticeTone::info, "info"}, {NoticeTone::warning, "warning"}});
}

namespace PanelParts {

/// The colours of a notice card. Only `info` tints the card itself; `warning` colours the icon
/// alone, on the neutral card.
struct NoticeLook {
    ColorRole icon = ColorRole::textSecondary;
    ColorRole fill = ColorRole::bgHover;
    double fillOpacity = 1; ///< of the fill role's own opacity
    ColorRole stroke = ColorRole::border;
    double strokeOpacity = 1;
    friend bool operator==(const NoticeLook&, const NoticeLook&) = default;
};
/// The look of a notice of `tone`; `iconColor`, when given, colours the icon whatever the tone.
[[nodiscard]] NoticeLook noticeLook(NoticeTone tone, std::optional<ColorRole> iconColor) noexcept;

/// The notice card's frame: padding, icon column and the gap between its parts.
inline constexpr double noticePaddingX = 12;
inline constexpr double noticePaddingY = 10;
inline constexpr double noticeIconWidth = 16;
inline constexpr double noticeSpacing = 10;
/// The width the notice text wraps to in a card `cardWidth` wide: all that the padding, the
/// icon and the gaps around the text column leave (never negative).
[[nodiscard]] double noticeTextWidth(double cardWidth) noexcept;
/// The card's height for a text `textHeight` high, with a link line `linkHeight` high under it.
[[nodiscard]] double noticeHeight(double textHeight, std::optional<double> linkHeight) noexcept;

/// The part of a bar that shows `paid` of `total`, from 0 to 1: the quotient taken in decimal,
/// then clamped; 0 when the total is zero or negative (or either is not a number).
[[nodiscard]] double paidFraction(const Decimal& paid, const Decimal& total);

/// A panel fact: the label in a fixed column, the value in the rest.
inline constexpr double factLabelWidth = 112;
inline constexpr double factSpacing = 12;
/// At most this many lines of a text value are shown; the last one is cut with an ellipsis.
inline constexpr int factValueLines = 2;
/// Where the value column starts and how wide it is in a fact `width` wide.
[[nodiscard]] constexpr double factValueX() noexcept { return factLabelWidth + factSpacing; }
[[nodiscard]] double factValueWidth(double width) noexcept;

/// A vertical span of one part.
struct Span {
    double top = 0;
    double height = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

/// Where the parts of an action empty state go: a column at most 380 wide, 10 between parts,
/// 4 more above the button, centred both ways in the space offered.
struct EmptyStateLayout {
    double columnX = 0;
    double columnWidth = 0;
    Span tile;
    Span title;
    std::optional<Span> message;
    std::optional<Span> button;
    friend bool operator==(const EmptyStateLayout&, const EmptyStateLayout&) = default;
};
inline constexpr double emptyStateMaxWidth = 380;
inline constexpr double emptyStateTile = 40;
/// The column's width in a space `width` wide; the texts wrap to it.
[[nodiscard]] double emptyStateColumnWidth(double width) noexcept;
/// The layout in a space `width` by `height`, with the title and message (none: no message)
/// as high as they wrap to in the column and a button `buttonHeight` high (none: no button).
/// A column taller than the space starts at its top.
[[nodiscard]] EmptyStateLayout emptyStateLayout(double width, double height, double titleHeight,
                                                std::optional<double> messageHeight,
                                                std::optional<double> buttonHeight) noexcept;

} // namespace PanelParts
} // namespace kelvo
