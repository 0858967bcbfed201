/*
 * Tells whether the current locale's numeric date pattern opens with the month, by asking ICU for
 * it; an ICU failure counts as no.
 */
#include "core/money/ShortDateOrder.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include <memory>

#include "core/money/Format.h"

namespace kelvo::Format {

bool shortDatesMonthFirst() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(state().locale.identifier().c_str());
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return false;
    // A skeleton names fields without ordering them, so the locale decides: "M/d/y" gives true,
    // "dd.MM.y" false.
    const icu::UnicodeString best = generator->getBestPattern(icu::UnicodeString(u"yMd"), status);
    return U_SUCCESS(status) && best.length() > 0 && best.charAt(0) == u'M';
}

} // namespace kelvo::Format
