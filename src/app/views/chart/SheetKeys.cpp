/*
 * Binds a callback to two shortcuts parented to a sheet, active while the sheet or a widget inside
 * it has focus.
 */
#include "app/views/chart/SheetKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace kelvo {

void acceptOnReturn(QWidget* sheet, std::function<void()> accept) {
    // Qt reports the keypad's Enter as a separate key.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), sheet, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, sheet, accept);
    }
}

} // namespace kelvo
