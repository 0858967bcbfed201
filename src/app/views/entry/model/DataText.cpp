#include "app/views/entry/model/DataText.h"

#include "core/money/Format.h"

namespace kelvo {

QString dataText(const QString& text) {
    if (text.isEmpty() || !Format::isRightToLeft(Format::state().language)) return text;
    return QChar(0x2068) + text + QChar(0x2069);
}

} // namespace kelvo
