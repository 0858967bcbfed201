#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

#include "app/views/kit/model/Colors.h"

class QPainter;

/// Text that wraps onto several lines, for painted kit parts: broken once per width, drawn
/// line by line. Main thread only (fonts).
namespace kelvo::TextBlock {

/// The lines `text` breaks into at `width` pixels in `font`, at word boundaries where it can
/// (anywhere in a word longer than the line, but never in a figure: one wider than the line
/// stands alone on a line, which `draw` sets smaller). At most `maxLines` lines (0: all); when the text
/// is cut, the last line shown ends in an ellipsis. Line breaks in the text are kept. An empty
/// text is one empty line.
[[nodiscard]] QStringList lines(const QFont& font, const QString& text, int width, int maxLines = 0);

/// The most two lines' baselines stand apart, in ems of their font, on screen and on paper. The
/// Arabic face reports an ascent and a descent of about 2.1 em together, twice what its letters
/// with stacked marks take; a Latin or CJK face's own spacing is below it and kept.
inline constexpr double mostLineEms = 1.6;

/// The distance between two lines' baselines in `font` where the font's own would be
/// `lineHeight` (a line's descent and leading and the next one's ascent): at most `mostLineEms`.
[[nodiscard]] double lineStep(const QFont& font, double lineHeight);

/// The height `count` lines take in `font`: the first line whole, each further one a
/// `lineStep` below the one before.
[[nodiscard]] int height(const QFont& font, qsizetype count);

/// Draws `lines` from the top of `box` down, each aligned by `alignment` (leading or centred)
/// in `box`; a line wider than `box` in a smaller size of `font`, whole. `box` is logical (left to right) inside
/// `whole`, mirrored in right-to-left.
void draw(QPainter& painter, const QRect& box, const QRect& whole, Qt::LayoutDirection direction,
          const QStringList& lines, const QFont& font, ColorRole role, Qt::Alignment alignment);

} // namespace kelvo::TextBlock
