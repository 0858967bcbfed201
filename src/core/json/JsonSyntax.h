#pragma once

#include <cstddef>
#include <string_view>

namespace kelvo {

/// Small checks of JSON's lexical rules, shared by the reader and the writer.
namespace JsonSyntax {

/// Whether `text` is exactly one JSON number: an optional "-", an integer part without leading
/// zeros, an optional fraction with at least one digit, an optional exponent with at least one
/// digit. No white space, no "+" in front, no "Infinity" or "NaN".
[[nodiscard]] bool isNumber(std::string_view text) noexcept;

/// The offset of the first byte of `text` that does not begin a well-formed UTF-8 sequence
/// (overlong forms, surrogates and code points above U+10FFFF count as malformed), or
/// `std::string_view::npos` when all of `text` is UTF-8.
[[nodiscard]] std::size_t firstInvalidUtf8(std::string_view text) noexcept;

/// Whether `c` is one of the four white-space bytes JSON allows between tokens.
[[nodiscard]] constexpr bool isSpace(char c) noexcept {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace JsonSyntax
} // namespace kelvo
