#pragma once

#include <functional>

#include <QString>
#include <QWidget>

namespace kelvo {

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
    /// The row that stands for the screen's choice (its panel open): reported as selected. May
    /// be left empty; then the current row of the focused widget is the selected one.
    std::function<bool(int)> chosen = {};
    /// The rows are the items of a list (list items, each focusable and selectable, pressed by
    /// their default action where they have one) rather than buttons; a row out of the
    /// widget's sight is reported as not shown.
    bool items = false;
};

/// Makes `widget`'s rows children of it for assistive technologies, each one element with the
/// button role (the list item role for `items`) where it has an action, pressed by its default
/// action. `rows` must live as
/// long as the widget; call `rowsChanged` after the rows change, and `currentRowChanged` after
/// the keys moved to another row.
void exposeRows(QWidget* widget, PaintedRows rows);
void rowsChanged(QWidget* widget);
void currentRowChanged(QWidget* widget, int row);

} // namespace kelvo
