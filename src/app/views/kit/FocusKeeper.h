#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

#include "app/views/kit/FocusPlace.h"

namespace kelvo {

/// The one place that gives the keys back in a window, wherever what held them went: a sheet or
/// an alert closed, a panel or a page built anew, a control hidden. When the control with the
/// focus goes (deleted, or hidden so Qt passes the keys on to whatever follows it in the
/// window, often the window's first control), the keys go, once this turn's rebuilding is done,
/// to the control at the same place in the part built anew, else to the record that part shows
/// (a list's chosen row, its detail panel), else to its first control (a screen's header, whose
/// first control is the window's Hide sidebar, leaves them to the screen's content); unless the
/// program gave them to a control of its choosing meanwhile. A sheet closing gives them back here to the
/// control that opened it, else to the same kind of place, else to the window's main part (the
/// page): never to the window's start. Meanwhile the keys stay, unheard, on the control that
/// went (the window and its layer ask `keepsKeys` before they pass them on), so a screen reader
/// says only where they end. A control that takes the keys inside a scroll area is brought into
/// sight. A control turned off while it has the keys (a button busy while its work runs) keeps
/// them, what would press it going nowhere, until Tab moves them. A dialog of the desktop's over
/// the window (a file panel) closing gives the window the keyboard back, the keys on the control
/// that opened it. Where the keys go never waits on the order things come in: a key that comes
/// while they are still to be given on is sent where they go, and the window taking the keyboard
/// back, however soon or late the desktop gives it, puts them where they are due then (the place
/// they were given, built anew meanwhile, included). One keeper per window, a child of it, made
/// on first use.
class FocusKeeper : public QObject {
    Q_OBJECT
public:
    /// The keeper of `widget`'s top-level window.
    [[nodiscard]] static FocusKeeper* of(QWidget* widget);

    /// The part of the window the keys go to when nothing else is left to take them (the page
    /// beside the sidebar); none: the window.
    void setMainPart(QWidget* part) { main_ = part; }

    /// The place of the last control outside the overlay layer that had the keys: the page's,
    /// the sidebar's, the chat's.
    [[nodiscard]] const FocusPlace& home() const { return home_; }

    /// Gives the keys back to `place` (`FocusPlace::restore`), else to the last control outside
    /// the overlay layer that had them, else to the record of the main part. Returns whether a
    /// control took them.
    bool giveBack(const FocusPlace& place);

    /// Once what this turn builds is shown, gives the keys back to `place` as `giveBack` does
    /// (a sheet closed: the control it was opened from, which the change the sheet made may
    /// build anew), unless a control took them meanwhile; until then they stay where they are.
    void giveBackSoon(const FocusPlace& place);

    /// Once what this turn builds is shown, moves the keys to `place` (`FocusPlace::restore`)
    /// wherever they are, unless the user moved them meanwhile (Tab, a click, a shortcut): a part
    /// that hid their control for a while (the chat's room) and shows it again gives them back.
    void moveBackSoon(const FocusPlace& place);

    /// Once what this turn builds is shown, gives the keys to the chosen row of a list in the
    /// main part (a sheet closed whose save made the record chosen there), else back to
    /// `otherwise` as `giveBackSoon` does; until then they stay where they are.
    void giveToChosenRowSoon(const FocusPlace& otherwise);

    /// Once what this turn builds is shown, gives the keys to the record of the main part (other
    /// books opened: their first screen, a screen shown from the palette), unless a sheet or a
    /// popover has them by then. Meanwhile a control with the keys that goes gives them to
    /// nothing else, so they go there in one step.
    void giveToMainPartSoon();
    /// Once what this turn builds is shown, gives the keys to the first field of `part` as a sheet
    /// opens on its own (`OverlayLayer::focusFirstField`): a page shown for a task, what the task
    /// fills; as `giveToMainPartSoon` does otherwise.
    void giveToFirstFieldSoon(QWidget* part);
    /// Whether the keys are due to the main part's record (`giveToMainPartSoon`).
    [[nodiscard]] bool givesToMainPart() const { return toMainPart_; }
    /// Why the control with the keys took them last: the user's Tab, click or shortcut, or the
    /// program's own choice (`Qt::OtherFocusReason`: the keeper giving them on from a part that
    /// hid).
    [[nodiscard]] Qt::FocusReason lastReason() const { return lastReason_; }

    /// The control with the keys in the window, or, while they wait to go back to the control a
    /// sheet was opened from (`giveBackSoon`), that control: what a part built anew meanwhile
    /// hands the keys on from.
    [[nodiscard]] QWidget* keysControl() const;

    /// Whether the keys are to stay where they are rather than pass on to what follows the
    /// control with them in the window: it is hiding (it or a part it stands in; the keeper
    /// gives them on once what this turn builds is shown), or it was turned off and no Tab moves
    /// them. Asked by the window's and the layer's walk of the focus chain.
    [[nodiscard]] bool keepsKeys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusKeeper(QWidget* window);
    void followFocus(QWidget* old, QWidget* now);
    // Runs `then` once what this turn builds is shown: a layout shows a child it is given a turn
    // later, so it waits one turn more.
    void afterBuilt(std::function<void()> then);
    // Once what this turn builds is shown, gives the keys into `part` (none: the main part), to
    // its first field (`firstField`) or to its record, unless a sheet or a popover has them.
    void giveIntoSoon(QPointer<QWidget> part, bool firstField);
    // Gives the keys into the part they are due to (`giveIntoSoon`) now, if still due.
    void giveIntoNow();
    // Settles now what would settle once this turn's building is shown: a key came, or the
    // window took the keyboard back, first.
    void settleNow();
    // The keeper gave the keys while the window had not the keyboard: the control the window
    // remembers is noted as the one with them, since no focus change tells it.
    void noteGiven();
    // Settles once what this turn builds is shown, if it is not due already.
    void settleSoon();
    // After a turn in which the control with the keys went: gives them back unless a control
    // took them meanwhile.
    void settle();
    // Whether the keys are held on `focus`, the control with them that hid.
    [[nodiscard]] bool holdsOn(const QWidget* focus) const;
    // The window is made the active one again, the keyboard its: the keys go to where they are
    // due (the opener of a sheet that closed meanwhile), else, where the control it remembers is
    // gone from sight, to the place it stood in.
    void takeKeyboardBack();
    // A dialog over the window shows or hides (`shown`): the control it was opened from is kept,
    // and the window takes the keyboard back once it goes.
    void followDialog(QWidget* dialog, bool shown);
    // Whether `widget` is a control that holds the keys for the user: not the window, a layer
    // or a sheet's frame that only keeps them from the window behind.
    [[nodiscard]] bool isControl(const QWidget* widget) const;
    // Whether a closed sheet's keys are due somewhere (`backTo_`, or the main part's chosen row).
    [[nodiscard]] bool backDue() const { return !backTo_.empty() || backToChosenRow_; }
    // Gives the keys where a closed sheet sends them back: the main part's chosen row first
    // when `toChosenRow`, else `back` as `giveBack` does.
    bool giveBackDue(const FocusPlace& back, bool toChosenRow);

    QWidget* window_;
    QPointer<QWidget> main_;
    FocusPlace last_;                  // the control with the keys now, or that had them last
    FocusPlace home_;                  // the same, outside the overlay layer
    FocusPlace lost_;                  // the control that went with the keys, while they are to be given back
    FocusPlace backTo_;                // where they go back to instead (a closed sheet's opener)
    bool backToChosenRow_ = false;     // the main part's chosen row comes before `backTo_`
    QPointer<QWidget> movedTo_;        // where Qt passed the keys on from a control hidden
    QPointer<QWidget> hiddenWithKeys_; // hid (or a part of it did) while it had the keys
    Qt::FocusReason lastReason_ = Qt::OtherFocusReason; // why the last control took the keys
    int userMoves_ = 0;    // how often the user moved the keys (Tab, a click, a shortcut)
    FocusPlace moveBack_;  // where `moveBackSoon` moves the keys once built
    bool settleQueued_ = false;
    bool toMainPart_ = false; // the keys are due to the main part's record once it is built
    QPointer<QWidget> intoPart_; // or, with `intoFirstField_`, to the first field of this part
    bool intoFirstField_ = false;
    FocusPlace dialogOpener_; // the control a dialog that closed was opened from, until the window takes the keyboard
    bool tabbing_ = false; // a Tab or Shift+Tab moves the keys on from a control turned off
    struct Dialog {
        QPointer<QWidget> window; // a dialog over this window, shown
        FocusPlace opener;        // the control it was opened from
    };
    std::vector<Dialog> dialogs_;
};

/// While alive, `control`'s press runs: a sheet it opens is opened from it, though a click left
/// the keys elsewhere. Kit buttons set it around their click; nests.
class PressingControl {
public:
    explicit PressingControl(QWidget* control);
    ~PressingControl();
    PressingControl(const PressingControl&) = delete;
    PressingControl& operator=(const PressingControl&) = delete;
    /// The control whose press runs now, if any.
    [[nodiscard]] static QWidget* now();

private:
    QPointer<QWidget> before_;
};

} // namespace kelvo
