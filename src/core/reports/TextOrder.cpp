/*
 * Orders text by its composed Unicode form, so an accented letter sorts the same whether stored as
 * one code point or as a letter plus combining mark. When ICU reports a failure, the text is used
 * unchanged.
 */
#include "core/reports/TextOrder.h"
#include "core/base/IcuText.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace kelvo {

std::string normalizedText(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    const icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Plain ASCII and text already composed, by far the usual case, skip the copy.
    if (nfc->isNormalized(source, status) && U_SUCCESS(status)) return std::string(text);
    // ICU functions do nothing when handed a failed status, so an error from the check above must
    // be cleared first.
    status = U_ZERO_ERROR;
    const icu::UnicodeString composed = nfc->normalize(source, status);
    if (U_FAILURE(status)) return std::string(text);
    return toUtf8(composed);
}

bool textBefore(std::string_view a, std::string_view b) { return normalizedText(a) < normalizedText(b); }

} // namespace kelvo
