/*
 * Decides whether the typed text matches a workspace's name, comparing both in composed Unicode
 * form so that the way an accent was typed makes no difference.
 */
#include "app/views/shell/model/TrashRule.h"

#include <string>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "core/base/UnicodeText.h"

namespace kelvo {
namespace {

// An "e" followed by a combining acute accent (three bytes of UTF-8) comes back as the single "é"
// (two bytes). If ICU reports an error the text is returned unchanged, which leaves an exact byte
// comparison.
std::string composed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    const icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const icu::UnicodeString normal = nfc->normalize(source, status);
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    normal.toUTF8String(out);
    return out;
}

} // namespace

bool trashConfirmed(std::string_view typed, std::string_view name) {
    const std::string_view trimmed = UnicodeText::trimmingBlanks(typed);
    // An empty field never confirms, even for a workspace without a name.
    return !trimmed.empty() && composed(trimmed) == composed(name);
}

} // namespace kelvo
