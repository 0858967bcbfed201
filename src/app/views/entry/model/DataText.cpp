/*
 * Passes a text from the books through BidiText::firstStrong for display.
 */
#include "app/views/entry/model/DataText.h"

#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"

namespace kelvo {

QString dataText(const QString& text) { return BidiText::firstStrong(text); }

} // namespace kelvo
