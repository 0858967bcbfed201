#pragma once

// The desktop moving the keyboard between the program's windows, as a window manager does when
// a dialog over a window closes: told at once, before anything the program queued runs.

#include <QWindow>

namespace kelvo::test {

/// The desktop gives `window` the keyboard now: the window and the control it remembers hear it
/// before this returns.
void giveKeyboardTo(QWindow* window);

} // namespace kelvo::test
