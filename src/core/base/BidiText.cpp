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
    // A left-to-right letter, or a number written in groups, outside every isolate the text
    // already holds.
    bool needsIsolate = false;
    int depth = 0;
    // The groups of an identifier ("47-3816205", "+1 415 555 0136", "8420 1937"): after an
    // Arabic word its digits count as Arabic numbers, and a hyphen or space between two of them
    // then sets the groups from the right ("3816205-47"). One dot or slash between two groups
    // (a decimal, "2026/0001") keeps them in order; a comma, colon or dash is a grouped amount, a
    // time or a range, which read the sentence's way.
    bool afterGroup = false; // digits read, then only an identifier's separators
    int separators = 0;      // how many since the last digit
    UChar32 lastSeparator = 0;
    for (std::int32_t offset = 0; offset < length && !needsIsolate;) {
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c >= 0x2066 && c <= 0x2068) {
            ++depth;
            afterGroup = false;
        } else if (c == 0x2069) {
            depth = std::max(0, depth - 1);
        } else if (depth > 0) {
            continue;
        } else if (c >= '0' && c <= '9') {
            const bool oneKeepingOrder = separators == 1 && (lastSeparator == '.' || lastSeparator == '/');
            needsIsolate = afterGroup && separators > 0 && !oneKeepingOrder;
            afterGroup = true;
            separators = 0;
        } else if (afterGroup && (c == ' ' || c == 0x00A0 || c == '-' || c == 0x2011 || c == '+' || c == '.' ||
                                  c == '/' || c == '(' || c == ')')) {
            ++separators;
            lastSeparator = c;
        } else {
            needsIsolate = c >= 0 && u_charDirection(c) == U_LEFT_TO_RIGHT;
            afterGroup = false;
            separators = 0;
        }
    }
    if (!needsIsolate) return std::string(text);
    std::string result;
    result.reserve(firstStrongIsolate.size() + text.size() + popIsolate.size());
    result.append(firstStrongIsolate).append(text).append(popIsolate);
    return result;
}

} // namespace kelvo::BidiText
