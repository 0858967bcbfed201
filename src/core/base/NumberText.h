#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// The text of numbers in JSON, one set of rules for the reader, the writer, the record
/// decoders and `JSONValue`. Amounts never pass through here as doubles: they keep their exact
/// text and are read by `Decimal`.
namespace NumberText {

/// Whether `text` is exactly one JSON number: an optional "-", an integer part without leading
/// zeros, an optional fraction with at least one digit, an optional exponent with at least one
/// digit. No white space, no "+" in front, no "Infinity" or "NaN".
[[nodiscard]] bool isJsonNumber(std::string_view text) noexcept;

/// The exact value of a number text that is a whole number ("12", "1e3", "4.0", "-0"), as its
/// sign and magnitude.
struct Whole {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

enum class WholeReading : std::uint8_t {
    ok,       ///< A whole number that fits in 64 bits.
    fraction, ///< The value has a fraction ("2.5", "1e-1").
    tooLarge, ///< A whole number beyond 64 bits.
};

/// Reads a JSON number text (`isJsonNumber`) exactly, without a double in between.
[[nodiscard]] WholeReading readWhole(std::string_view text, Whole& out);

/// The double nearest to a JSON number text. A value too small for a double reads as zero of
/// the number's sign (as JSON readers do); one too large to be held gives nothing.
[[nodiscard]] std::optional<double> readDouble(std::string_view text);

/// The shortest text that reads back as the same double: plain below 1e16 ("0.1", "1e-05"
/// where that is shorter), with an exponent from 1e16 on ("1.2345678901234568e+20"), never the
/// long digit expansion of a large double. `value` must be finite.
[[nodiscard]] std::string shortest(double value);

} // namespace NumberText
} // namespace kelvo
