/*
 * Draws the filled square and the initial tile for the banking widgets on a painter the caller
 * owns. Both wrap their work in save and restore, so the caller's pen, brush and font survive.
 */
#include "app/views/banking/BankingPaint.h"

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Labels.h"

namespace kelvo::BankingPaint {

void swatch(QPainter& painter, const QRectF& box, ColorRole role, double radius) {
    painter.save();
    Painting::roundedBox(painter, box, radius, Theme::color(role), {}, 0);
    painter.restore();
}

void initial(QPainter& painter, const QRectF& box, const QString& name, ColorRole role) {
    painter.save();
    Painting::roundedBox(painter, box, 4, Theme::color(ColorRole::bgActive), {}, 0);
    // The letter scales with the tile: a box 20 high gives a size of 9.6.
    QFont font = Theme::system(box.height() * 0.48, QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Theme::color(role));
    painter.drawText(box, Qt::AlignCenter, InitialAvatar::initial(name));
    painter.restore();
}

} // namespace kelvo::BankingPaint
