/*
 * Checks, reads and writes number text, going through std::from_chars and std::to_chars so that
 * the locale has no effect. isJsonNumber walks the grammar once and is the gate for readWhole,
 * which does not check the grammar again. readDouble reports text it cannot read to the end by
 * returning nothing. The functions share no state.
 */
#include "core/base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace kelvo::NumberText {
namespace {

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// From this magnitude on, the plain form of a double spells out more digits than it holds.
constexpr double plainLimit = 1e16;

} // namespace

bool isJsonNumber(std::string_view text) noexcept {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && text[i] == '-') {
        ++i;
    }
    if (i >= n) {
        return false;
    }
    // A leading zero ends the integer part, so "012" stops at index 1 and fails the final test
    // that everything was consumed.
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
    return i == n;
}

WholeReading readWhole(std::string_view text, Whole& out) {
    // On fraction or tooLarge the magnitude stays 0, but the sign is already set.
    out = Whole{};
    std::size_t i = 0;
    out.negative = !text.empty() && text[0] == '-';
    if (out.negative) {
        ++i;
    }
    // The plain case first: digits only, as this program writes counts.
    if (text.size() - i <= 19 && text.find_first_not_of("0123456789", i) == std::string_view::npos && i < text.size()) {
        // Nineteen digits reach at most 9999999999999999999, below the 64-bit limit of
        // 18446744073709551615.
        const auto result = std::from_chars(text.data() + i, text.data() + text.size(), out.magnitude);
        return result.ec == std::errc() ? WholeReading::ok : WholeReading::tooLarge;
    }
    // Significant digits (integer and fraction parts joined) and the power of ten they carry.
    std::string digits;
    // The value is digits times ten to this power: "12.50e1" gives "1250" and -1, which the
    // trimming below turns into "125" and 0.
    std::int64_t exponent = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        digits.push_back(text[i]);
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            digits.push_back(text[i]);
            --exponent;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        std::int64_t written = 0;
        for (; i < text.size(); ++i) {
            // The cap keeps a very long exponent from overflowing the integer.
            written = std::min<std::int64_t>(written * 10 + (text[i] - '0'), 1'000'000'000);
        }
        exponent += negativeExponent ? -written : written;
    }
    // Zero is settled first: "0e99" must not count as too large, and the trimming below needs a
    // nonzero digit to stop at.
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        out.magnitude = 0;
        return WholeReading::ok;
    }
    digits.erase(0, firstNonZero);
    // Zeros cancel only a negative exponent: "4.0" becomes "4" with 0, while "2.5" keeps -1 and is
    // a fraction.
    while (exponent < 0 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (exponent < 0) {
        return WholeReading::fraction;
    }
    // The largest 64-bit value has 20 digits. Checking before the append also keeps "1e1000000000"
    // from building a huge string; from_chars decides the 20-digit cases.
    if (static_cast<std::int64_t>(digits.size()) + exponent > 20) {
        return WholeReading::tooLarge;
    }
    digits.append(static_cast<std::size_t>(exponent), '0');
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), out.magnitude);
    return result.ec == std::errc() ? WholeReading::ok : WholeReading::tooLarge;
}

std::optional<double> readDouble(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars gives the same error for too large and too small and leaves value unchanged, so
    // the text must tell which.
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range one way or the other: a negative exponent, or no exponent and a zero
        // integer part, means too small.
        const auto exponentAt = text.find_first_of("eE");
        const bool negativeExponent =
            exponentAt != std::string_view::npos && exponentAt + 1 < text.size() && text[exponentAt + 1] == '-';
        const std::string_view integerPart = text.substr(!text.empty() && text.front() == '-' ? 1 : 0, 1);
        if (negativeExponent || (exponentAt == std::string_view::npos && integerPart == "0")) {
            return !text.empty() && text.front() == '-' ? -0.0 : 0.0;
        }
        return std::nullopt;
    }
    // from_chars stops quietly at trailing characters and accepts "inf" and "nan", hence the end
    // and finiteness tests.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string shortest(double value) {
    char buffer[64];
    // The magnitude decides, so -2e16 is written "-2e+16".
    const auto result = std::fabs(value) < plainLimit
                            ? std::to_chars(buffer, buffer + sizeof buffer, value)
                            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, result.ptr);
}

} // namespace kelvo::NumberText
