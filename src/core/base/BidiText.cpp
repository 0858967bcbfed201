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

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string signedNumber(std::string_view sign, std::string_view number, bool rightToLeft) {
    std::string result;
    if (!rightToLeft || sign.empty()) {
        result.reserve(sign.size() + number.size());
        result.append(sign).append(number);
        return result;
    }
    result.reserve(sign.size() + number.size() + leftToRightIsolate.size() + popIsolate.size());
    std::size_t first = 0;
    while (first < number.size() && !isAsciiDigit(number[first])) ++first;
    if (first == number.size()) {
        result.append(leftToRightIsolate).append(sign).append(number).append(popIsolate);
        return result;
    }
    std::size_t end = number.size(); // one past the last digit
    while (!isAsciiDigit(number[end - 1])) --end;
    result.append(number.substr(0, first))
        .append(leftToRightIsolate)
        .append(sign)
        .append(number.substr(first, end - first))
        .append(popIsolate)
        .append(number.substr(end));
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
        if (c < 0 || c == 0x2066 || c == 0x2069) continue; // broken UTF-8 or an isolate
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

} // namespace kelvo::BidiText
