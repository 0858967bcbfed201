#include "app/views/kit/charts/HoverSlot.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/charts/HoverTooltipLayer.h"
#include "app/views/kit/model/ChartHover.h"

namespace kelvo {

HoverSlot::HoverSlot(HoverIndex& hovered, QWidget* content, QWidget* parent) : QWidget(parent), hovered_(hovered) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    setAccessibleName(QString());
    connect(&hovered_, &HoverIndex::changed, this, &HoverSlot::follow);
}

HoverSlot::~HoverSlot() {
    if (auto* layer = window()->findChild<HoverTooltipLayer*>(QString(), Qt::FindDirectChildrenOnly))
        layer->clear(this);
}

void HoverSlot::setProps(Props props) {
    props_ = std::move(props);
    setAccessibleName(props_.tooltip.title);
    setAccessibleDescription(props_.tooltip.spokenRows());
    setCursor(props_.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    follow();
}

void HoverSlot::follow() {
    if (isHovered()) {
        raise(); // above its siblings
        HoverTooltipLayer::of(this)->show(this, props_.tooltip, ChartHover::inRightHalf(props_.index, props_.count));
    } else if (auto* layer = window()->findChild<HoverTooltipLayer*>(QString(), Qt::FindDirectChildrenOnly)) {
        layer->clear(this);
    }
    update();
}

void HoverSlot::enterEvent(QEnterEvent*) { hovered_.set(props_.index); }

void HoverSlot::leaveEvent(QEvent*) {
    // Leaving after the pointer already entered the neighbour leaves the neighbour hovered.
    if (isHovered()) hovered_.set(std::nullopt);
}

void HoverSlot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && props_.onTap && rect().contains(event->position().toPoint()))
        props_.onTap();
}

void HoverSlot::paintEvent(QPaintEvent*) {
    if (!isHovered()) return;
    QPainter painter(this);
    QColor tint = Theme::color(ColorRole::textPrimary);
    tint.setAlphaF(0.06F);
    Painting::roundedBox(painter, QRectF(rect()), 3, tint, QColor(), 0);
}

} // namespace kelvo

#include "moc_HoverSlot.cpp"
