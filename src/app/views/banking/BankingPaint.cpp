#include "app/views/banking/BankingPaint.h"

#include <QFontMetricsF>

#include <cmath>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Labels.h"

namespace kelvo::BankingPaint {

void line(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, ColorRole role,
          Qt::Alignment alignment) {
    if (box.width() <= 0 || text.isEmpty()) return;
    painter.save();
    painter.setFont(font);
    painter.setPen(Theme::color(role));
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    Painting::drawText(painter, box, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
    painter.restore();
}

double width(const QFont& font, const QString& text) { return std::ceil(QFontMetricsF(font).horizontalAdvance(text)); }

void swatch(QPainter& painter, const QRectF& box, ColorRole role, double radius) {
    painter.save();
    Painting::roundedBox(painter, box, radius, Theme::color(role), {}, 0);
    painter.restore();
}

void initial(QPainter& painter, const QRectF& box, const QString& name, ColorRole role) {
    painter.save();
    Painting::roundedBox(painter, box, 4, Theme::color(ColorRole::bgActive), {}, 0);
    QFont font = Theme::system(box.height() * 0.48, QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Theme::color(role));
    painter.drawText(box, Qt::AlignCenter, InitialAvatar::initial(name));
    painter.restore();
}

void symbol(QPainter& painter, const QRectF& box, const QString& name, double points, ColorRole role,
            Qt::LayoutDirection direction, double devicePixelRatio) {
    const QPixmap pixmap = Icons::pixmap(name, std::round(Icons::pixelsForPoints(points)), Icons::Weight::regular, role,
                                         direction, devicePixelRatio);
    const QSizeF size = pixmap.deviceIndependentSize();
    painter.drawPixmap(QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2), pixmap);
}

} // namespace kelvo::BankingPaint
