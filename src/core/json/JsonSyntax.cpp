/*
 * Two single-pass scans that allocate nothing and share no state: one walks the number grammar
 * with an index, the other walks UTF-8 sequence by sequence and reports where the first bad one
 * starts.
 */
#include "core/json/JsonSyntax.h"

namespace kelvo::JsonSyntax {
namespace {

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

} // namespace

bool isNumber(std::string_view text) noexcept {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && text[i] == '-') {
        ++i;
    }
    if (i >= n) {
        return false;
    }
    // A leading zero ends the integer part, so "01" stops at index 1 and fails the final length
    // comparison.
    if (text[i] == '0') {
        ++i;
    } else if (isDigit(text[i])) {
        while (i < n && isDigit(text[i])) {
            ++i;
        }
    } else {
        return false;
    }
    if (i < n && text[i] == '.') {
        ++i;
        if (i >= n || !isDigit(text[i])) {
            return false;
        }
        while (i < n && isDigit(text[i])) {
            ++i;
        }
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (i >= n || !isDigit(text[i])) {
            return false;
        }
        while (i < n && isDigit(text[i])) {
            ++i;
        }
    }
    // Leftover bytes mean refusal: "1.5x" stops at 3 of 4.
    return i == n;
}

std::size_t firstInvalidUtf8(std::string_view text) noexcept {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Bounds for the second byte only; some lead bytes narrow them below.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) {
                low = 0xA0; // no overlong forms
            } else if (b == 0xED) {
                high = 0x9F; // no surrogates
            }
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) {
                // F0 80 to F0 8F would encode values under U+10000, which fit three bytes.
                low = 0x90;
            } else if (b == 0xF4) {
                high = 0x8F; // nothing above U+10FFFF
            }
        } else {
            // Stray continuation bytes, C0, C1 and F5 upwards can't lead a sequence.
            return i;
        }
        // Must precede the reads below, which would otherwise pass the end; a cut-off sequence is
        // reported at its lead byte.
        if (i + length > n) {
            return i;
        }
        if (bytes[i + 1] < low || bytes[i + 1] > high) {
            return i;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) {
                return i;
            }
        }
        i += length;
    }
    return std::string_view::npos;
}

} // namespace kelvo::JsonSyntax
