#include "app/views/kit/PaintedRows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <map>

namespace kelvo {

namespace {

const char* const rowsProperty = "kelvoPaintedRows";

// The rows of each widget that exposes them, by widget; removed when the widget goes.
std::map<const QObject*, PaintedRows>& registry() {
    static std::map<const QObject*, PaintedRows> rows;
    return rows;
}

class RowsInterface;

// One painted row: its words, place, role and default action.
class RowInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowInterface(RowsInterface* parent, QWidget* widget, int index) : parent_(parent), widget_(widget), index_(index) {}
    [[nodiscard]] bool isValid() const override { return widget_ && index_ < rows().count(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? rows().text(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = rows().rect(index_);
        return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
    }
    [[nodiscard]] QAccessible::Role role() const override {
        if (!isValid() || !rows().pressable(index_)) return QAccessible::StaticText;
        return rows().items ? QAccessible::ListItem : QAccessible::Button;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !widget_ || !widget_->isVisible();
        // A list's row scrolled out of sight is not shown.
        if (!state.invisible && isValid() && rows().items) state.invisible = !widget_->rect().intersects(rows().rect(index_));
        if (isValid() && rows().current) {
            state.focusable = true;
            state.selectable = true;
            state.focused = rows().current(index_) && widget_->hasFocus();
            state.selected = rows().chosen ? rows().chosen(index_) : state.focused;
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return isValid() && rows().pressable(index_) ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && rows().pressable(index_)) rows().press(index_);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    [[nodiscard]] const PaintedRows& rows() const { return registry().at(widget_.data()); }
    RowsInterface* parent_;
    QPointer<QWidget> widget_;
    int index_;
};

// The widget, a list whose children are its painted rows.
class RowsInterface : public QAccessibleWidget {
public:
    explicit RowsInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::List) {}
    ~RowsInterface() override { drop(); }
    [[nodiscard]] int childCount() const override {
        const auto found = registry().find(object());
        return found == registry().end() ? 0 : found->second.count();
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        auto& ids = const_cast<RowsInterface*>(this)->ids_;
        if (!ids.contains(index)) {
            auto* row = new RowInterface(const_cast<RowsInterface*>(this), widget(), index);
            ids.insert(index, QAccessible::registerAccessibleInterface(row));
        }
        return QAccessible::accessibleInterface(ids.value(index));
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = ids_.cbegin(); it != ids_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const auto found = registry().find(object());
        if (found != registry().end() && found->second.current && widget()->hasFocus())
            for (int index = 0; index < childCount(); ++index)
                if (found->second.current(index)) return child(index);
        return QAccessibleWidget::focusChild();
    }
    /// The rows changed: their interfaces are made again when asked.
    void drop() {
        for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

private:
    QHash<int, QAccessible::Id> ids_;
};

QAccessibleInterface* RowInterface::parent() const { return parent_; }

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(rowsProperty).toBool()) return nullptr;
    return new RowsInterface(widget);
}

} // namespace

void exposeRows(QWidget* widget, PaintedRows rows) {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
    widget->setProperty(rowsProperty, true);
    registry()[widget] = std::move(rows);
    // An interface made before (the widget named first) is a plain one: it goes, so the next
    // query makes the one with the rows.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget); made && !dynamic_cast<RowsInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QObject::connect(widget, &QObject::destroyed, [widget] { registry().erase(widget); });
}

void rowsChanged(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    if (auto* rows = dynamic_cast<RowsInterface*>(QAccessible::queryAccessibleInterface(widget))) rows->drop();
    QAccessibleEvent event(widget, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void currentRowChanged(QWidget* widget, int row) {
    if (!QAccessible::isActive() || row < 0) return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

} // namespace kelvo
