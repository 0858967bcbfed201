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
class RowInterface;

const PaintedRows& rowsOf(const QWidget* widget) { return registry().at(widget); }

// One control painted in a row: its words, value, state and default action.
class PartInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartInterface(RowInterface* row, QWidget* widget, int index, int part)
        : row_(row), widget_(widget), index_(index), part_(part) {}
    [[nodiscard]] bool isValid() const override {
        return widget_ && rows().parts && index_ < rows().count() && part_ < static_cast<int>(rows().parts(index_).size());
    }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const PaintedPart shown = part();
        switch (t) {
        case QAccessible::Name: return shown.name;
        case QAccessible::Value: return shown.value;
        case QAccessible::Description: return shown.description;
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = part().rect;
        return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
    }
    [[nodiscard]] QAccessible::Role role() const override { return isValid() ? part().role : QAccessible::NoRole; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !widget_ || !widget_->isVisible();
        if (!isValid()) return state;
        const PaintedPart shown = part();
        state.disabled = !shown.enabled;
        state.focusable = shown.enabled;
        state.checkable = shown.checkable;
        state.checked = shown.checkable && shown.checked;
        state.focused = widget_->hasFocus() && rows().current && rows().current(index_) && rows().currentPart &&
                        rows().currentPart(index_) == part_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    [[nodiscard]] QStringList actionNames() const override {
        if (!isValid() || !part().enabled || !rows().pressPart) return {};
        return {part().checkable ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (actionNames().contains(name)) rows().pressPart(index_, part_);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    [[nodiscard]] const PaintedRows& rows() const { return rowsOf(widget_.data()); }
    [[nodiscard]] PaintedPart part() const { return rows().parts(index_).at(static_cast<std::size_t>(part_)); }
    RowInterface* row_;
    QPointer<QWidget> widget_;
    int index_;
    int part_;
};

// One painted row: its words, place, role and default action, and the controls painted in it.
class RowInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowInterface(RowsInterface* parent, QWidget* widget, int index) : parent_(parent), widget_(widget), index_(index) {}
    ~RowInterface() override {
        for (const QAccessible::Id id : std::as_const(parts_)) QAccessible::deleteAccessibleInterface(id);
    }
    [[nodiscard]] bool isValid() const override { return widget_ && index_ < rows().count(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int part) const override {
        if (part < 0 || part >= childCount()) return nullptr;
        auto& ids = const_cast<RowInterface*>(this)->parts_;
        if (!ids.contains(part))
            ids.insert(part, QAccessible::registerAccessibleInterface(
                                 new PartInterface(const_cast<RowInterface*>(this), widget_, index_, part)));
        return QAccessible::accessibleInterface(ids.value(part));
    }
    [[nodiscard]] int childCount() const override {
        return isValid() && rows().parts ? static_cast<int>(rows().parts(index_).size()) : 0;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = parts_.cbegin(); it != parts_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        if (!isValid() || !rows().currentPart || !widget_->hasFocus()) return nullptr;
        return child(rows().currentPart(index_));
    }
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
        if (!isValid()) return QAccessible::NoRole;
        if (childCount() > 0) return QAccessible::ListItem;
        if (!rows().pressable(index_)) return QAccessible::StaticText;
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
            state.focused = state.selected = rows().current(index_) && widget_->hasFocus();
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
    [[nodiscard]] const PaintedRows& rows() const { return rowsOf(widget_.data()); }
    RowsInterface* parent_;
    QPointer<QWidget> widget_;
    int index_;
    QHash<int, QAccessible::Id> parts_;
};

QAccessibleInterface* PartInterface::parent() const { return row_; }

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
