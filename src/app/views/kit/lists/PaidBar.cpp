/*
 * Paints a track and, over it, the paid share of a total, whose width is worked out from the
 * stored amounts and the current width at every paint, so a resize needs no step of its own.
 */
#include "app/views/kit/lists/PaidBar.h"

#include <QPainter>
#include <QStyle>

#include "app/views/kit/Painting.h"
#include "app/views/kit/model/PanelParts.h"

namespace kelvo {

namespace {

// A capsule: a rounded rectangle whose ends are half circles.
void capsule(QPainter& painter, const QRectF& rect, ColorRole role) {
    // A share that rounds to 0 pixels draws nothing: 0.4 of a pixel gives 0, 0.6 gives 1.
    if (rect.width() <= 0) return;
    // The shorter side sets it: 2 on a full 4-high track, 1.5 for a paid part 3 wide.
    const double radius = std::min(rect.width(), rect.height()) / 2;
    Painting::roundedBox(painter, rect, radius, Theme::color(role), QColor(), 0);
}

} // namespace

PaidBar::PaidBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("paidBar"));
    setFixedHeight(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void PaidBar::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    update();
}

double PaidBar::paidWidth() const { return width() * PanelParts::paidFraction(props_.paid, props_.total); }

void PaidBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    capsule(painter, QRectF(rect()), ColorRole::bgActive);
    const QRect paid(0, 0, qRound(paidWidth()), height());
    capsule(painter, QRectF(QStyle::visualRect(layoutDirection(), rect(), paid)), ColorRole::positive);
}

} // namespace kelvo

#include "moc_PaidBar.cpp"
