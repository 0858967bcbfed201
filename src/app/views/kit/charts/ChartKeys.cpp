#include "app/views/kit/charts/ChartKeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/AccessibleLeaf.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/charts/HoverSlot.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

namespace {

const char* const keysProperty = "kelvoChartKeys";

class ChartInterface;

// One column of a chart that paints its columns: its card's words, its place, and the click's
// action where it has one.
class ColumnInterface : public AccessibleLeaf, public QAccessibleActionInterface {
public:
    ColumnInterface(QAccessibleInterface* parent, QWidget* chart, int index)
        : parent_(parent), chart_(chart), index_(index) {}
    [[nodiscard]] bool isValid() const override {
        const ChartKeys* keys = this->keys();
        return keys && index_ < keys->columns().count();
    }
    [[nodiscard]] QWindow* window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override { return parent_; }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        return isValid() && t == QAccessible::Name ? keys()->columns().tooltip(index_).spoken() : QString();
    }
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = keys()->columns().rect(index_);
        return QRect(chart_->mapToGlobal(local.topLeft()), local.size());
    }
    [[nodiscard]] QAccessible::Role role() const override {
        return isValid() && keys()->columns().tappable(index_) ? QAccessible::Button : QAccessible::StaticText;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !chart_ || !chart_->isVisible();
        state.focusable = true;
        state.focused = isValid() && keys()->focusedOn(index_);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return isValid() && keys()->columns().tappable(index_) ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (actionNames().contains(name)) keys()->columns().tap(index_);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    [[nodiscard]] ChartKeys* keys() const { return chart_ ? ChartKeys::of(chart_) : nullptr; }
    QAccessibleInterface* parent_;
    QPointer<QWidget> chart_;
    int index_;
};

// A chart with keys: its own name and description, its widgets, then (for a chart that paints
// them) its columns; the column the keys are on is its focused child.
class ChartInterface : public QAccessibleWidget {
public:
    explicit ChartInterface(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    ~ChartInterface() override { drop(); }
    [[nodiscard]] int childCount() const override { return QAccessibleWidget::childCount() + painted(); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        return column(index - widgets);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = columns_.cbegin(); it != columns_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return QAccessibleWidget::childCount() + it.key();
        return QAccessibleWidget::indexOfChild(child);
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const ChartKeys* keys = ChartKeys::of(widget());
        const std::optional<int> at = keys ? keys->column() : std::nullopt;
        if (!at || !widget()->hasFocus()) return QAccessibleWidget::focusChild();
        if (keys->columns().widget) {
            QWidget* slot = keys->columns().widget(*at);
            return slot ? QAccessible::queryAccessibleInterface(slot) : QAccessibleWidget::focusChild();
        }
        return column(*at);
    }
    /// The element of painted column `index`; none past the columns.
    [[nodiscard]] QAccessibleInterface* column(int index) const {
        if (index < 0 || index >= painted()) return nullptr;
        auto& ids = const_cast<ChartInterface*>(this)->columns_;
        if (!ids.contains(index))
            ids.insert(index, QAccessible::registerAccessibleInterface(
                                  new ColumnInterface(const_cast<ChartInterface*>(this), widget(), index)));
        return QAccessible::accessibleInterface(ids.value(index));
    }
    /// The columns changed: their elements are made again when asked.
    void drop() {
        for (const QAccessible::Id id : std::as_const(columns_)) QAccessible::deleteAccessibleInterface(id);
        columns_.clear();
    }

private:
    // How many columns are elements of the chart's own: all of a chart that paints them.
    [[nodiscard]] int painted() const {
        const ChartKeys* keys = ChartKeys::of(widget());
        return keys && !keys->columns().widget ? keys->columns().count() : 0;
    }
    QHash<int, QAccessible::Id> columns_;
};

QAccessibleInterface* chartFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(keysProperty).toBool()) return nullptr;
    return new ChartInterface(widget);
}

} // namespace

ChartKeys::ChartKeys(QWidget* chart, ChartColumns columns) : QObject(chart), chart_(chart), columns_(std::move(columns)) {
    static const bool installed = [] {
        installAccessibleFactory(&chartFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("chartKeys"));
    // A chart without columns has nothing for the keys: Tab passes it by.
    chart->setFocusPolicy(columns_.count() > 0 ? Qt::TabFocus : Qt::NoFocus);
    chart->setProperty(keysProperty, true);
    // An element made before (the chart named first) is a plain one: it goes, so the next query
    // makes the chart's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(chart); made && !dynamic_cast<ChartInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    chart->installEventFilter(this);
}

ChartKeys* ChartKeys::forSlots(QWidget* chart, HoverIndex& hovered) {
    hovered.setKeysChart(chart);
    const QPointer<HoverIndex> shared(&hovered);
    // The slots are found under the chart as they stand: a chart built anew has other ones.
    const auto slotAt = [chart, shared](int index) -> HoverSlot* {
        if (!shared) return nullptr;
        for (HoverSlot* slot : chart->findChildren<HoverSlot*>())
            if (&slot->hoveredIndex() == shared.data() && slot->props().index == index) return slot;
        return nullptr;
    };
    ChartColumns columns;
    columns.count = [chart, shared] {
        const QList<HoverSlot*> slots = chart->findChildren<HoverSlot*>();
        return static_cast<int>(std::count_if(slots.begin(), slots.end(),
                                              [&](const HoverSlot* slot) { return &slot->hoveredIndex() == shared.data(); }));
    };
    columns.tooltip = [slotAt](int index) {
        const HoverSlot* slot = slotAt(index);
        return slot ? slot->props().tooltip : ChartTooltip{};
    };
    columns.rect = [chart, slotAt](int index) {
        const HoverSlot* slot = slotAt(index);
        return slot ? QRect(slot->mapTo(chart, QPoint(0, 0)), slot->size()) : QRect();
    };
    columns.tappable = [slotAt](int index) {
        const HoverSlot* slot = slotAt(index);
        return slot && slot->props().onTap;
    };
    columns.tap = [slotAt](int index) {
        const HoverSlot* slot = slotAt(index);
        if (!slot || !slot->props().onTap) return;
        const std::function<void()> tap = slot->props().onTap; // the tap may rebuild the chart and its slots
        tap();
    };
    columns.hovered = [shared] { return shared ? shared->value() : std::nullopt; };
    columns.setHovered = [shared](std::optional<int> index) {
        if (shared) shared->set(index);
    };
    columns.selected = [chart, shared]() -> std::optional<int> {
        for (const HoverSlot* slot : chart->findChildren<HoverSlot*>())
            if (&slot->hoveredIndex() == shared.data() && slot->props().selected) return slot->props().index;
        return std::nullopt;
    };
    columns.widget = [slotAt](int index) -> QWidget* { return slotAt(index); };
    return new ChartKeys(chart, std::move(columns));
}

ChartKeys* ChartKeys::of(const QWidget* chart) {
    return chart ? chart->findChild<ChartKeys*>(QStringLiteral("chartKeys"), Qt::FindDirectChildrenOnly) : nullptr;
}

std::optional<int> ChartKeys::column() const {
    const int count = columns_.count();
    if (count <= 0) return std::nullopt;
    const auto valid = [count](std::optional<int> index) { return index && *index >= 0 && *index < count; };
    if (const std::optional<int> hovered = columns_.hovered(); valid(hovered)) return hovered;
    if (last_ >= 0) return std::min(last_, count - 1);
    if (const std::optional<int> chosen = columns_.selected ? columns_.selected() : std::nullopt; valid(chosen))
        return chosen;
    return 0;
}

bool ChartKeys::focusedOn(int index) const { return chart_->hasFocus() && column() == index; }

void ChartKeys::columnsChanged() {
    const int count = columns_.count();
    last_ = std::min(last_, count - 1);
    chart_->setFocusPolicy(count > 0 ? Qt::TabFocus : Qt::NoFocus);
    if (QAccessible::isActive()) {
        if (auto* chart = dynamic_cast<ChartInterface*>(QAccessible::queryAccessibleInterface(chart_))) chart->drop();
        QAccessibleEvent event(chart_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
    // Where the keys are in the chart, the column they stand on shows.
    if (chart_->hasFocus() && count > 0 && !columns_.hovered()) columns_.setHovered(column());
    repaint();
}

void ChartKeys::repaint() const {
    chart_->update();
    if (columns_.widget)
        for (HoverSlot* slot : chart_->findChildren<HoverSlot*>()) slot->updateRing();
}

void ChartKeys::moveTo(int index) {
    const int count = columns_.count();
    if (count <= 0) return;
    last_ = std::clamp(index, 0, count - 1);
    columns_.setHovered(last_);
    repaint();
    tell();
}

void ChartKeys::tell() const {
    const std::optional<int> at = column();
    if (!QAccessible::isActive() || !at || !chart_->hasFocus()) return;
    if (columns_.widget) {
        if (QWidget* slot = columns_.widget(*at)) {
            QAccessibleEvent event(slot, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
        return;
    }
    auto* chart = dynamic_cast<ChartInterface*>(QAccessible::queryAccessibleInterface(chart_));
    if (!chart) return;
    QAccessibleEvent event(chart_, QAccessible::Focus);
    event.setChild(chart->indexOfChild(chart->column(*at)));
    QAccessible::updateAccessibility(&event);
}

void ChartKeys::paint(QPainter& painter) const {
    const std::optional<int> at = column();
    if (at && chart_->hasFocus() && workingByKeys()) paintRing(painter, QRectF(columns_.rect(*at)));
}

void ChartKeys::paintRing(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Painting::roundedBox(painter, rect.adjusted(1, 1, -1, -1), 4, QColor(Qt::transparent), Theme::color(ColorRole::accent), 2);
    painter.restore();
}

bool ChartKeys::key(int key) {
    const std::optional<int> at = column();
    if (!at) return false;
    // The columns run in reading direction: the first stands rightmost in a right-to-left chart.
    const int forward = chart_->layoutDirection() == Qt::RightToLeft ? -1 : 1;
    switch (key) {
    case Qt::Key_Left: moveTo(*at - forward); return true;
    case Qt::Key_Right: moveTo(*at + forward); return true;
    case Qt::Key_Home: moveTo(0); return true;
    case Qt::Key_End: moveTo(columns_.count() - 1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (columns_.tappable(*at)) columns_.tap(*at); // may delete the chart and these keys
        return true;
    default: return false;
    }
}

bool ChartKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != chart_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* press = static_cast<QKeyEvent*>(event);
        if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        return key(press->key());
    }
    case QEvent::FocusIn: {
        if (const std::optional<int> at = column()) {
            last_ = *at;
            if (!columns_.hovered()) columns_.setHovered(last_);
        }
        repaint();
        // Told after the chart's own focus, which the window tells once the focus moved.
        QTimer::singleShot(0, this, [this] { tell(); });
        return false;
    }
    case QEvent::FocusOut:
        // The column the keys were on stops showing, unless the pointer is over the chart or the
        // keys came back. A turn later: a chart being destroyed loses the focus in QWidget's
        // destructor, when its own parts the columns' callbacks reach are gone; these keys go
        // with it, and the call with them.
        QTimer::singleShot(0, this, [this] {
            if (chart_->hasFocus()) return;
            if (!chart_->underMouse() && columns_.hovered() == std::optional<int>(last_)) columns_.setHovered(std::nullopt);
            repaint();
        });
        return false;
    default: return false;
    }
}

} // namespace kelvo

#include "moc_ChartKeys.cpp"
