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
/// (anywhere in a word longer than the line). At most `maxLines` lines (0: all); when the text
/// is cut, the last line shown ends in an ellipsis. Line breaks in the text are kept. An empty
/// text is one empty line.
[[nodiscard]] QStringList lines(const QFont& font, const QString& text, int width, int maxLines = 0);

/// The height `count` lines take in `font`.
[[nodiscard]] int height(const QFont& font, qsizetype count);

/// Draws `lines` from the top of `box` down, each aligned by `alignment` (leading or centred)
/// in `box`. `box` is logical (left to right) inside `whole`, mirrored in right-to-left.
void draw(QPainter& painter, const QRect& box, const QRect& whole, Qt::LayoutDirection direction,
          const QStringList& lines, const QFont& font, ColorRole role, Qt::Alignment alignment);

} // namespace kelvo::TextBlock
