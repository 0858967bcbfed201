/*
 * Paints a row's texts and symbols with the caller's painter, each inside a box the caller has
 * already placed, taking colours from a role at paint time.
 */
#include "app/views/kit/RowPaint.h"

#include <QFontMetricsF>

#include <cmath>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo::RowPaint {

void line(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, ColorRole role,
          Qt::Alignment alignment) {
    if (box.width() <= 0 || text.isEmpty()) return;
    painter.save();
    // Fitting can change both the font and the words, so both are drawn from `shown`.
    const Painting::FittedLine shown = Painting::keepingFigures(font, text, box.width());
    painter.setFont(shown.font);
    painter.setPen(Theme::color(role));
    Painting::drawText(painter, box, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, shown.text);
    painter.restore();
}

// Rounded up so that a box of this width is never a fraction too narrow: 41.2 gives 42.
double width(const QFont& font, const QString& text) { return std::ceil(QFontMetricsF(font).horizontalAdvance(text)); }

void symbol(QPainter& painter, const QRectF& box, const QString& name, double points, ColorRole role,
            Qt::LayoutDirection direction, double devicePixelRatio) {
    const QPixmap pixmap = Icons::pixmap(name, std::round(Icons::pixelsForPoints(points)), Icons::Weight::regular, role,
                                         direction, devicePixelRatio);
    // The size in logical units, not pixels: 32 pixels at a ratio of 2 centre as 16.
    const QSizeF size = pixmap.deviceIndependentSize();
    painter.drawPixmap(QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2), pixmap);
}

} // namespace kelvo::RowPaint
