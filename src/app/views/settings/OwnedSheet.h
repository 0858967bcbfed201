#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace kelvo {

class SheetFooter;

/// Opens `sheet` on the window layer of `owner`: Escape inside it runs `close`, and it is
/// closed when `owner` goes. False, with `sheet` deleted, when `owner` stands in no window
/// with a layer. The layer owns the sheet until it is closed.
bool openOwnedSheet(QWidget* owner, QWidget* sheet, std::function<void()> close);

/// Frames `content` in the standard sheet frame filling `sheet`, titled by the English keys
/// `title` and `subtitle`, `width` wide, over the kit's footer of "Cancel" (running `cancel`)
/// and the primary `action` titled `actionTitle` (an English key), which Ctrl+Return presses
/// too, following the button's state. The buttons are named `namePrefix` + "Cancel" and +
/// "Action". Returns the footer (a child of `sheet`), whose props the sheet may set again to
/// turn the action off.
SheetFooter* frameSheet(QWidget* sheet, QWidget* content, const char* title, const char* subtitle, double width,
                const char* actionTitle, const QString& namePrefix, std::function<void()> cancel,
                std::function<void()> action);

} // namespace kelvo
