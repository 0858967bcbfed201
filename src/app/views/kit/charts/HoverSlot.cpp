#include "app/views/kit/charts/HoverSlot.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/charts/ChartKeys.h"
#include "app/views/kit/charts/HoverTooltipLayer.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/ChartHover.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// A slot as assistive technologies meet it: one element, the column its content draws, named by
// its card (set as the slot's name); a button pressed by its default action where a click does
// something; focused while the chart's keys are on it.
class SlotInterface : public QAccessibleWidget {
public:
    explicit SlotInterface(HoverSlot* slot) : QAccessibleWidget(slot, QAccessible::StaticText) {}
    [[nodiscard]] QAccessible::Role role() const override {
        return slot()->props().onTap ? QAccessible::Button : QAccessible::StaticText;
    }
    // The content's words are the card's: the slot speaks for them.
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    // The short words the content draws under the column ("Apr +8.4K") follow its card.
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Description || !text.isEmpty()) return SpokenText::plain(text);
        QStringList drawn;
        for (const QWidget* content : widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!content->accessibleName().isEmpty()) drawn << content->accessibleName();
        return SpokenText::plain(drawn.join(QStringLiteral(", ")));
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const ChartKeys* keys = ChartKeys::of(slot()->hoveredIndex().keysChart());
        state.focusable = keys != nullptr;
        state.focused = keys && keys->focusedOn(slot()->props().index);
        return state;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return slot()->props().onTap ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || !slot()->props().onTap) return;
        const std::function<void()> tap = slot()->props().onTap; // the tap may rebuild the chart
        tap();
    }

private:
    [[nodiscard]] HoverSlot* slot() const { return static_cast<HoverSlot*>(widget()); }
};

// The keys' ring over the column's content, while the chart's keys are on it and the user works
// by keys; takes no mouse.
class SlotRing : public QWidget {
public:
    explicit SlotRing(HoverSlot* slot) : QWidget(slot), slot_(slot) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ChartKeys* keys = ChartKeys::of(slot_->hoveredIndex().keysChart());
        if (!keys || !keys->focusedOn(slot_->props().index) || !workingByKeys()) return;
        QPainter painter(this);
        ChartKeys::paintRing(painter, QRectF(rect()));
    }

private:
    HoverSlot* slot_;
};

QAccessibleInterface* slotFactory(const QString&, QObject* object) {
    auto* slot = qobject_cast<HoverSlot*>(object);
    return slot ? new SlotInterface(slot) : nullptr;
}

} // namespace

HoverSlot::HoverSlot(HoverIndex& hovered, QWidget* content, QWidget* parent) : QWidget(parent), hovered_(hovered) {
    static const bool installed = [] {
        installAccessibleFactory(&slotFactory);
        return true;
    }();
    (void)installed;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    ring_ = new SlotRing(this);
    setAccessibleName(QString());
    setFocusProxy(hovered_.keysChart());
    connect(&hovered_, &HoverIndex::keysChartChanged, this, [this] { setFocusProxy(hovered_.keysChart()); });
    connect(&hovered_, &HoverIndex::changed, this, &HoverSlot::follow);
}

HoverSlot::~HoverSlot() {
    if (auto* layer = window()->findChild<HoverTooltipLayer*>(QString(), Qt::FindDirectChildrenOnly))
        layer->clear(this);
}

void HoverSlot::setProps(Props props) {
    props_ = std::move(props);
    setAccessibleName(props_.tooltip.spoken());
    setCursor(props_.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    follow();
}

void HoverSlot::follow() {
    if (isHovered()) {
        raise(); // above its siblings
        HoverTooltipLayer::of(this)->show(this, props_.tooltip, ChartHover::inRightHalf(props_.index, props_.count));
        ring_->raise();
    } else if (auto* layer = window()->findChild<HoverTooltipLayer*>(QString(), Qt::FindDirectChildrenOnly)) {
        layer->clear(this);
    }
    update();
    ring_->update();
}

void HoverSlot::resizeEvent(QResizeEvent*) {
    ring_->setGeometry(rect());
    ring_->raise();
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

void HoverSlot::updateRing() { ring_->update(); }

} // namespace kelvo

#include "moc_HoverSlot.cpp"
