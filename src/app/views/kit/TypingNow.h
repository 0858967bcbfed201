#pragma once

class QWidget;

namespace kelvo {

/// Whether the user is in the middle of something in a window, where a presentation the program
/// opens by itself must not take their keys: a control that takes typing has them (a field, a
/// text, a number box, an editable select), or a sheet or popover of the window's overlay layer
/// is open. The window's own layers (a palette, a lock) are its to add.
namespace TypingNow {

/// Whether `widget` takes what is typed into it: an editable line, text or number box, or an
/// editable select.
[[nodiscard]] bool takesTyping(const QWidget* widget);

/// Whether `window`'s keys are busy: its control with the keys (also while the window is not
/// active) takes typing, or its overlay layer shows a sheet or a popover.
[[nodiscard]] bool busyIn(QWidget* window);

} // namespace TypingNow

} // namespace kelvo
