/*
 * Draws the hovered column's card above the window's other content. A slot gets the layer through
 * `of` and hands its card to `show`; `paintEvent` then asks `cardRect` for the place at each
 * repaint, so the card's position is never stored. An event filter on the window keeps the layer
 * at full size and on top.
 */
#include "app/views/kit/charts/HoverTooltipLayer.h"

#include <QEvent>
#include <QPainter>

#include "app/views/kit/model/ChartHover.h"

namespace kelvo {

HoverTooltipLayer::HoverTooltipLayer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("hoverTooltipLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    window->installEventFilter(this);
    raise();
    // Qualified because this class's own `show` hides the base one.
    QWidget::show();
}

HoverTooltipLayer* HoverTooltipLayer::of(QWidget* widget) {
    QWidget* window = widget->window();
    if (auto* layer = window->findChild<HoverTooltipLayer*>(QString(), Qt::FindDirectChildrenOnly)) return layer;
    return new HoverTooltipLayer(window);
}

void HoverTooltipLayer::show(QWidget* slot, ChartTooltip tooltip, bool trailing) {
    slot_ = slot;
    tooltip_ = std::move(tooltip);
    trailing_ = trailing;
    raise(); // above popovers and panels opened since
    update();
}

void HoverTooltipLayer::clear(const QWidget* slot) {
    // Slots hear of a hover change one by one, so the neighbour may show its card before the old
    // slot clears; that card must stay.
    if (slot_ != slot) return;
    slot_ = nullptr;
    update();
}

std::optional<QRectF> HoverTooltipLayer::cardRect() const {
    if (!slot_ || !slot_->isVisible()) return std::nullopt;
    // The slot's corner in the window, less the layer's position, is in layer coordinates.
    const QRectF slot(QRectF(slot_->mapTo(parentWidget(), QPoint(0, 0)) - pos(), QSizeF(slot_->size())));
    const QSizeF card = tooltip_.size();
    return QRectF(ChartHover::tooltipOrigin(slot, trailing_, card, QSizeF(size())), card);
}

bool HoverTooltipLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        if (event->type() == QEvent::ChildAdded) raise();
    }
    return false;
}

void HoverTooltipLayer::paintEvent(QPaintEvent*) {
    const std::optional<QRectF> card = cardRect();
    if (!card) return;
    QPainter painter(this);
    tooltip_.paint(painter, card->topLeft());
}

} // namespace kelvo

#include "moc_HoverTooltipLayer.cpp"
