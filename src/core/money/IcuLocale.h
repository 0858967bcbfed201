#pragma once

#include <unicode/locid.h>

#include "core/money/Locale.h"

namespace kelvo {

/// The ICU locale of `locale`, for sources that format through ICU directly. Kept out of
/// Locale.h so that code using `Locale` does not compile ICU's headers.
[[nodiscard]] icu::Locale toIcu(const Locale& locale);

} // namespace kelvo
