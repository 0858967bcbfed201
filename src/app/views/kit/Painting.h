#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <QWidget>
#include <cmath>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Theme.h"

/// Small painting helpers shared by the kit's controls.
namespace kelvo::Painting {

/// The whole pixels text needs in `font`: the exact advance rounded up, so a size hint made from
/// it never makes the same text elide when drawn.
inline int textWidth(const QFont& font, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 1;
}

/// The role's colour at `opacity` of its own opacity, resolved now.
inline QColor tinted(ColorRole role, double opacity) {
    QColor color = Theme::color(role);
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

/// The symbol `name` beside text of `points`, for `widget`'s direction and pixel ratio.
inline QPixmap symbol(const QWidget* widget, const QString& name, double points, Icons::Weight weight, ColorRole role) {
    return Icons::pixmap(name, qRound(Icons::pixelsForPoints(points)), weight, role, widget->layoutDirection(),
                         widget->devicePixelRatioF());
}

/// The direction `text` reads in on its own: that of its first strong character (a letter, or a
/// right-to-left or left-to-right mark), what lies inside an isolate skipped; `fallback` when it
/// has none (numbers, punctuation, an empty text).
[[nodiscard]] Qt::LayoutDirection textDirection(const QString& text, Qt::LayoutDirection fallback);

/// Draws `text` into `rect` like `QPainter::drawText`, its leading and trailing alignment taken
/// from the painter's layout direction (the widget's), but laid out in the text's own direction
/// (`textDirection`): an English sentence shown in a right-to-left window is aligned to the
/// right and still ends in its full stop.
void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text);
/// `drawText` with the text laid out in `direction` rather than its own.
void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text, Qt::LayoutDirection direction);

/// The soft shadow under a floating shape `path` (in a box of `size`): `color` blurred with a
/// radius of 12 and moved 8 down, as an image reaching `reach` beyond the box on every side
/// (its top left corner belongs at the box's top left minus `reach`).
[[nodiscard]] QImage floatingShadow(const QPainterPath& path, QSize size, int reach, const QColor& color);

/// Repaints `widget` whenever the theme changes.
inline void followTheme(QWidget* widget) {
    QObject::connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, widget, qOverload<>(&QWidget::update));
}

/// Fills a rounded rectangle and strokes its outline centred on the edge (width 0: no stroke).
inline void roundedBox(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& stroke,
                       double strokeWidth) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(strokeWidth > 0 ? QPen(stroke, strokeWidth) : Qt::NoPen);
    painter.setBrush(fill.alpha() > 0 ? QBrush(fill) : Qt::NoBrush);
    const double inset = strokeWidth > 0 ? strokeWidth / 2 : 0;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
}

/// The field frame of single-line controls: the surface fill (the app background when
/// disabled) and a 1-pixel border that becomes the accent mark at 1.5 while focused.
inline void fieldChrome(QPainter& painter, const QRectF& rect, bool focused, bool disabled) {
    roundedBox(painter, rect, 6, Theme::color(disabled ? ColorRole::bgApp : ColorRole::bgSurface),
               Theme::color(focused ? ColorRole::accentMark : ColorRole::border), focused ? 1.5 : 1);
}

/// A one-pixel line along one edge of `rect`, over its content; leading and trailing follow the
/// layout direction.
enum class LineEdge { top, bottom, leading, trailing };
inline void hairline(QPainter& painter, const QRectF& rect, LineEdge edge, ColorRole role,
                     Qt::LayoutDirection direction) {
    const QColor color = Theme::color(role);
    const bool left = (edge == LineEdge::leading) == (direction == Qt::LeftToRight);
    switch (edge) {
    case LineEdge::top: painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1), color); break;
    case LineEdge::bottom:
        painter.fillRect(QRectF(rect.left(), rect.top() + rect.height() - 1, rect.width(), 1), color);
        break;
    case LineEdge::leading:
    case LineEdge::trailing:
        painter.fillRect(QRectF(left ? rect.left() : rect.left() + rect.width() - 1, rect.top(), 1, rect.height()),
                         color);
        break;
    }
}

/// The selected-row look: `accentSubtle` behind and a 2-pixel `accentMark` bar at the leading edge.
inline void selectedRow(QPainter& painter, const QRectF& rect, bool selected, Qt::LayoutDirection direction) {
    if (!selected) return;
    painter.fillRect(rect, Theme::color(ColorRole::accentSubtle));
    const double x = direction == Qt::LeftToRight ? rect.left() : rect.right() - 2;
    painter.fillRect(QRectF(x, rect.top(), 2, rect.height()), Theme::color(ColorRole::accentMark));
}

} // namespace kelvo::Painting
