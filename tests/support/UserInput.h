#pragma once

// Keys and clicks as a user makes them, with the event loop run after each: a control that
// queues its work for the next turn (a form rebuilt, a list filtered) has done it before the
// next key, as between a user's key presses.

#include <QString>
#include <Qt>

class QWidget;

namespace kelvo::test {

/// Runs the event loop a few rounds: posted events, timers of no delay and deferred deletes,
/// and what those queue in turn.
void settle();

/// Types `text` one character at a time, a press and a release each, into whatever has the
/// focus in `window`'s window when that key comes (the window itself when nothing has), and
/// settles after each press and each release: the keys go where the user's keys would go, also
/// when a key moved the focus.
void typeText(QWidget* window, const QString& text);

/// Presses and releases `key` with `modifiers` as `typeText` sends a character.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

/// Clicks the middle of `control` with the left button, then settles.
void click(QWidget* control);

} // namespace kelvo::test
