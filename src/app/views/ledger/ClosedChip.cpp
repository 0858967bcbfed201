/*
 * Paints a lock and, where there is one, a short text beside it, in a widget just large enough for
 * both; `sizeHint` and `paintEvent` share the lock's width and the gap of 5, so they have to
 * change together.
 */
#include "app/views/ledger/ClosedChip.h"

#include <QPainter>

#include "app/views/kit/Painting.h"

namespace kelvo {

namespace {
// The lock is drawn at 11 points and centred in this slightly wider slot, so the text starts at
// the same place whatever the width of the symbol.
int lockWidth() { return qRound(Icons::pixelsForPoints(12)); }
} // namespace

ClosedChip::ClosedChip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("closedChip"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void ClosedChip::set(const QString& text, const QString& help) {
    setToolTip(help);
    setAccessibleName(help);
    // The help is set before this return, since it can change while the text stays the same.
    if (text == text_) return;
    text_ = text;
    // The size hint depends on the text and the size policy is fixed, so the layout has to ask
    // again.
    updateGeometry();
    update();
}

QSize ClosedChip::sizeHint() const {
    return {lockWidth() + (text_.isEmpty() ? 0 : 5 + Painting::textWidth(Theme::uiSmall(), text_)), 28};
}

void ClosedChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QPixmap lock = Painting::symbol(this, QStringLiteral("lock"), 11, Icons::Weight::regular, ColorRole::textTertiary);
    const QSizeF size = QSizeF(lock.size()) / lock.devicePixelRatio();
    const double x = rtl ? width() - lockWidth() + (lockWidth() - size.width()) / 2 : (lockWidth() - size.width()) / 2;
    painter.drawPixmap(QPointF(x, (height() - size.height()) / 2), lock);
    if (text_.isEmpty()) return;
    painter.setFont(Theme::uiSmall());
    painter.setPen(Theme::color(ColorRole::textTertiary));
    const int textX = lockWidth() + 5;
    Painting::drawText(painter, rtl ? QRectF(0, 0, width() - textX, height()) : QRectF(textX, 0, width() - textX, height()),
                       Qt::AlignLeading | Qt::AlignVCenter, text_);
}

} // namespace kelvo

#include "moc_ClosedChip.cpp"
