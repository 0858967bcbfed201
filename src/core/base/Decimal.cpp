#include "core/base/Decimal.h"

#include "core/base/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <system_error>

namespace kelvo {
namespace {

using u128 = unsigned __int128;

constexpr int maxDigits = Decimal::maxDigits;
constexpr u128 mantissaLimit = Decimal::mantissaLimit;

constexpr std::array<u128, 39> makePowersOfTen() {
    std::array<u128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 10;
    }
    return powers;
}

/// 10^0 ... 10^38, all of which fit 128 bits.
constexpr std::array<u128, 39> powersOfTen = makePowersOfTen();

constexpr std::uint64_t tenToThe19 = 10'000'000'000'000'000'000ULL;

constexpr int bitWidth(u128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
}

/// The number of decimal digits of `x`; 0 for 0.
constexpr int digitCount(u128 x) {
    // bits * log10(2), then one comparison settles the off-by-one.
    const int guess = (bitWidth(x) * 1233) >> 12;
    return x >= powersOfTen[static_cast<std::size_t>(guess)] ? guess + 1 : guess;
}

/// An unsigned 256-bit integer in four little-endian 64-bit limbs: room for a product of two
/// mantissas and for a mantissa shifted by up to 38 more digits.
struct Wide {
    std::array<std::uint64_t, 4> limb{};

    constexpr Wide() = default;
    constexpr explicit Wide(u128 x) : limb{static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(x >> 64), 0, 0} {}

    [[nodiscard]] constexpr bool isZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    [[nodiscard]] constexpr bool fits128() const { return (limb[2] | limb[3]) == 0; }
    [[nodiscard]] constexpr u128 low128() const { return (static_cast<u128>(limb[1]) << 64) | limb[0]; }

    [[nodiscard]] constexpr int bitWidth() const {
        for (int i = 3; i >= 0; --i) {
            if (limb[static_cast<std::size_t>(i)] != 0) {
                return 64 * i + std::bit_width(limb[static_cast<std::size_t>(i)]);
            }
        }
        return 0;
    }

    friend constexpr std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
        for (int i = 3; i >= 0; --i) {
            const auto k = static_cast<std::size_t>(i);
            if (a.limb[k] != b.limb[k]) {
                return a.limb[k] <=> b.limb[k];
            }
        }
        return std::strong_ordering::equal;
    }
    friend constexpr bool operator==(const Wide&, const Wide&) = default;

    friend constexpr Wide operator+(const Wide& a, const Wide& b) {
        Wide sum;
        u128 carry = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            carry += static_cast<u128>(a.limb[i]) + b.limb[i];
            sum.limb[i] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        return sum;
    }

    /// `a - b` for a >= b.
    friend constexpr Wide operator-(const Wide& a, const Wide& b) {
        Wide difference;
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const u128 subtrahend = static_cast<u128>(b.limb[i]) + borrow;
            difference.limb[i] = static_cast<std::uint64_t>(static_cast<u128>(a.limb[i]) - subtrahend);
            borrow = static_cast<u128>(a.limb[i]) < subtrahend ? 1 : 0;
        }
        return difference;
    }

    /// The product modulo 2^256; every caller knows the true product fits.
    friend constexpr Wide operator*(const Wide& a, const Wide& b) {
        Wide product;
        for (std::size_t i = 0; i < 4; ++i) {
            if (a.limb[i] == 0) {
                continue;
            }
            u128 carry = 0;
            for (std::size_t j = 0; i + j < 4; ++j) {
                carry += static_cast<u128>(a.limb[i]) * b.limb[j] + product.limb[i + j];
                product.limb[i + j] = static_cast<std::uint64_t>(carry);
                carry >>= 64;
            }
        }
        return product;
    }

    /// Divides in place by a 64-bit divisor and gives the remainder.
    constexpr std::uint64_t divideBy(std::uint64_t divisor) {
        u128 remainder = 0;
        for (int i = 3; i >= 0; --i) {
            const auto k = static_cast<std::size_t>(i);
            const u128 current = (remainder << 64) | limb[k];
            limb[k] = static_cast<std::uint64_t>(current / divisor);
            remainder = current % divisor;
        }
        return static_cast<std::uint64_t>(remainder);
    }

    [[nodiscard]] constexpr bool bit(int index) const {
        return ((limb[static_cast<std::size_t>(index / 64)] >> (index % 64)) & 1U) != 0;
    }
    constexpr void setBit(int index) { limb[static_cast<std::size_t>(index / 64)] |= std::uint64_t{1} << (index % 64); }
};

constexpr std::array<Wide, 77> makeWidePowersOfTen() {
    std::array<Wide, 77> powers{};
    powers[0] = Wide(1);
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * Wide(10);
    }
    return powers;
}

/// 10^0 ... 10^76, the powers below 2^256.
constexpr std::array<Wide, 77> widePowersOfTen = makeWidePowersOfTen();

/// The number of decimal digits of `x`; 0 for 0.
constexpr int digitCount(const Wide& x) {
    const int guess = (x.bitWidth() * 1233) >> 12;
    if (guess >= static_cast<int>(widePowersOfTen.size())) {
        return guess + 1;
    }
    return x >= widePowersOfTen[static_cast<std::size_t>(guess)] ? guess + 1 : guess;
}

/// Divides `x` in place by 10^count and tells whether the remainder was nonzero.
bool divideByPowerOfTen(Wide& x, int count) {
    bool remainder = false;
    while (count > 0) {
        const int step = std::min(count, 19);
        remainder |= x.divideBy(static_cast<std::uint64_t>(powersOfTen[static_cast<std::size_t>(step)])) != 0;
        count -= step;
    }
    return remainder;
}

/// Quotient and remainder of a 256-bit dividend and a nonzero 128-bit divisor.
std::pair<Wide, u128> divide(Wide dividend, u128 divisor) {
    if ((divisor >> 64) == 0) {
        const std::uint64_t remainder = dividend.divideBy(static_cast<std::uint64_t>(divisor));
        return {dividend, remainder};
    }
    // Shift-and-subtract, one quotient bit at a time: only divisions by a mantissa of more than
    // 19 digits come here.
    Wide quotient;
    u128 remainder = 0;
    for (int i = dividend.bitWidth() - 1; i >= 0; --i) {
        const bool carry = (remainder >> 127) != 0;
        remainder = (remainder << 1) | (dividend.bit(i) ? 1U : 0U);
        if (carry || remainder >= divisor) {
            remainder -= divisor; // exact modulo 2^128 even when the shift carried out
            quotient.setBit(i);
        }
    }
    return {quotient, remainder};
}

/// Writes the decimal digits of `x` (at most 38, no leading zeros, "0" for 0) and returns the
/// end of what it wrote.
char* writeDigits(u128 x, char* out) {
    if ((x >> 64) == 0) {
        return std::to_chars(out, out + 20, static_cast<std::uint64_t>(x)).ptr;
    }
    const auto high = static_cast<std::uint64_t>(x / tenToThe19);
    const auto low = static_cast<std::uint64_t>(x % tenToThe19);
    out = std::to_chars(out, out + 20, high).ptr;
    char lowDigits[20];
    const auto lowEnd = std::to_chars(lowDigits, lowDigits + sizeof lowDigits, low).ptr;
    out = std::fill_n(out, 19 - (lowEnd - lowDigits), '0');
    return std::copy(lowDigits, lowEnd, out);
}

constexpr std::int64_t clampExponent(std::int64_t exponent) {
    return std::clamp<std::int64_t>(exponent, Decimal::minExponent, Decimal::maxExponent);
}

/// Rounds `x * 10^exponent` to at most 38 digits, a half away from zero, and fits it to the
/// exponent range in the same single rounding (so digits are never rounded twice). Too large
/// gives NaN; too small is rounded at the least exponent, down to zero if need be.
Decimal finish(bool negative, Wide x, std::int64_t exponent) {
    if (x.isZero()) {
        return Decimal::fromParts(false, 0, static_cast<int>(clampExponent(exponent)));
    }
    const int digits = digitCount(x);
    const std::int64_t drop = std::max<std::int64_t>({digits - maxDigits, Decimal::minExponent - exponent, 0});
    u128 mantissa = 0;
    if (drop > digits) {
        // Even the first dropped digit is 0: the value is below half a unit of the result.
        mantissa = 0;
    } else if (drop > 0) {
        divideByPowerOfTen(x, static_cast<int>(drop - 1));
        const std::uint64_t firstDropped = x.divideBy(10);
        mantissa = x.low128() + (firstDropped >= 5 ? 1 : 0);
        if (mantissa == mantissaLimit) {
            mantissa = powersOfTen[maxDigits - 1];
            exponent += 1;
        }
    } else {
        mantissa = x.low128();
    }
    exponent += drop;
    if (mantissa == 0) {
        return Decimal::fromParts(false, 0, static_cast<int>(clampExponent(exponent)));
    }
    if (exponent > Decimal::maxExponent) {
        // Still representable when trailing zeros can move into the mantissa.
        const std::int64_t shift = exponent - Decimal::maxExponent;
        if (digitCount(mantissa) + shift > maxDigits) {
            return Decimal::nan();
        }
        mantissa *= powersOfTen[static_cast<std::size_t>(shift)];
        exponent = Decimal::maxExponent;
    }
    return Decimal::fromParts(negative, mantissa, static_cast<int>(exponent));
}

/// The sum of two signed 256-bit magnitudes at one exponent, rounded by `finish`.
Decimal combine(bool negativeX, const Wide& x, bool negativeY, const Wide& y, std::int64_t exponent) {
    if (negativeX == negativeY) {
        return finish(negativeX, x + y, exponent);
    }
    if (x >= y) {
        return finish(negativeX, x - y, exponent);
    }
    return finish(negativeY, y - x, exponent);
}

} // namespace

Decimal Decimal::fromParts(bool negative, unsigned __int128 mantissa, int exponent) {
    if (mantissa < mantissaLimit && exponent >= minExponent && exponent <= maxExponent) {
        Decimal result;
        result.lo_ = static_cast<std::uint64_t>(mantissa);
        result.hi_ = static_cast<std::uint64_t>(mantissa >> 64);
        result.exponent_ = static_cast<std::int16_t>(exponent);
        result.negative_ = negative && mantissa != 0;
        return result;
    }
    return finish(negative, Wide(mantissa), exponent);
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value)) {
        return nan();
    }
    // The shortest text that reads back as the same double, not the exact binary expansion.
    return parse(NumberText::shortest(value)).value_or(nan());
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    // The usual amount ("-1234.56", "0.92"): a sign, at most 19 digits and a point with digits
    // on both sides, read in 64 bits. It gives the parts the general reading below would.
    if (!text.empty() && text.size() <= 21) {
        std::size_t i = text[0] == '-' ? 1 : 0;
        const bool negative = i == 1;
        std::uint64_t value = 0;
        int digits = 0;
        int fractionDigits = -1; // -1 until the point
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                value = value * 10 + static_cast<std::uint64_t>(c - '0');
                ++digits;
                fractionDigits += fractionDigits >= 0 ? 1 : 0;
            } else if (c == '.' && fractionDigits < 0 && digits > 0) {
                fractionDigits = 0;
            } else {
                break;
            }
        }
        if (i == text.size() && digits > 0 && digits <= 19 && fractionDigits != 0) {
            return fromParts(negative, value, fractionDigits > 0 ? -fractionDigits : 0);
        }
    }
    std::size_t at = 0;
    const auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };

    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }

    u128 mantissa = 0;
    int kept = 0;          // significant digits in `mantissa`
    int firstDropped = -1; // the first significant digit beyond 38, for rounding
    std::int64_t exponent = 0;
    bool sawDigit = false;
    const auto take = [&](int digit, bool fraction) {
        sawDigit = true;
        if (kept == 0 && digit == 0) {
            exponent -= fraction ? 1 : 0; // a leading zero only holds a place
        } else if (kept < maxDigits) {
            mantissa = mantissa * 10 + static_cast<unsigned>(digit);
            ++kept;
            exponent -= fraction ? 1 : 0;
        } else {
            if (firstDropped < 0) {
                firstDropped = digit;
            }
            exponent += fraction ? 0 : 1;
        }
    };
    for (; isDigit(at); ++at) {
        take(text[at] - '0', false);
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        for (; isDigit(at); ++at) {
            take(text[at] - '0', true);
        }
    }
    if (!sawDigit) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        if (!isDigit(at)) {
            return std::nullopt;
        }
        // Saturates far beyond the range, so a thousand-digit exponent cannot overflow.
        constexpr std::int64_t saturation = 1'000'000'000'000'000LL;
        std::int64_t written = 0;
        for (; isDigit(at); ++at) {
            written = std::min(saturation, written * 10 + (text[at] - '0'));
        }
        exponent += negativeExponent ? -written : written;
    }
    if (at != text.size()) {
        return std::nullopt;
    }

    if (firstDropped < 0 && exponent >= minExponent && exponent <= maxExponent) {
        return fromParts(negative, mantissa, static_cast<int>(exponent));
    }
    Wide digits(mantissa);
    if (firstDropped >= 0) {
        // One guard digit is all that rounding a half away from zero needs.
        digits = digits * Wide(10) + Wide(static_cast<u128>(firstDropped));
        exponent -= 1;
    }
    const Decimal result = finish(negative, digits, exponent);
    if (result.isNaN() || (result.isZero() && mantissa != 0)) {
        return std::nullopt;
    }
    return result;
}

int Decimal::significantDigits() const { return nan_ ? 0 : digitCount(mantissa()); }

double Decimal::toDouble() const {
    if (nan_) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // "<sign><mantissa>e<exponent>" read back by from_chars is correctly rounded.
    char buffer[64];
    char* out = buffer;
    if (negative_) {
        *out++ = '-';
    }
    out = writeDigits(mantissa(), out);
    *out++ = 'e';
    out = std::to_chars(out, buffer + sizeof buffer, exponent_).ptr;
    double value = 0;
    std::from_chars(buffer, out, value);
    return value;
}

std::int64_t Decimal::toInt64() const {
    if (nan_) {
        return 0;
    }
    const u128 m = mantissa();
    if (m == 0) {
        return 0; // a zero may carry any exponent; the power table stops at 10^38
    }
    u128 whole = 0;
    bool tooLarge = false;
    if (exponent_ >= 0) {
        tooLarge = m != 0 && digitCount(m) + exponent_ > 19;
        whole = tooLarge ? 0 : m * powersOfTen[static_cast<std::size_t>(exponent_)];
    } else {
        whole = -exponent_ > maxDigits ? 0 : m / powersOfTen[static_cast<std::size_t>(-exponent_)];
    }
    constexpr u128 limit = static_cast<u128>(std::numeric_limits<std::int64_t>::max());
    if (negative_) {
        if (tooLarge || whole > limit + 1) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(whole));
    }
    if (tooLarge || whole > limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(whole);
}

Decimal Decimal::rounded(int scale, RoundingMode mode) const {
    const std::int64_t target = -static_cast<std::int64_t>(scale);
    if (nan_ || exponent_ >= target) {
        return *this;
    }
    const std::int64_t drop = target - exponent_;
    const u128 m = mantissa();
    u128 quotient = 0;
    u128 remainder = m;
    // The dropped part against half a unit of the result: below, exactly half, or above.
    std::strong_ordering againstHalf = std::strong_ordering::less;
    if (drop <= maxDigits) {
        const u128 unit = powersOfTen[static_cast<std::size_t>(drop)];
        quotient = m / unit;
        remainder = m % unit;
        againstHalf = remainder * 2 <=> unit;
    }
    bool increment = false;
    switch (mode) {
    case RoundingMode::plain: increment = againstHalf >= 0; break;
    case RoundingMode::bankers: increment = againstHalf > 0 || (againstHalf == 0 && quotient % 2 == 1); break;
    case RoundingMode::down: increment = remainder != 0 && negative_; break;
    case RoundingMode::up: increment = remainder != 0 && !negative_; break;
    }
    return finish(negative_, Wide(quotient + (increment ? 1 : 0)), target);
}

std::string Decimal::toString() const {
    if (nan_) {
        return "NaN";
    }
    const u128 m = mantissa();
    if (m == 0) {
        return "0";
    }
    char digits[maxDigits];
    auto length = static_cast<std::size_t>(writeDigits(m, digits) - digits);

    std::string text;
    text.reserve(length + 4 + static_cast<std::size_t>(std::abs(exponent_)));
    if (negative_) {
        text += '-';
    }
    if (exponent_ >= 0) {
        text.append(digits, length);
        text.append(static_cast<std::size_t>(exponent_), '0');
        return text;
    }
    auto decimals = static_cast<std::size_t>(-exponent_);
    while (decimals > 0 && digits[length - 1] == '0') {
        --length;
        --decimals;
    }
    if (decimals == 0) {
        text.append(digits, length);
    } else if (length > decimals) {
        text.append(digits, length - decimals);
        text += '.';
        text.append(digits + (length - decimals), decimals);
    } else {
        text += "0.";
        text.append(decimals - length, '0');
        text.append(digits, length);
    }
    return text;
}

std::size_t Decimal::hashValue() const {
    if (nan_) {
        return 0x9e3779b97f4a7c15ULL;
    }
    u128 m = mantissa();
    if (m == 0) {
        return 0;
    }
    // Equal values differ only in trailing zeros: hash the shortest form.
    int exponent = exponent_;
    while ((m >> 64) != 0 && m % 10 == 0) {
        m /= 10;
        ++exponent;
    }
    auto small = static_cast<std::uint64_t>(m);
    if ((m >> 64) == 0) {
        while (small % 10 == 0) {
            small /= 10;
            ++exponent;
        }
        m = small;
    }
    std::size_t seed = std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(m));
    const auto mix = [&seed](std::uint64_t part) {
        seed ^= std::hash<std::uint64_t>{}(part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    };
    mix(static_cast<std::uint64_t>(m >> 64));
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(exponent)));
    mix(negative_ ? 1 : 0);
    return seed;
}

std::weak_ordering Decimal::compare(const Decimal& a, const Decimal& b) {
    if (a.nan_ || b.nan_) {
        return a.nan_ == b.nan_ ? std::weak_ordering::equivalent
                                : (a.nan_ ? std::weak_ordering::greater : std::weak_ordering::less);
    }
    const int signA = a.signum();
    const int signB = b.signum();
    if (signA != signB || signA == 0) {
        return signA <=> signB;
    }
    const u128 x = a.mantissa();
    const u128 y = b.mantissa();
    std::weak_ordering magnitude = std::weak_ordering::equivalent;
    if (a.exponent_ == b.exponent_) {
        magnitude = x <=> y;
    } else {
        // The position of the leading digit decides unless it is the same; then the exponents
        // differ by at most 37 and one mantissa scales to the other's exponent within 10^38.
        const int leadA = digitCount(x) + a.exponent_;
        const int leadB = digitCount(y) + b.exponent_;
        if (leadA != leadB) {
            magnitude = leadA <=> leadB;
        } else if (a.exponent_ > b.exponent_) {
            magnitude = x * powersOfTen[static_cast<std::size_t>(a.exponent_ - b.exponent_)] <=> y;
        } else {
            magnitude = x <=> y * powersOfTen[static_cast<std::size_t>(b.exponent_ - a.exponent_)];
        }
    }
    return signA < 0 ? 0 <=> magnitude : magnitude;
}

Decimal Decimal::addSlow(Decimal a, Decimal b) {
    if (a.nan_ || b.nan_) {
        return nan();
    }
    if (a.exponent_ < b.exponent_) {
        std::swap(a, b); // a has the larger exponent; b's is the exponent of an exact sum
    }
    const u128 x = a.mantissa();
    const u128 y = b.mantissa();
    if (x == 0) {
        return y == 0 ? Decimal::fromParts(false, 0, b.exponent_) : b;
    }
    if (y == 0) {
        return a;
    }
    const int shift = a.exponent_ - b.exponent_;
    if (shift <= maxDigits && x < powersOfTen[static_cast<std::size_t>(maxDigits - shift)]) {
        // Both fit 38 digits at b's exponent; the sum fits 128 bits.
        const u128 scaled = x * powersOfTen[static_cast<std::size_t>(shift)];
        if (a.negative_ == b.negative_) {
            return fromParts(a.negative_, scaled + y, b.exponent_);
        }
        return scaled >= y ? fromParts(a.negative_, scaled - y, b.exponent_)
                           : fromParts(b.negative_, y - scaled, b.exponent_);
    }
    constexpr int wideDigits = 75; // digits of a scaled operand; the sum stays below 10^76
    const int digitsX = digitCount(x);
    if (digitsX + shift <= wideDigits) {
        const Wide scaled = Wide(x) * widePowersOfTen[static_cast<std::size_t>(shift)];
        return combine(a.negative_, scaled, b.negative_, Wide(y), b.exponent_);
    }
    // b lies far below a's last digit. Scale a to 75 digits; of b keep the digits at or above
    // that scale and append one guard digit, 1 when anything below was lost, else 0. Rounding
    // the sum to 38 digits then decides exactly as it would on the true sum: both lie strictly
    // between the same two multiples of ten guard units (or on the same one), and every digit
    // count change and rounding half point of a 76-digit sum is such a multiple.
    const int scale = wideDigits - digitsX;
    const Wide scaled = Wide(x) * widePowersOfTen[static_cast<std::size_t>(scale + 1)];
    const int dropped = shift - scale; // digits of b below a's scaled last digit, >= 1
    Wide small(y);
    bool lost = true;
    if (dropped <= maxDigits) {
        lost = divideByPowerOfTen(small, dropped);
    } else {
        small = Wide();
    }
    small = small * Wide(10) + Wide(lost ? 1U : 0U);
    const std::int64_t exponent = static_cast<std::int64_t>(a.exponent_) - scale - 1;
    return combine(a.negative_, scaled, b.negative_, small, exponent);
}

Decimal operator*(Decimal a, Decimal b) {
    if (a.nan_ || b.nan_) {
        return Decimal::nan();
    }
    const bool negative = a.negative_ != b.negative_;
    const std::int64_t exponent = static_cast<std::int64_t>(a.exponent_) + b.exponent_;
    if (a.hi_ == 0 && b.hi_ == 0) {
        const u128 product = static_cast<u128>(a.lo_) * b.lo_;
        if (product < mantissaLimit && exponent >= Decimal::minExponent && exponent <= Decimal::maxExponent) {
            return Decimal::fromParts(negative, product, static_cast<int>(exponent));
        }
        return finish(negative, Wide(product), exponent);
    }
    return finish(negative, Wide(a.mantissa()) * Wide(b.mantissa()), exponent);
}

Decimal operator/(Decimal a, Decimal b) {
    if (a.nan_ || b.nan_) {
        return Decimal::nan();
    }
    const u128 divisor = b.mantissa();
    if (divisor == 0) {
        return Decimal::nan();
    }
    const bool negative = a.negative_ != b.negative_;
    const std::int64_t preferred = static_cast<std::int64_t>(a.exponent_) - b.exponent_;
    const u128 dividend = a.mantissa();
    if (dividend == 0) {
        return finish(false, Wide(), preferred);
    }
    // Scale the dividend so the quotient has 38 or 39 digits: 10^37 <= quotient < 10^39.
    const int scale = maxDigits + digitCount(divisor) - digitCount(dividend);
    auto [quotient, remainder] = divide(Wide(dividend) * widePowersOfTen[static_cast<std::size_t>(scale)], divisor);
    std::int64_t exponent = preferred - scale;
    if (remainder == 0) {
        // Exact: keep no more decimals than the operands call for (10.00 / 4 is 2.50).
        while (exponent < preferred) {
            Wide shorter = quotient;
            if (shorter.divideBy(10) != 0) {
                break;
            }
            quotient = shorter;
            ++exponent;
        }
    } else if (digitCount(quotient) == maxDigits && exponent >= Decimal::minExponent) {
        // No digit of the quotient is dropped, so the remainder decides the last digit.
        if (remainder >= divisor - remainder) {
            quotient = quotient + Wide(1);
        }
    }
    return finish(negative, quotient, exponent);
}

std::ostream& operator<<(std::ostream& out, const Decimal& value) { return out << value.toString(); }

} // namespace kelvo
