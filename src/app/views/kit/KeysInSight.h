#pragma once

#include <QObject>

class QWidget;

namespace kelvo {

/// Keeps whatever has the keys in a window in sight, at every size and in either direction:
/// once the keys settled on a control (given by the program, by Tab, after a sheet closed) and
/// whenever the window's size changes, the part of the control they are on (a list's row, else
/// the control) is scrolled into view: in a list that scrolls its own rows, and in every scroll
/// area around it, the innermost first. What a click reached is in sight already and stays
/// where it is. One per widget watched (a window, or the part that fills it), a child of it,
/// made by `watch`.
class KeysInSight : public QObject {
    Q_OBJECT
public:
    /// Keeps the keys in sight in the window of `window` from now on: `window` is the window, or
    /// a part that fills it and resizes with it (its window may come later).
    static void watch(QWidget* window);
    /// Scrolls the part of `control` the keys are on into view, as the watch does once they
    /// settled there.
    static void reveal(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeysInSight(QWidget* window);
    /// Reveals the control with the keys in the window once what this turn builds is laid out.
    void revealSoon();
    QWidget* window_; // the parent this watch is a child of: it never outlives it
    bool due_ = false;
};

} // namespace kelvo
