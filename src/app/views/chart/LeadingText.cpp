/*
 * Turns the application's layout direction into a fixed left or right side, with AlignAbsolute
 * keeping Qt from mirroring it again.
 */
#include "app/views/chart/LeadingText.h"

#include <QGuiApplication>

#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

TextLabel* leadingText(TextLabel* label, Qt::Alignment vertical) {
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    label->setAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | vertical);
    return label;
}

} // namespace kelvo
