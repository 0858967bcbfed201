#pragma once

#include <QTimer>
#include <QWidget>

#include "app/views/kit/FocusPlace.h"
#include "core/base/Uuid.h"

namespace kelvo {

class AppStore;
class TextLabel;
class KitButton;

/// The store's toast at the foot of the window: its symbol, its text (on one line, or on more
/// where one line of the toast's width cannot hold it whole), its action and a close button, on
/// an elevated capsule. It clears the toast when closed, when its action
/// is taken (before the action runs) and five seconds after it appeared while it is still the
/// store's toast; a new toast brings its own five seconds. While `actionsHeld` (the app lock is
/// on) it shows its text but offers no action. F6 takes the keys into the toast shown, onto its
/// action (its close button where it has none), and back to where they were. Tab reaches it too,
/// between the end of the window's round (the page, the chat) and its start (the sidebar). Tab
/// and Shift+Tab go along its action and close button, and past either end give the keys back
/// to where F6 took them from, as F6 does, or, come in by Tab, go on round the window. While
/// the toast has them it stays, its five seconds starting again once they leave, and when it
/// goes with them they go back to where they came from.
class ToastView : public QWidget {
    Q_OBJECT
public:
    explicit ToastView(AppStore& store, QWidget* parent = nullptr);
    ~ToastView() override;
    /// Shows the toast without its action button (true) or with it.
    void setActionsHeld(bool held);
    /// Gives the keys to the toast's action, or its close button, from wherever they are; gives
    /// them back to where they were when the toast has them. Returns whether a toast is shown.
    bool toggleKeys();
    /// The id of the toast shown; none while there is none.
    [[nodiscard]] const std::optional<Uuid>& shownID() const { return shownID_; }
    /// The shown toast's own lifetime, running while it counts down (for tests, which read it
    /// rather than the clock).
    [[nodiscard]] const QTimer& lifetime() const { return timer_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

Q_SIGNALS:
    /// The toast took a new size: the window places it again.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void follow();
    void expire(const Uuid& id);
    /// Whether a control of the toast has the keys.
    [[nodiscard]] bool holdsKeys() const;
    /// Holds the toast while the keys are in it; runs its time again once they leave.
    void followKeys(QWidget* old, QWidget* now);
    /// Gives the keys back to where they came into the toast from.
    void giveKeysBack();
    /// Gives the keys to the window's stop after the toast's (`next`) or before them.
    void passKeysOn(bool next);
    AppStore& store_;
    std::optional<Uuid> shownID_;
    bool held_ = false;
    QWidget* symbol_;
    TextLabel* text_;
    KitButton* action_;
    KitButton* close_;
    QTimer timer_;
    /// Where the keys came into the toast from: where F6 took them from, or the control Tab (or
    /// a click) left.
    FocusPlace before_;
    /// Whether F6 took the keys into the toast (rather than Tab or a click).
    bool byF6_ = false;
    /// True while F6 gives the keys to the toast.
    bool takingKeys_ = false;
};

} // namespace kelvo
