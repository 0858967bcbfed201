#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvo {

/// UTF-8 checks, one set of rules for the reader, the writer and `JSONValue`: overlong forms,
/// surrogates and code points above U+10FFFF are malformed.
namespace Utf8 {

/// Whether all of `text` is well-formed UTF-8: sixteen bytes at a time where the processor has
/// SSSE3, sixty-four for runs of ASCII (see `kernel()`).
[[nodiscard]] bool isValid(std::string_view text) noexcept;

/// The offset of the first byte of `text` that does not begin a well-formed UTF-8 sequence,
/// or `std::string_view::npos` when all of `text` is UTF-8.
[[nodiscard]] std::size_t firstInvalid(std::string_view text) noexcept;

/// `text` with every byte that does not begin a well-formed sequence replaced by U+FFFD.
[[nodiscard]] std::string repaired(std::string_view text);

/// The name of the kernel `isValid` runs on ("ssse3", or "scalar" without it).
[[nodiscard]] std::string_view kernel() noexcept;

} // namespace Utf8
} // namespace kelvo
