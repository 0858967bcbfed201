#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>

class QPainter;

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
    /// Whether a row that folds what it heads (a section's heading) is unfolded now; none for a
    /// row that folds nothing. May be left empty.
    std::function<std::optional<bool>(int)> expanded = {};
    /// Whether a row that takes no action heads the rows after it (a group's title). May be left
    /// empty.
    std::function<bool(int)> heading = {};
    /// Whether a row that is ticked and unticked (a statement line) is ticked now; none for a row
    /// that takes no tick. May be left empty.
    std::function<std::optional<bool>(int)> checked = {};
    /// What a row says after its words: the group it stands in, where the group's title is not
    /// a row of its own (a palette's section). May be left empty.
    std::function<QString(int)> description = {};
    /// The widget's own child widgets stand in the tree after its rows (a month menu's year
    /// arrows and note). Off where the rows are those children, drawn as one list.
    bool keepsChildren = false;
    /// The row that stands chosen whatever has the focus (a list's row whose panel is open, the
    /// step a sheet is on): reported as selected. May be left empty; then the current row of the
    /// focused widget is the selected one.
    std::function<bool(int)> chosen = {};
    /// What tells row `index` apart from the others while the rows change, one to a row (an
    /// option of a filtered list): a row that stays keeps its element, so a screen reader told of
    /// it reads it still, wherever it moved. May be left empty: then every row is made anew when
    /// they change.
    std::function<int(int)> identity = {};
    /// The real control standing over control `part` of row `index` while the user types in it
    /// (a text field opened over a painted one), none otherwise: that part's element in the tree
    /// is the control's own then, in the part's place, so a screen reader finds the field it
    /// types in under its row. May be left empty.
    std::function<QWidget*(int index, int part)> editor = {};
};

/// Makes `widget`'s rows children of it for assistive technologies, each one element with the
/// button role (the list item role for `items`) where it has an action, pressed by its default
/// action. `rows` must live as
/// long as the widget; call `rowsChanged` after the rows change, and `currentRowChanged` after
/// the keys moved to another row or another control of a row.
void exposeRows(QWidget* widget, PaintedRows rows);
void rowsChanged(QWidget* widget);
void currentRowChanged(QWidget* widget, int row);
/// The first row of `widget`'s painted rows that stands chosen (`PaintedRows::chosen`); none
/// for a widget without painted rows, or without a chosen row.
[[nodiscard]] std::optional<int> chosenPaintedRow(const QWidget* widget);

/// The keys stay in `field` (the search field over `widget`'s rows: a palette's, a picker's)
/// while they move the rows' `current` one, the row Return picks. While the field has the
/// focus that row is the list's focused child, reported focused and selected, and told to
/// assistive technologies as the focused element whenever it changes: when the keys move it,
/// when the rows found for what is typed put another row there, and when the field takes the
/// focus. `widget` must have exposed its rows; the field is watched, not owned.
void keysStayIn(QWidget* widget, QWidget* field);
/// The list whose keys `field` keeps (`keysStayIn`); none for any other widget.
[[nodiscard]] QWidget* listKeptBy(const QWidget* field);

/// The keys of a widget whose painted rows `exposeRows` made known: the row they stand on and
/// how they move. Up and Down go to the previous or next row that can be pressed, Home and End
/// to the first and the last, Page Up and Page Down a viewport's height; Return, Enter and
/// Space press the row. While the widget has the focus its row is scrolled into view in the
/// scroll area around the widget, drawn with the focus ring while the user works by keys (the
/// widget calls `paint` last in its paint event) and told to assistive technologies as the
/// focused element (the rows' `current`, which the cursor fills in). Made after `exposeRows`, as
/// a child of the widget, which owns it; it watches the widget's key and focus events.
class RowCursor : public QObject {
    // For `findChild<RowCursor*>`: without its own meta-object the search would take any child
    // object for the widget's cursor.
    Q_OBJECT
public:
    explicit RowCursor(QWidget* widget);
    /// The row the keys stand on; none before the widget first had the focus or without rows.
    [[nodiscard]] std::optional<int> row() const { return row_ >= 0 ? std::optional<int>(row_) : std::nullopt; }
    /// Puts the keys on `row` (a row that can be pressed); shown, revealed and told as a move of
    /// the keys when the widget has the focus.
    void setRow(int row);
    /// The rows changed: the keys stay on the same place in the list when a row can be pressed
    /// there, else on the nearest one before it that can; on none without such a row.
    void rowsChanged();
    /// Draws the focus ring around the row while the widget has the focus.
    void paint(QPainter& painter) const;
    /// Where the keys' row lies (the widget's rect without one): the widget answers it as its
    /// `Qt::ImCursorRectangle`, so a scroll area that brings the focus into view (as it does
    /// when Tab leaves or enters it) shows that row, not the middle of a long list.
    [[nodiscard]] QRect rect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] const PaintedRows* rows() const;
    [[nodiscard]] bool pressable(int row) const;
    /// The pressable row nearest `from` going by `step` (±1), `from` itself included; none.
    [[nodiscard]] int seek(int from, int step) const;
    /// The pressable row about a viewport's height from the keys' row, by `direction` (±1).
    [[nodiscard]] int pageFrom(int direction) const;
    bool key(int key);
    void reveal() const;
    QWidget* widget_;
    int row_ = -1;
};

} // namespace kelvo
