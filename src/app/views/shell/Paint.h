#pragma once

#include <QPainter>
#include <QStyle>
#include <QWidget>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

/// Painting helpers of the shell's drawn controls: rectangles given left to right and mirrored
/// for a right-to-left widget, text and symbols drawn into them.
namespace kelvo::ShellPaint {

/// `logical` (laid out left to right inside `widget`) as drawn in `widget`'s direction.
inline QRect visual(const QWidget* widget, const QRect& logical) {
    return QStyle::visualRect(widget->layoutDirection(), widget->rect(), logical);
}

/// Draws `text` on one line in `logical`, cut with an ellipsis where it does not fit.
inline void text(QPainter& painter, const QWidget* widget, const QRect& logical, const QString& text, const QFont& font,
                 ColorRole role, Qt::Alignment alignment = Qt::AlignLeading) {
    painter.setFont(font);
    painter.setPen(Theme::color(role));
    const QRect box = visual(widget, logical);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width());
    // Placed by the widget's direction, laid out in the text's own: a Latin name cut short in a
    // right-to-left window keeps its ellipsis at its own end, on the right.
    const Qt::Alignment horizontal = QStyle::visualAlignment(widget->layoutDirection(), alignment);
    Painting::drawText(painter, QRectF(box), int(Qt::AlignVCenter | (horizontal & Qt::AlignHorizontal_Mask)), shown);
}

/// Draws the symbol `name` at `points` centred in `logical`.
inline void symbol(QPainter& painter, const QWidget* widget, const QRect& logical, const QString& name, double points,
                   Icons::Weight weight, ColorRole role) {
    const QPixmap pixmap = Painting::symbol(widget, name, points, weight, role);
    const QRect box = visual(widget, logical);
    const QSizeF size = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
    painter.drawPixmap(QPointF(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2),
                       pixmap);
}

} // namespace kelvo::ShellPaint
