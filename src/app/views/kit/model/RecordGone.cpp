/*
 * Gives the error its sentence, translated when the exception is constructed.
 */
#include "app/views/kit/model/RecordGone.h"

#include "app/l10n/Tr.h"

namespace kelvo {

RecordGone::RecordGone()
    : WrittenError(kelvo::tr("It was deleted while this editor was open, so nothing was saved.").toStdString()) {}

} // namespace kelvo
