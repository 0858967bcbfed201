#include "core/base/BidiText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace kelvo::BidiText {
namespace {

bool isArabicScript(UChar32 c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

} // namespace

std::string signedNumber(std::string_view sign, std::string_view number, bool rightToLeft) {
    std::string result;
    const bool isolated = rightToLeft && !sign.empty();
    result.reserve(sign.size() + number.size() + (isolated ? firstStrongIsolate.size() + popIsolate.size() : 0));
    if (isolated) result.append(firstStrongIsolate);
    result.append(sign).append(number);
    if (isolated) result.append(popIsolate);
    return result;
}

std::string withBaseDirection(std::string_view text, bool rightToLeft) {
    if (!rightToLeft || text.empty()) return std::string(text);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // ICU's offsets are 32-bit; a text beyond 2 GiB is only scanned that far.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    std::int32_t offset = 0;
    while (offset < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c < 0 || (c >= 0x2066 && c <= 0x2069)) continue; // broken UTF-8 or an isolate control
        if (c == 0x061C || c == 0x200F) return std::string(text);
        if (!u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) continue;
        if (isArabicScript(c)) return std::string(text);
        std::string result;
        result.reserve(rightToLeftMark.size() + text.size());
        result.append(rightToLeftMark).append(text);
        return result;
    }
    return std::string(text);
}

std::string isolatedValue(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    // A left-to-right letter outside every isolate the text already holds.
    bool leftToRight = false;
    int depth = 0;
    for (std::int32_t offset = 0; offset < length && !leftToRight;) {
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c >= 0x2066 && c <= 0x2068) ++depth;
        else if (c == 0x2069) depth = std::max(0, depth - 1);
        else leftToRight = depth == 0 && c >= 0 && u_charDirection(c) == U_LEFT_TO_RIGHT;
    }
    if (!leftToRight) return std::string(text);
    std::string result;
    result.reserve(firstStrongIsolate.size() + text.size() + popIsolate.size());
    result.append(firstStrongIsolate).append(text).append(popIsolate);
    return result;
}

} // namespace kelvo::BidiText
