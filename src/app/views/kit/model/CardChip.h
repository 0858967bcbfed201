#pragma once

#include <cstdint>
#include <vector>

#include <QPointF>
#include <QString>

#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The small coloured capsule of the overview cards and the screens that reuse them: a
/// finished text (shown verbatim), a tone and an optional symbol before the text.
struct CardChip {
    enum class Tone : std::uint8_t { positive, negative, warning, neutral };
    QString text;
    Tone tone = Tone::neutral;
    /// Symbol name; empty for none.
    QString symbol;

    friend bool operator==(const CardChip&, const CardChip&) = default;
};

/// The foreground (symbol and text) of a chip of `tone`.
[[nodiscard]] ColorRole chipForeground(CardChip::Tone tone) noexcept;
/// The capsule fill of a chip of `tone`.
[[nodiscard]] ColorRole chipBackground(CardChip::Tone tone) noexcept;

/// The small trend line of a figure tile, 45 by 24, y growing downwards.
namespace Sparkline {
inline constexpr double width = 45;
inline constexpr double height = 24;
/// The drawn points of `values` (oldest first): the smallest at y 21.5, the largest at 2.5,
/// the first at x 2.5 and, with two or more, the last at 42.5. A flat series lies along 21.5.
[[nodiscard]] std::vector<QPointF> points(const std::vector<double>& values);
} // namespace Sparkline

} // namespace kelvo
