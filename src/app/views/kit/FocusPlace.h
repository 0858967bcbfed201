#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace kelvo {

/// Where a control stands in its window: the control, the parts it stands in up to the window,
/// and what tells it apart again once the part around it is built anew (its object name and
/// those of the named parts around it, else its kind and accessible name). A value; it holds
/// the widgets by guarded pointers only, so it outlives them.
class FocusPlace {
public:
    FocusPlace() = default;
    /// The place of `control`; empty for none.
    [[nodiscard]] static FocusPlace of(QWidget* control);
    /// The place of the control with the keys when it is inside `root`; none otherwise.
    [[nodiscard]] static std::optional<FocusPlace> inside(const QWidget* root);
    [[nodiscard]] bool empty() const { return chain_.empty(); }
    /// The control itself, while it is there.
    [[nodiscard]] QWidget* control() const { return chain_.empty() ? nullptr : chain_.front().data(); }
    /// Whether the place lies in `part` (the control or a part it stood in is `part`).
    [[nodiscard]] bool liesIn(const QWidget* part) const;
    /// The nearest of the parts the control stood in that is still there and shown; none when
    /// every one went.
    [[nodiscard]] QWidget* survivingPart() const;

    /// Gives the keys back to this place: to the control when it is still there and shown; else
    /// in the nearest part still shown, to the control that stands where it stood (the same
    /// names, else the same kind and name), else to the record that part shows (the chosen row
    /// of a list, the detail panel), else to its first control outside a screen's header; a
    /// part with no control, and a screen's header (whose first control is the window's), leave
    /// it to the one around it, and the window's own start is left to the caller, which knows
    /// a better place (the page). Returns whether a control took the keys.
    bool restore() const;
    /// Gives the keys to the control of `root` (a part the place lies in) that stands where this
    /// one stood, for a part built anew at once: the control itself while shown, else the one
    /// of the same names, or of the same kind and name. Returns whether one took them.
    bool restoreIn(QWidget* root) const;
    /// Hands the keys from `old`, a part about to go, to `fresh`, the part built to stand in its
    /// place (`old` taken out of the layout they share): when the keys are in `old` and the part
    /// around `fresh` is shown, `fresh` shows at once, what it stands in is laid out around it
    /// (a page that grew or shrank fitted to it, its scroll with it), and the control standing
    /// in it where the keys stood in `old` takes them (the one of the same names, or of the same
    /// kind and name), told where it is drawn. For the owner that builds the new part before the
    /// old one goes: hidden with the keys, the old one would pass them on to whatever follows
    /// it, the window's start. Returns whether one took them.
    static bool handOver(const QWidget* old, QWidget* fresh);

    /// Lays out `part` and what it stands in at once, as a turn later would: the controls its
    /// layouts were given this turn show now (Qt shows them a turn later), and the layout
    /// requests waiting, and those they post in turn, are sent until none is left, so what this
    /// turn built or changed takes its place and size, the areas that scroll it fitted to it
    /// (a part laid out by its owner's own handler too). Before the keys go into a part built
    /// or changed this turn: the control taking them is told where it is drawn.
    static void layOut(QWidget* part);

    /// Gives the keys to the control in `part` that stands for what it shows: the chosen row of a
    /// list in it, else the first control of its detail panel, else its first control outside a
    /// screen's header, else its first control. Returns whether one took them.
    static bool focusRecordIn(QWidget* part);
    /// Gives the keys to the chosen row of a list in `part` (the record the part shows), if
    /// one shows a choice. Returns whether one took them.
    static bool focusChosenRowIn(QWidget* part);
    /// Marks `row` (a row that is a widget of its own: a tax code's, an import rule's) as the row
    /// of the record its page shows, or no longer: the keys go to it as they go to a list's
    /// chosen row (`focusRecordIn`), the page opened on that record.
    static void markShownRecord(QWidget* row, bool shown = true);

    /// Marks `control`, a button that gives way to another once pressed (Undo to Redo, Pause to
    /// Resume, Restore to Void), with the object name of the one that takes its place. When it
    /// goes with the keys, or is built anew called otherwise, and a control of that name stands
    /// in the part it stood in, the keys go on to that control, not to what follows it or to the
    /// part's first control; a control built anew called as it was keeps them as ever.
    static void setTurnsInto(QWidget* control, const QString& name);
    /// Whether the control of this place gives way to another once pressed (`setTurnsInto`).
    [[nodiscard]] bool turns() const { return !turnsInto_.isEmpty(); }

private:
    // The shown control of `part` that stands where this one stood, if any.
    [[nodiscard]] QWidget* samePlaceIn(QWidget* part, std::size_t depth) const;

    std::vector<QPointer<QWidget>> chain_; // the control, then its parents up to its window
    std::vector<QString> names_;           // the object name of each, empty where it has none
    QString kind_;                         // the control's class
    QString name_;                         // its accessible name
    QString turnsInto_;                    // the object name of the control that takes its place once pressed
};

} // namespace kelvo
