#include "app/views/kit/PaintedRows.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <map>
#include <vector>

#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/AccessibleLeaf.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ReadOnlyText.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/layout/ScrollFade.h"
#include "app/views/kit/model/SpokenText.h"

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

// The search field each searched list keeps the keys in, and the row last told while the field
// had them, by list; removed when the list goes.
struct SearchedFrom {
    QPointer<QWidget> list;
    QPointer<QWidget> field;
    int toldRow = -1; ///< the identity of the row told last (its index for rows without one)
    QString toldText;
};
std::map<const QObject*, SearchedFrom>& searchFields() {
    static std::map<const QObject*, SearchedFrom> fields;
    return fields;
}

// Whether the keys are on `widget`'s rows: it has the focus, or the search field it keeps them
// in has.
bool holdsKeys(const QWidget* widget) {
    if (!widget) return false;
    if (widget->hasFocus()) return true;
    const auto found = searchFields().find(widget);
    return found != searchFields().end() && found->second.field && found->second.field->hasFocus();
}

// The row of `widget` the keys stand on; -1 for none.
int currentOf(const QWidget* widget) {
    const auto found = registry().find(widget);
    if (found == registry().end() || !found->second.current) return -1;
    for (int index = 0; index < found->second.count(); ++index)
        if (found->second.current(index)) return index;
    return -1;
}

// What tells row `row` of `rows` apart while the rows change: its identity, else its place.
int identityOf(const PaintedRows& rows, int row) { return rows.identity ? rows.identity(row) : row; }

// Tells assistive technologies that row `row` of `widget` is the focused element now, and the
// selected one of its list.
// Told whether or not a screen reader is known to listen yet: Qt hands the events to whatever
// listens (the platform's bridge, a test's handler).
void tellCurrent(QWidget* widget, int row) {
    if (row < 0) return;
    if (const auto found = searchFields().find(widget); found != searchFields().end()) {
        found->second.toldRow = identityOf(rowsOf(widget), row);
        found->second.toldText = rowsOf(widget).text(row);
    }
    // The control of the row the keys stand on is the focused element where there is one (a
    // line's "Approve", a statement line's category): a screen reader says what the ring is on.
    const PaintedRows& rows = rowsOf(widget);
    QAccessibleInterface* part = nullptr;
    if (rows.parts && rows.currentPart)
        if (const int at = rows.currentPart(row); at >= 0)
            if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(widget))
                if (QAccessibleInterface* line = list->child(row)) part = line->child(at);
    if (part) {
        QAccessibleEvent focus(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    } else {
        QAccessibleEvent focus(widget, QAccessible::Focus);
        focus.setChild(row);
        QAccessible::updateAccessibility(&focus);
    }
    // Where a row stands chosen whatever has the focus, the keys' row is selected only if it is
    // that one.
    if (rows.chosen && !rows.chosen(row)) return;
    QAccessibleEvent selection(widget, QAccessible::Selection);
    selection.setChild(row);
    QAccessible::updateAccessibility(&selection);
}

// Tells the row the keys stand on while the search field has them, unless it was told last.
void tellWhereTheKeysAre(QWidget* widget) {
    const auto found = searchFields().find(widget);
    if (found == searchFields().end() || !found->second.field || !found->second.field->hasFocus()) return;
    const int row = currentOf(widget);
    if (row < 0) {
        found->second.toldRow = -1;
        return;
    }
    if (identityOf(rowsOf(widget), row) == found->second.toldRow && rowsOf(widget).text(row) == found->second.toldText)
        return;
    tellCurrent(widget, row);
}

// Watches a searched list's field: the row the keys stand on is told once the field has the
// focus, after the field's own focus. Owned by the list.
class FieldWatch : public QObject {
public:
    FieldWatch(QWidget* list, QWidget* field) : QObject(list), list_(list) { field->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] {
                if (!list_) return;
                if (const auto found = searchFields().find(list_.data()); found != searchFields().end())
                    found->second.toldRow = -1;
                tellWhereTheKeysAre(list_.data());
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> list_;
};

// One control painted in a row: its words, value, state and default action.
class PartInterface : public AccessibleLeaf, public QAccessibleActionInterface, public ReadOnlyText {
public:
    using ReadOnlyText::text;
    PartInterface(RowInterface* row, QWidget* widget, int index, int part)
        : row_(row), widget_(widget), index_(index), part_(part) {
        told_ = said();
    }
    /// Tells assistive technologies the words of the part that changed since they were told
    /// (or since its element was made, when they were read).
    void tellChanges() {
        const Said now = said();
        if (now.name != told_.name) tell(QAccessible::NameChanged);
        if (now.description != told_.description) tell(QAccessible::DescriptionChanged);
        told_ = now;
    }
    [[nodiscard]] bool isValid() const override {
        return widget_ && rows().parts && index_ < rows().count() && part_ < static_cast<int>(rows().parts(index_).size());
    }
    [[nodiscard]] QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const PaintedPart shown = part();
        switch (t) {
        case QAccessible::Name: return SpokenText::plain(shown.name);
        case QAccessible::Value: return SpokenText::plain(shown.value);
        case QAccessible::Description: return ToldOutcome::joined(this, SpokenText::plain(shown.description));
        default: return {};
        }
    }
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
        // A painted picker opens its list as a real one does, and is closed while it is the one
        // shown: an open list stands on a real picker over it.
        state.expandable = shown.role == QAccessible::ComboBox;
        state.collapsed = state.expandable;
        state.focused = widget_->hasFocus() && rows().current && rows().current(index_) && rows().currentPart &&
                        rows().currentPart(index_) == part_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        // A painted picker or field is read by its choice or text after its name, as the kit's
        // own are.
        if (type == QAccessible::TextInterface && isValid() &&
            (part().role == QAccessible::ComboBox || part().role == QAccessible::EditableText))
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }
    [[nodiscard]] QString shownText() const override { return isValid() ? SpokenText::plain(part().value) : QString(); }
    [[nodiscard]] QStringList actionNames() const override {
        if (!isValid() || !part().enabled || !rows().pressPart) return {};
        return {part().checkable ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (actionNames().contains(name)) rows().pressPart(index_, part_);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    struct Said {
        QString name;
        QString description;
    };
    [[nodiscard]] Said said() const { return {text(QAccessible::Name), text(QAccessible::Description)}; }
    void tell(QAccessible::Event kind) {
        QAccessibleEvent told(this, kind);
        QAccessible::updateAccessibility(&told);
    }
    [[nodiscard]] const PaintedRows& rows() const { return rowsOf(widget_.data()); }
    [[nodiscard]] PaintedPart part() const { return rows().parts(index_).at(static_cast<std::size_t>(part_)); }
    Said told_;
    RowInterface* row_;
    QPointer<QWidget> widget_;
    int index_;
    int part_;
};

// One painted row: its words, place, role and default action, and the controls painted in it.
class RowInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowInterface(RowsInterface* parent, QWidget* widget, int index)
        : parent_(parent), widget_(widget), index_(index), identity_(identityOf(rowsOf(widget), index)) {
        toldName_ = text(QAccessible::Name);
        toldDescription_ = text(QAccessible::Description);
    }
    /// What tells its row apart, as it was when the element was made.
    [[nodiscard]] int identity() const { return identity_; }
    /// Its row stands at `index` now, the rows having changed; the controls painted in it are
    /// made again when asked.
    void moveTo(int index) {
        if (index == index_) return;
        index_ = index;
        for (const QAccessible::Id id : std::as_const(parts_)) QAccessible::deleteAccessibleInterface(id);
        parts_.clear();
    }
    /// Tells assistive technologies the words of the row and of the parts made for it that
    /// changed since they were told (or since their elements were made, when they were read): a
    /// row is read by its words, which follow what it draws.
    void tellChanges() {
        if (!isValid()) return;
        const QString name = text(QAccessible::Name);
        const QString description = text(QAccessible::Description);
        if (name != toldName_) tell(QAccessible::NameChanged);
        if (description != toldDescription_) tell(QAccessible::DescriptionChanged);
        toldName_ = name;
        toldDescription_ = description;
        for (auto it = parts_.cbegin(); it != parts_.cend(); ++it)
            if (auto* part = dynamic_cast<PartInterface*>(QAccessible::accessibleInterface(it.value())); part && part->isValid())
                part->tellChanges();
    }
    ~RowInterface() override {
        for (const QAccessible::Id id : std::as_const(parts_)) QAccessible::deleteAccessibleInterface(id);
    }
    [[nodiscard]] bool isValid() const override { return widget_ && index_ < rows().count(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int part) const override {
        if (part < 0 || part >= childCount()) return nullptr;
        if (QWidget* typed = editorOver(part)) return QAccessible::queryAccessibleInterface(typed);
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
        for (int part = 0, count = childCount(); child && child->object() && part < count; ++part)
            if (editorOver(part) == child->object()) return part;
        for (auto it = parts_.cbegin(); it != parts_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        if (!isValid()) return nullptr;
        for (int part = 0, count = childCount(); part < count; ++part)
            if (QWidget* typed = editorOver(part); typed && typed->hasFocus()) return child(part);
        if (!rows().currentPart || !widget_->hasFocus()) return nullptr;
        return child(rows().currentPart(index_));
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return SpokenText::plain(rows().text(index_));
        if (t == QAccessible::Description)
            return ToldOutcome::joined(this, rows().description ? SpokenText::plain(rows().description(index_)) : QString());
        return {};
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
        if (!rows().pressable(index_))
            return rows().heading && rows().heading(index_) ? QAccessible::Heading : QAccessible::StaticText;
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
            state.focused = rows().current(index_) && holdsKeys(widget_.data());
            state.selected = state.focused;
        }
        if (isValid() && rows().chosen) {
            state.selectable = true;
            state.selected = rows().chosen(index_);
        }
        if (isValid() && rows().expanded)
            if (const std::optional<bool> open = rows().expanded(index_)) {
                state.expandable = true;
                state.expanded = *open;
                state.collapsed = !*open;
            }
        if (isValid() && rows().checked)
            if (const std::optional<bool> ticked = rows().checked(index_)) {
                state.checkable = true;
                state.checked = *ticked;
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
    void tell(QAccessible::Event kind) {
        QAccessibleEvent told(this, kind);
        QAccessible::updateAccessibility(&told);
    }
    [[nodiscard]] const PaintedRows& rows() const { return rowsOf(widget_.data()); }
    // The real control typed in over control `part` of the row, if any.
    [[nodiscard]] QWidget* editorOver(int part) const {
        return isValid() && rows().editor ? rows().editor(index_, part) : nullptr;
    }
    RowsInterface* parent_;
    QPointer<QWidget> widget_;
    int index_;
    int identity_;
    QHash<int, QAccessible::Id> parts_;
    QString toldName_;
    QString toldDescription_;
};

QAccessibleInterface* PartInterface::parent() const { return row_; }

// The widget, a list whose children are its painted rows, then the widgets in it (a year's
// arrows beside its months).
class RowsInterface : public QAccessibleWidget {
public:
    explicit RowsInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::List) {}
    ~RowsInterface() override { drop(); }
    /// Where the list shows: a list taller than the scroll area it stands in (the bell's in a low
    /// window) is seen, and highlighted, only within that area. A list that keeps controls among
    /// its rows is given whole, as those controls stand in it wherever it is scrolled.
    [[nodiscard]] QRect rect() const override {
        QRect shown = QAccessibleWidget::rect();
        const auto entry = registry().find(object());
        if (entry != registry().end() && entry->second.keepsChildren) return shown;
        for (const QWidget* up = widget()->parentWidget(); up; up = up->parentWidget())
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up)) {
                const QWidget* port = area->viewport();
                const QRect seen = shown.intersected(QRect(port->mapToGlobal(QPoint(0, 0)), port->size()));
                if (!seen.isEmpty()) shown = seen;
            }
        return shown;
    }
    [[nodiscard]] int childCount() const override { return rowCount() + static_cast<int>(controls().size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index >= rowCount()) {
            const std::vector<QAccessibleInterface*> inside = controls();
            const auto at = static_cast<std::size_t>(index - rowCount());
            return at < inside.size() ? inside[at] : nullptr;
        }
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
        const std::vector<QAccessibleInterface*> inside = controls();
        const auto found = std::find(inside.begin(), inside.end(), child);
        return found == inside.end() ? -1 : rowCount() + static_cast<int>(found - inside.begin());
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const auto found = registry().find(object());
        if (found != registry().end() && found->second.current && holdsKeys(widget()))
            for (int index = 0; index < rowCount(); ++index)
                if (found->second.current(index)) return child(index);
        // A field typed in over the current row's control: the row holds it.
        const QWidget* focus = QApplication::focusWidget();
        if (found != registry().end() && found->second.current && found->second.editor && focus &&
            widget()->isAncestorOf(focus))
            for (int index = 0; index < rowCount(); ++index)
                if (found->second.current(index)) {
                    QAccessibleInterface* row = child(index);
                    if (row && row->focusChild()) return row;
                    break;
                }
        return QAccessibleWidget::focusChild();
    }
    [[nodiscard]] int rowCount() const {
        const auto found = registry().find(object());
        return found == registry().end() ? 0 : found->second.count();
    }
    /// Tells the words that changed of the rows whose elements were made.
    void tellChanges() {
        for (const QAccessible::Id id : std::as_const(ids_))
            if (auto* row = dynamic_cast<RowInterface*>(QAccessible::accessibleInterface(id))) row->tellChanges();
    }
    /// The rows changed: the elements of rows that stayed (by their identity, where the rows
    /// have one) move to their rows' new places; the others go, made again when asked.
    void rowsChanged() {
        const auto entry = registry().find(object());
        if (entry == registry().end() || !entry->second.identity) {
            drop();
            return;
        }
        QHash<int, QAccessible::Id> made;
        for (const QAccessible::Id id : std::as_const(ids_))
            if (auto* row = dynamic_cast<RowInterface*>(QAccessible::accessibleInterface(id));
                row && !made.contains(row->identity()))
                made.insert(row->identity(), id);
            else
                QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
        const PaintedRows& rows = entry->second;
        for (int index = 0, count = rows.count(); index < count && !made.isEmpty(); ++index) {
            const auto kept = made.constFind(rows.identity(index));
            if (kept == made.cend()) continue;
            static_cast<RowInterface*>(QAccessible::accessibleInterface(kept.value()))->moveTo(index);
            ids_.insert(index, kept.value());
            made.erase(kept);
        }
        for (const QAccessible::Id id : std::as_const(made)) QAccessible::deleteAccessibleInterface(id);
    }
    /// The elements of the rows go, made again when asked.
    void drop() {
        for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

private:
    /// The widget's own children where its rows keep them (a year's arrows and a note beside
    /// the months), never the machinery of a scrolling list (its viewport, its bars).
    [[nodiscard]] std::vector<QAccessibleInterface*> controls() const {
        std::vector<QAccessibleInterface*> found;
        const auto entry = registry().find(object());
        if (entry == registry().end() || !entry->second.keepsChildren) return found;
        const auto* area = qobject_cast<const QAbstractScrollArea*>(widget());
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface* inside = QAccessibleWidget::child(index);
            auto* control = inside ? qobject_cast<QWidget*>(inside->object()) : nullptr;
            if (!control || qobject_cast<QScrollBar*>(control)) continue;
            if (area && (control == area->viewport() || control->parentWidget() != widget())) continue;
            found.push_back(inside);
        }
        return found;
    }
    QHash<int, QAccessible::Id> ids_;
};

QAccessibleInterface* RowInterface::parent() const { return parent_; }

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(rowsProperty).toBool()) return nullptr;
    return new RowsInterface(widget);
}

// Watches the painting of the widgets that expose rows (and of a list's viewport, where its rows
// are drawn): whatever a row draws anew, its words follow, told to assistive technologies when
// they changed.
class RowsPaintWatch : public QObject {
public:
    static RowsPaintWatch& instance() {
        static auto* watch = new RowsPaintWatch(QCoreApplication::instance());
        return *watch;
    }
    void watch(QWidget* widget) {
        widget->installEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !QAccessible::isActive()) return false;
        QObject* rows = watched;
        if (!registry().contains(rows)) rows = watched->parent();
        if (!rows || !registry().contains(rows)) return false;
        if (auto* face = dynamic_cast<RowsInterface*>(QAccessible::queryAccessibleInterface(rows))) face->tellChanges();
        return false;
    }

private:
    using QObject::QObject;
};

} // namespace

void exposeRows(QWidget* widget, PaintedRows rows) {
    static const bool installed = [] {
        installAccessibleFactory(&factory);
        return true;
    }();
    (void)installed;
    widget->setProperty(rowsProperty, true);
    registry()[widget] = std::move(rows);
    RowsPaintWatch::instance().watch(widget);
    // An interface made before (the widget named first) is a plain one: it goes, so the next
    // query makes the one with the rows.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget); made && !dynamic_cast<RowsInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QObject::connect(widget, &QObject::destroyed, [widget] { registry().erase(widget); });
}

void rowsChanged(QWidget* widget) {
    if (QAccessible::isActive()) {
        if (auto* rows = dynamic_cast<RowsInterface*>(QAccessible::queryAccessibleInterface(widget)))
            rows->rowsChanged();
        QAccessibleEvent event(widget, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
    // What was typed found other rows: the one Return picks now may be another.
    tellWhereTheKeysAre(widget);
}

void currentRowChanged(QWidget* widget, int row) { tellCurrent(widget, row); }

std::optional<int> chosenPaintedRow(const QWidget* widget) {
    const auto found = registry().find(widget);
    if (found == registry().end() || !found->second.chosen) return std::nullopt;
    const PaintedRows& rows = found->second;
    for (int row = 0, count = rows.count(); row < count; ++row)
        if (rows.chosen(row)) return row;
    return std::nullopt;
}

QWidget* listKeptBy(const QWidget* field) {
    for (const auto& [list, searched] : searchFields())
        if (field && searched.field == field) return searched.list.data();
    return nullptr;
}

void keysStayIn(QWidget* widget, QWidget* field) {
    searchFields()[widget] = {widget, field, -1, {}};
    new FieldWatch(widget, field);
    QObject::connect(widget, &QObject::destroyed, [widget] { searchFields().erase(widget); });
}

RowCursor::RowCursor(QWidget* widget) : QObject(widget), widget_(widget) {
    if (auto found = registry().find(widget); found != registry().end())
        found->second.current = [this](int row) { return row == row_; };
    widget->installEventFilter(this);
}

const PaintedRows* RowCursor::rows() const {
    const auto found = registry().find(widget_);
    return found == registry().end() ? nullptr : &found->second;
}

bool RowCursor::pressable(int row) const {
    const PaintedRows* all = rows();
    return all && row >= 0 && row < all->count() && all->pressable(row);
}

int RowCursor::seek(int from, int step) const {
    const PaintedRows* all = rows();
    if (!all) return -1;
    for (int at = from; at >= 0 && at < all->count(); at += step)
        if (all->pressable(at)) return at;
    return -1;
}

int RowCursor::pageFrom(int direction) const {
    const PaintedRows* all = rows();
    if (!all || row_ < 0) return -1;
    // A page is what the scroll area around the widget shows, else the widget itself.
    int page = widget_->height();
    for (QWidget* up = widget_->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            page = scroll->viewport()->height();
            break;
        }
    const int target = all->rect(row_).center().y() + direction * std::max(page - 40, 40);
    int reached = row_;
    for (int at = row_ + direction; at >= 0 && at < all->count(); at += direction) {
        if (!all->pressable(at)) continue;
        const int centre = all->rect(at).center().y();
        if (direction > 0 ? centre > target : centre < target) break;
        reached = at;
    }
    // At least one row on, where there is one.
    if (reached == row_) reached = seek(row_ + direction, direction);
    return reached;
}

void RowCursor::setRow(int row) {
    if (!pressable(row)) return;
    const bool moved = row != row_;
    row_ = row;
    widget_->update();
    if (!widget_->hasFocus()) return;
    reveal();
    if (moved) currentRowChanged(widget_, row_);
}

void RowCursor::rowsChanged() {
    const PaintedRows* all = rows();
    if (!all || row_ < 0) return;
    const int count = all->count();
    int kept = seek(std::min(row_, count - 1), -1);
    if (kept < 0) kept = seek(0, 1);
    row_ = kept;
    widget_->update();
}

void RowCursor::reveal() const {
    const PaintedRows* all = rows();
    if (!all || row_ < 0) return;
    for (QWidget* up = widget_->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            if (!scroll->widget() || !scroll->widget()->isAncestorOf(widget_)) return;
            const QRect local = all->rect(row_);
            ScrollFade::reveal(scroll, QRect(widget_->mapTo(scroll->widget(), local.topLeft()), local.size()));
            return;
        }
}

QRect RowCursor::rect() const {
    const PaintedRows* all = rows();
    return all && pressable(row_) ? all->rect(row_) : widget_->rect();
}

void RowCursor::paint(QPainter& painter) const {
    const PaintedRows* all = rows();
    // Shown while the user works by keys, as the kit's buttons show theirs.
    if (!all || !widget_->hasFocus() || !pressable(row_) || !workingByKeys()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Painting::roundedBox(painter, QRectF(all->rect(row_)).adjusted(1, 1, -1, -1), 4, QColor(Qt::transparent),
                         Theme::color(ColorRole::accent), 2);
    painter.restore();
}

bool RowCursor::key(int key) {
    switch (key) {
    case Qt::Key_Up: setRow(row_ < 0 ? seek(rows()->count() - 1, -1) : seek(row_ - 1, -1)); return true;
    case Qt::Key_Down: setRow(seek(row_ + 1, 1)); return true;
    case Qt::Key_Home: setRow(seek(0, 1)); return true;
    case Qt::Key_End: setRow(seek(rows()->count() - 1, -1)); return true;
    case Qt::Key_PageUp: setRow(pageFrom(-1)); return true;
    case Qt::Key_PageDown: setRow(pageFrom(1)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (pressable(row_)) rows()->press(row_); // may delete the widget and this cursor
        return true;
    default: return false;
    }
}

bool RowCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_ || !rows()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* press = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = press->modifiers() & ~Qt::KeypadModifier;
        if (held != Qt::NoModifier) return false;
        return key(press->key());
    }
    case QEvent::FocusIn: {
        if (!pressable(row_)) row_ = seek(0, 1);
        widget_->update();
        reveal();
        // Told after the widget's own focus, which the window tells once the focus moved.
        QTimer::singleShot(0, this, [this] {
            if (widget_->hasFocus()) currentRowChanged(widget_, row_);
        });
        return false;
    }
    case QEvent::FocusOut: widget_->update(); return false;
    default: return false;
    }
}

} // namespace kelvo
