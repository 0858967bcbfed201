#pragma once

#include <QListView>
#include <QPointer>

#include <optional>
#include <utility>
#include <vector>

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
/// keys, the row the keys are on shows the keys' ring. In a list whose rows open a panel
/// (`setChoiceFollowsKeys`) the row the keys are on is the chosen one: come in by Tab on a row
/// with nothing chosen, or moved by a key to another row, they press it, and the panel follows.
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
    /// The keys choose: moved by a key (an arrow, Home, End, a page key, a letter) to a row that
    /// can be chosen (`choosable`) and is not, or come into the list by Tab (or a shortcut) on
    /// one while nothing is chosen, they press it, so the choice and its panel follow the keys.
    /// For a list whose press opens a row's panel beside it, not one whose press changes the row
    /// (a tick); its page turns it off where the room is too narrow for both and the panel
    /// would take the list's place, the keys with it. A move the program makes (rows set anew,
    /// the choice followed) presses nothing.
    void setChoiceFollowsKeys(bool follows) { choiceFollowsKeys_ = follows; }
    /// The search the rows to be set next answer, as typed (empty: none). Rows set for another
    /// search than the rows shown answered start at its first match (`takeNewSearch`), not
    /// where the rows before them were scrolled to.
    void setSearch(const QString& query);
    /// Whether the rows being set answer a new search (once per search): the caller then starts
    /// them at their first match (`startAtFirstRow`) rather than keep the rows' place.
    [[nodiscard]] bool takeNewSearch() { return std::exchange(newSearch_, false); }
    /// Scrolls to the list's top and puts the keys' row on its first row with an action, as the
    /// keys find it when they come in: the first match of a new search.
    void startAtFirstRow();
    /// Whether the row at `index` stands for a record the keys may choose (`setChoiceFollowsKeys`);
    /// by default every row with an action. A row whose action is no choice (a footer's link, a
    /// row that leads to another screen) says no.
    [[nodiscard]] virtual bool choosable(const QModelIndex& index) const { return pressable(index); }

protected:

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
    void resizeEvent(QResizeEvent* event) override;
    /// The list or a part it stands in moved or took another size while it has the keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first pressable row from `row` on in steps of `step` (1 or -1), if any.
    [[nodiscard]] QModelIndex pressableFrom(int row, int step) const;
    [[nodiscard]] int rowCount() const;
    // Puts the keys on `row` without scrolling the list (the user may have scrolled away).
    void placeCurrent(int row);
    // Brings the row the keys are on into sight in the page that scrolls the list.
    void revealCurrent(const QModelIndex& current);
    // Brings `row` into sight in the page that scrolls the list (a list as tall as its rows);
    // `unlessShown`: not when it shows there already.
    void revealRow(const QModelIndex& row, bool unlessShown);
    // With `setChoiceFollowsKeys`: presses the row the keys are on, once the key's turn is done
    // (the press may build the list anew), when it can be chosen and is not.
    void chooseCurrentSoon();
    // While the list has the keys, the parts it stands in are watched for a move or a new size
    // (a panel opened beside it, the sidebar folded to make room): the row with the keys is told
    // focused again where it now stands, so a screen reader's highlight and a magnifier follow it.
    void watchPlace(bool on);
    // Tells the row the keys are on focused again where it stands now, when that is not where
    // it was told last; `tellPlaceSoon` once the turn that moved it is done.
    void tellPlace();
    void tellPlaceSoon();
    bool placeTellQueued_ = false;
    // Tells the row the keys are on focused, keeping where it stood as it was told.
    void tellKeysRow(int row);
    [[nodiscard]] QRect rowPlace(int row) const;
    std::vector<QPointer<QWidget>> watched_;
    QRect toldPlace_; // where the row the keys are on stood as it was told, on the screen
    QString search_;         // the search the rows answer
    bool newSearch_ = false; // a search other than the rows' was set, not yet taken
    // The row the keys were on when the rows were last set anew, -1 when none.
    int keptRow_ = -1;
    bool choiceFollowsKeys_ = false;
    bool takingKeys_ = false; // within the focus coming in
    bool movingByKeys_ = false; // within a key the list handles itself (an arrow, a letter)
    std::optional<CursorAction> edgeMove_; // Home or End moved the keys within this key
};

} // namespace kelvo
