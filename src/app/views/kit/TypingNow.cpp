/*
 * Answers whether the user is typing or has an overlay open in a window from the widgets as they
 * stand at the call: the focused control is judged first, and the overlay layer is asked only if
 * that takes no typing.
 */
#include "app/views/kit/TypingNow.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "app/views/kit/OverlayLayer.h"

namespace kelvo::TypingNow {

bool takesTyping(const QWidget* widget) {
    if (widget == nullptr || !widget->isEnabled()) return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return !text->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(widget)) return !box->isReadOnly();
    if (const auto* select = qobject_cast<const QComboBox*>(widget)) return select->isEditable();
    return false;
}

bool busyIn(QWidget* window) {
    if (window == nullptr) return false;
    // Any widget inside will do: the focus and the overlay layer are looked up on its top-level
    // window.
    QWidget* top = window->window();
    // The control that has the keys, or would have them again once the window is active.
    if (takesTyping(top->focusWidget())) return true;
    OverlayLayer* layer = OverlayLayer::of(top);
    return layer->sheet() != nullptr || !layer->popovers().empty();
}

} // namespace kelvo::TypingNow
