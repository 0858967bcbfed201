#pragma once

#include <functional>
#include <vector>

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace kelvo {

/// A control painted inside a row (a tick, a picker's closed field, a text field): what
/// assistive technologies read of it, and that its default action works it.
struct PaintedPart {
    QAccessible::Role role = QAccessible::Button;
    QString name;
    /// A picker's choice, a field's text.
    QString value;
    /// Said after the value: a note on the control.
    QString description;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    QRect rect; ///< in the widget's coordinates
};

/// What assistive technologies read of a widget that paints its rows itself: how many rows it
/// has, each row's words and place, and the row's default action.
struct PaintedRows {
    std::function<int()> count;
    std::function<QString(int)> text;
    std::function<QRect(int)> rect;    ///< in the widget's coordinates
    std::function<bool(int)> pressable;
    std::function<void(int)> press;
    /// The row the keys stand on (a calendar's day, a menu's highlighted row), if any: reported
    /// as focused and selected. May be left empty.
    std::function<bool(int)> current = {};
    /// The controls painted in row `index`, in the order the keys visit them; a row with any is
    /// a list item whose children they are. May be left empty.
    std::function<std::vector<PaintedPart>(int)> parts = {};
    /// Works control `part` of row `index` as a click on it does.
    std::function<void(int index, int part)> pressPart = {};
    /// The control of row `index` the keys stand on, -1 for none: reported as focused.
    std::function<int(int index)> currentPart = {};
    /// The rows are the items of a list (list items, each focusable and selectable, pressed by
    /// their default action where they have one) rather than buttons; a row out of the
    /// widget's sight is reported as not shown.
    bool items = false;
};

/// Makes `widget`'s rows children of it for assistive technologies, each one element with the
/// button role (the list item role for `items`) where it has an action, pressed by its default
/// action. `rows` must live as
/// long as the widget; call `rowsChanged` after the rows change, and `currentRowChanged` after
/// the keys moved to another row or another control of a row.
void exposeRows(QWidget* widget, PaintedRows rows);
void rowsChanged(QWidget* widget);
void currentRowChanged(QWidget* widget, int row);

} // namespace kelvo
