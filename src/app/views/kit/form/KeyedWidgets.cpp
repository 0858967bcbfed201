#include "app/views/kit/form/KeyedWidgets.h"

#include <algorithm>
#include <unordered_set>

#include <QScrollArea>
#include <QTimer>

#include "app/views/kit/SheetScaffold.h"

namespace kelvo {

namespace {

// Whether Tab can stop at `widget` itself (a widget with a proxy gives its focus away).
bool takesFocus(const QWidget* widget) { return widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy(); }

// The controls of `widget` and everything inside it, in the order of its children.
void collectControls(QWidget* widget, std::vector<QWidget*>& into) {
    if (takesFocus(widget)) into.push_back(widget);
    for (QObject* child : widget->children())
        if (auto* each = qobject_cast<QWidget*>(child); each && !each->isWindow()) collectControls(each, into);
}

// The controls laid out by the items of `layout` in [from, to), in layout order.
std::vector<QWidget*> controlsOf(QLayout* layout, int from, int to) {
    std::vector<QWidget*> found;
    for (int i = std::max(from, 0); i < std::min(to, layout->count()); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* widget = item->widget()) {
            collectControls(widget, found);
        } else if (QLayout* inner = item->layout()) {
            const std::vector<QWidget*> nested = controlsOf(inner, 0, inner->count());
            found.insert(found.end(), nested.begin(), nested.end());
        }
    }
    return found;
}

bool insideAny(const QWidget* widget, const std::vector<QWidget*>& rows) {
    return std::any_of(rows.begin(), rows.end(), [widget](const QWidget* row) { return row == widget || row->isAncestorOf(widget); });
}

// The last control before `widget` in the order Tab visits, leaving out the rows' own.
QWidget* controlBefore(QWidget* widget, const std::vector<QWidget*>& rows) {
    for (QWidget* w = widget->previousInFocusChain(); w && w != widget; w = w->previousInFocusChain())
        if (takesFocus(w) && !insideAny(w, rows)) return w;
    return nullptr;
}

// The control the rows' controls follow in the order Tab visits: the one before the first
// control laid out after the list; else the last one laid out before it; none for a layout of
// the rows alone.
QWidget* anchorOf(QBoxLayout* layout, int first, const std::vector<QWidget*>& rows) {
    const int end = first + static_cast<int>(rows.size());
    if (const std::vector<QWidget*> after = controlsOf(layout, end, layout->count()); !after.empty())
        return controlBefore(after.front(), rows);
    if (const std::vector<QWidget*> before = controlsOf(layout, 0, first); !before.empty()) return before.back();
    return nullptr;
}

// The outermost controls inside `row` (a control's own controls go with it), in the order Tab
// visits them now: a row may hold a list of its own, put in its order by that list.
std::vector<QWidget*> visitedIn(QWidget* row) {
    std::vector<QWidget*> found;
    collectControls(row, found);
    const std::unordered_set<const QWidget*> inside(found.begin(), found.end());
    std::vector<QWidget*> visited;
    visited.reserve(found.size());
    const auto holds = [&inside](const QWidget* w) { return inside.contains(w); };
    // A row's controls follow it in the order unless something made later stands among them;
    // the walk ends once it has found them all, or back at the row.
    std::size_t left = inside.size();
    for (QWidget* w = row; left > 0; w = w->nextInFocusChain()) {
        if (holds(w)) {
            --left;
            bool outermost = true;
            for (const QWidget* up = w->parentWidget(); up && up != row->parentWidget(); up = up->parentWidget())
                if (holds(up)) outermost = false;
            if (outermost) visited.push_back(w);
        }
        if (w->nextInFocusChain() == row) break;
    }
    return visited;
}

} // namespace

QWidget* firstControlOf(QWidget* row) {
    const std::vector<QWidget*> controls = visitedIn(row);
    return controls.empty() ? nullptr : controls.front();
}

void focusAddedRow(QWidget* row, QWidget* field) {
    if (!field) field = firstControlOf(row);
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    for (QWidget* up = row->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<SheetScaffold*>(up)) {
            // A sheet holds the row in sight while it settles its size.
            SheetScaffold::revealInItsSheet(row);
            return;
        }
    // A page scrolls to the row once its layout has placed it.
    QTimer::singleShot(0, row, [row] {
        for (QWidget* up = row->parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget() && area->widget()->isAncestorOf(row))
                area->ensureWidgetVisible(row, 0, 0);
    });
}

void placeInTabOrder(QBoxLayout* layout, int first, const std::vector<QWidget*>& rows) {
    if (rows.empty() || !layout->parentWidget()) return;
    QWidget* previous = anchorOf(layout, first, rows);
    // A layout of the rows alone tells nothing of the form around them: the first row stays
    // where it stands (made with its form, in the form's order) and the others follow it.
    auto from = rows.begin();
    if (!previous) {
        const std::vector<QWidget*> firstRow = visitedIn(rows.front());
        if (firstRow.empty()) return;
        previous = firstRow.back();
        ++from;
    }
    for (auto row = from; row != rows.end(); ++row)
        for (QWidget* control : visitedIn(*row)) {
            // Already in place after an edit that moved no row: the common case costs a look each.
            if (previous->nextInFocusChain() != control) QWidget::setTabOrder(previous, control);
            previous = control;
        }
}

void placeInTabOrderBefore(const std::vector<QWidget*>& rows, QWidget* next) {
    if (rows.empty() || !next) return;
    QWidget* previous = controlBefore(next, rows);
    if (!previous) return;
    for (QWidget* row : rows)
        for (QWidget* control : visitedIn(row)) {
            if (previous->nextInFocusChain() != control) QWidget::setTabOrder(previous, control);
            previous = control;
        }
}

} // namespace kelvo
