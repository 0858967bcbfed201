#include "core/base/BidiText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kelvo::BidiText {
namespace {

bool isArabicScript(UChar32 c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Where the sign goes in `number`: before its first digit when a space parts that digit from
// what comes before it (a letter code or a spaced sign, "SAR 221.00", "Rp 1.100"), else at the
// front ("$1,234.56", "1.234,56 €", "12%").
std::size_t signPlace(std::string_view number) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(number.data());
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(number.size(), INT32_MAX));
    UChar32 before = 0;
    for (std::int32_t offset = 0; offset < length;) {
        const std::int32_t at = offset;
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c >= 0 && u_isdigit(c)) return u_charType(before) == U_SPACE_SEPARATOR ? static_cast<std::size_t>(at) : 0;
        before = c;
    }
    return 0;
}

// The bidirectional class of `c` in the terms the line helpers need.
enum class Strength { leftToRight, rightToLeft, isolateStart, isolateEnd, space, other };

Strength strength(UChar32 c) {
    if (c >= 0x2066 && c <= 0x2068) return Strength::isolateStart;
    if (c == 0x2069) return Strength::isolateEnd;
    switch (u_charDirection(c)) {
    case U_LEFT_TO_RIGHT: return Strength::leftToRight;
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC: return Strength::rightToLeft;
    case U_WHITE_SPACE_NEUTRAL:
    case U_SEGMENT_SEPARATOR:
    case U_BLOCK_SEPARATOR: return Strength::space;
    default: return Strength::other;
    }
}

} // namespace

std::string mixedLine(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    // The runs to isolate, as byte ranges, found outside the isolates the text has.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    bool rightToLeft = false;
    int depth = 0;
    std::optional<std::size_t> start; // of the run being read
    std::size_t end = 0;              // after its last letter and what clings to it
    bool clinging = false;            // still right after a letter, no space read since
    std::optional<std::size_t> opening; // an opening bracket right before the next letter
    // A number read after the run's last word, spaced from it ("card purchase 1", "Dec 2026"):
    // where it ends, and whether its digits are being read. It goes into the run unless an
    // Arabic letter is next, as in "Sold 40 سهم", where it counts the Arabic word.
    std::optional<std::size_t> number;
    bool inNumber = false;
    bool afterSpace = false; // the character before was a space: a number may start ("$1" does not)
    const auto close = [&] {
        if (start) runs.emplace_back(*start, end);
        start.reset();
        clinging = false;
        number.reset();
        inNumber = false;
    };
    for (std::int32_t offset = 0; offset < length;) {
        const std::int32_t at = offset;
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        const Strength kind = c < 0 ? Strength::other : strength(c);
        const bool spaced = std::exchange(afterSpace, kind == Strength::space);
        if (kind == Strength::isolateStart || (depth > 0 && kind != Strength::isolateEnd)) {
            if (kind == Strength::isolateStart) {
                if (depth == 0) close();
                ++depth;
            }
            continue;
        }
        if (kind == Strength::isolateEnd) {
            depth = std::max(0, depth - 1);
            continue;
        }
        switch (kind) {
        case Strength::rightToLeft:
            rightToLeft = true;
            close();
            opening.reset();
            break;
        case Strength::leftToRight:
            // The bracket a run opens with goes into its isolate with the one it closes with.
            if (!start) start = opening.value_or(static_cast<std::size_t>(at));
            end = static_cast<std::size_t>(offset);
            clinging = true;
            opening.reset();
            number.reset();
            inNumber = false;
            break;
        case Strength::space:
            clinging = false;
            inNumber = false;
            opening.reset();
            break;
        default:
            if (start && !clinging) {
                // A mark between the number's digits ("1,250", "12:30") keeps it being read.
                const bool mark =
                    inNumber && c > 0 && c < 0x80 && std::string_view(".,:/-").find(static_cast<char>(c)) != std::string_view::npos;
                if (u_isdigit(c) && (inNumber || spaced)) {
                    if (number && !inNumber) end = *number; // a number before this one, not Arabic's
                    number = static_cast<std::size_t>(offset);
                    inNumber = true;
                } else if (!mark && number) {
                    end = *number;
                    number.reset();
                    inNumber = false;
                }
            }
            if (start && clinging) end = static_cast<std::size_t>(offset);
            if (!start && u_charType(c) == U_START_PUNCTUATION) opening = static_cast<std::size_t>(at);
            else if (!start) opening.reset();
            break;
        }
    }
    if (number) end = *number;
    close();
    if (!rightToLeft || runs.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size() + runs.size() * (firstStrongIsolate.size() + popIsolate.size()));
    std::size_t written = 0;
    for (const auto& [from, to] : runs) {
        result.append(text.substr(written, from - written)).append(firstStrongIsolate);
        result.append(text.substr(from, to - from)).append(popIsolate);
        written = to;
    }
    return result.append(text.substr(written));
}

std::string signedNumber(std::string_view sign, std::string_view number, bool rightToLeft) {
    std::string result;
    const bool isolated = rightToLeft && !sign.empty();
    result.reserve(sign.size() + number.size() + (isolated ? firstStrongIsolate.size() + popIsolate.size() : 0));
    if (!isolated) return result.append(sign).append(number);
    const std::size_t place = signPlace(number);
    return result.append(firstStrongIsolate)
        .append(number.substr(0, place))
        .append(sign)
        .append(number.substr(place))
        .append(popIsolate);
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
    // A line mixing Arabic and English reads right to left, its English parts in their isolates.
    const std::string line = mixedLine(text);
    std::string result;
    result.reserve(firstStrongIsolate.size() + line.size() + popIsolate.size());
    result.append(firstStrongIsolate).append(line).append(popIsolate);
    return result;
}

} // namespace kelvo::BidiText
