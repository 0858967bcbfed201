/*
 * Draws an account role as a capsule with a lock followed by a label. sizeHint and paintEvent use
 * the same paddings of 6 at the ends and 3 between the two parts, so a change to one must be made
 * in the other or the label no longer fits.
 */
#include "app/views/chart/RoleTag.h"

#include <QPainter>

#include "app/views/chart/model/ChartRows.h"
#include "app/views/kit/Painting.h"

namespace kelvo {

namespace {
QFont tagFont() { return Theme::system(10.5); }
} // namespace

RoleTag::RoleTag(AccountRole role, QWidget* parent) : QWidget(parent), role_(role) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(ChartRows::roleText(role).help);
    Painting::followTheme(this);
}

QSize RoleTag::sizeHint() const {
    return {6 + qRound(Icons::pixelsForPoints(10.5)) + 3 + Painting::textWidth(tagFont(), ChartRows::roleText(role_).label) + 6,
            18};
}

void RoleTag::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), height() / 2.0, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QPixmap lock = Painting::symbol(this, QStringLiteral("lock"), 10.5, Icons::Weight::regular, ColorRole::textTertiary);
    const QSizeF size = lock.deviceIndependentSize();
    // In a right-to-left layout both parts are mirrored. With a lock 14 wide in a tag 100 wide,
    // the lock starts at 80 and the text spans 6 to 77.
    const double lockX = rtl ? width() - 6 - size.width() : 6;
    painter.drawPixmap(QPointF(lockX, (height() - size.height()) / 2), lock);
    painter.setFont(tagFont());
    painter.setPen(Theme::color(ColorRole::textTertiary));
    const double textX = 6 + size.width() + 3;
    const QRectF text(rtl ? 6 : textX, 0, width() - textX - 6, height());
    Painting::drawText(painter, text, Qt::AlignVCenter | Qt::AlignLeading, ChartRows::roleText(role_).label);
}

} // namespace kelvo

#include "moc_RoleTag.cpp"
