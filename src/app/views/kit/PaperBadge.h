#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace kelvo {

/// The status badge of a printed page, the same on every kind of paper: figures that can still
/// change, in amber on pale amber with an exclamation mark, or final figures, in green on pale
/// green with a lock; then the badge's text.
namespace PaperBadge {

/// The size of a badge of `text` in `font`.
[[nodiscard]] QSizeF size(const QString& text, const QFont& font);

/// Paints that badge with its box's top left corner at `at`, its mark before its text in the
/// page's direction (after it on a page that reads right to left).
void paint(QPainter& painter, QPointF at, const QString& text, const QFont& font, bool final, bool rightToLeft);

/// The symbol `name` filling `box` in `ink`, as printed pages draw symbols.
void symbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& ink);

} // namespace PaperBadge

} // namespace kelvo
