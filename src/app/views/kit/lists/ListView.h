#pragma once

#include <QListView>

namespace kelvo {

class ViewContext;

/// The base of every long list on a screen: a list view that keeps no selection of its own (the
/// screen's is in its models), has no frame, never scrolls sideways, scrolls by the pixel, and
/// leaves its background to the page beneath; its rows are painted by the subclass's delegate
/// from the theme, so the viewport repaints when the theme changes. A subclass sets its object
/// and accessible names, its model and its delegate, and what it does otherwise.
///
/// The keys and assistive technologies reach the rows here, the same in every list: a row with
/// an action (`pressable`) runs it (`press`) on a click, on Return, Enter or Space while it is
/// the current row, and on its accessible press; the arrows, Home, End and the page keys step
/// over the rows without one (group headers). Each row is an element of the list in the
/// accessibility tree, by its accessible text (else its display text), focused while it is the
/// current row of the focused list, selected while it stands for the screen's choice.
///
/// The keys stand on the row of the screen's choice (`chosenRow`, the record whose panel is
/// open) when they come into the list and whenever the choice moves; rows set anew keep them on
/// that row, else on the row they were on. While the list has the focus and the user works by
/// keys, the row the keys are on shows the keys' ring.
class ListView : public QListView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    void setModel(QAbstractItemModel* model) override;
    /// The screen's choice moved (a click, the panel's arrows, a link) without the rows being
    /// set anew: the keys go to its row. Called when the choice changed, not at every refresh.
    void followChoice();
    /// Whether one of its rows stands for the screen's choice (a record whose panel is open).
    [[nodiscard]] bool showsChoice() const { return chosenRow() >= 0; }
    /// Whether the keys are on its rows: on the list itself, or in a control standing over one
    /// of its rows (a field typed in over a painted one), whose row keeps the keys' ring.
    [[nodiscard]] bool holdsKeys() const;

protected:
    /// While one of its rows stands for the screen's choice (its panel open beside the list), the
    /// keys moving to another row press it, so the choice and its panel follow the keys: for a
    /// list whose press opens a row's panel, not one whose press changes the row (a tick).
    void setChoiceFollowsKeys(bool follows) { choiceFollowsKeys_ = follows; }
    /// Hides the vertical scroll bar while `context` renders a snapshot (which shows the start of
    /// the list) and shows it as needed otherwise, following the context as it changes. The
    /// context belongs to the window and outlives the list.
    void followSnapshot(ViewContext& context);

    /// Whether the row at `index` has an action of its own; a group header has none.
    [[nodiscard]] virtual bool pressable(const QModelIndex& index) const;
    /// The row's action (opens its panel, flips its tick). It may rebuild the page and delete
    /// the list: nothing may follow it.
    virtual void press(const QModelIndex& index);
    /// Whether the row at `index` stands for the screen's choice (the record whose panel is
    /// open); asked per row, so it costs little.
    [[nodiscard]] virtual bool isChosen(const QModelIndex& index) const;
    /// The first chosen row, -1 for none: by default the rows asked in turn, which a list that
    /// finds its choice faster answers itself.
    [[nodiscard]] virtual int chosenRow() const;
    /// A click with the left button on a pressable row presses it. A list whose rows hold
    /// targets of their own (a footer's button, a row's tick) looks at the click first and
    /// leaves the rest of the row to this.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// A press on a row without an action (a group header) leaves the keys where they were.
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    [[nodiscard]] QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The first pressable row from `row` on in steps of `step` (1 or -1), if any.
    [[nodiscard]] QModelIndex pressableFrom(int row, int step) const;
    [[nodiscard]] int rowCount() const;
    // Puts the keys on `row` without scrolling the list (the user may have scrolled away).
    void placeCurrent(int row);
    // Brings the row the keys are on into sight in the page that scrolls the list.
    void revealCurrent(const QModelIndex& current);
    // The row the keys were on when the rows were last set anew, -1 when none.
    int keptRow_ = -1;
    bool choiceFollowsKeys_ = false;
    bool takingKeys_ = false; // within the focus coming in
};

} // namespace kelvo
