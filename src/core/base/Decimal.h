#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kelvo {

/// How `Decimal::rounded` treats the digits it drops.
enum class RoundingMode {
    plain,   ///< to the nearest value; a half goes away from zero (2.345 -> 2.35, -2.345 -> -2.35)
    down,    ///< toward negative infinity, like floor (2.349 -> 2.34, -2.341 -> -2.35)
    up,      ///< toward positive infinity, like ceil (2.341 -> 2.35, -2.349 -> -2.34)
    bankers, ///< to the nearest value; a half goes to the even neighbour (2.345 -> 2.34, 2.355 -> 2.36)
};

/// An exact base-10 number of up to 38 significant digits: a sign, a mantissa below 10^38 and
/// a power-of-ten exponent in -128...127. Every amount, rate, quantity and percentage of the
/// books is a Decimal; binary floating point never holds money.
///
/// The value keeps the exponent it was made with, so 1.50 stays 1.50 (mantissa 150, exponent
/// -2) and sums of two-decimal amounts stay at two decimals without any rescaling. Equality,
/// ordering and hashing are by value: 1.5 == 1.50 and 0 == -0 (a zero is never negative).
///
/// Addition, subtraction and multiplication are exact while the result fits 38 digits and are
/// otherwise rounded to 38 significant digits, a half away from zero; division gives 38
/// significant digits rounded the same way (an exact quotient keeps only the digits it needs).
/// A result too large for the exponent range, a division by zero and any operation with a NaN
/// operand give NaN. A nonzero result too small for the exponent range is rounded at exponent
/// -128 and may become zero, as binary floating point underflows.
///
/// The value is 24 bytes and trivially copyable.
class Decimal {
public:
    /// The largest mantissa plus one: 10^38.
    static constexpr unsigned __int128 mantissaLimit =
        static_cast<unsigned __int128>(10'000'000'000'000'000'000ULL) * 10'000'000'000'000'000'000ULL;
    /// The smallest exponent.
    static constexpr int minExponent = -128;
    /// The largest exponent.
    static constexpr int maxExponent = 127;
    /// The most significant digits a value holds.
    static constexpr int maxDigits = 38;

    /// Zero.
    constexpr Decimal() = default;

    /// The integer `value`, exactly (any built-in integer type but bool and char).
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) constexpr explicit Decimal(T value) {
        static_assert(sizeof(T) <= sizeof(std::uint64_t));
        if constexpr (std::is_signed_v<T>) {
            const std::int64_t wide = value;
            negative_ = wide < 0;
            // Negated in unsigned arithmetic so the most negative value has no overflow.
            lo_ = negative_ ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
        } else {
            lo_ = static_cast<std::uint64_t>(value);
        }
    }

    /// Binary floating point never becomes a Decimal silently; use `fromDouble` on purpose.
    Decimal(double) = delete;
    Decimal(float) = delete;
    Decimal(long double) = delete;

    /// The value (-1)^negative * mantissa * 10^exponent. A mantissa of more than 38 digits is
    /// rounded to 38 (a half away from zero); an exponent out of range after that gives NaN,
    /// except that a value too small is rounded at exponent -128.
    [[nodiscard]] static Decimal fromParts(bool negative, unsigned __int128 mantissa, int exponent);

    /// The decimal number a binary double prints as: its shortest text that reads back to the
    /// same double, parsed. For the few places that take a binary number from outside the books
    /// (a tool argument, a quote from a provider). Infinities, NaN and doubles outside the
    /// exponent range give NaN.
    [[nodiscard]] static Decimal fromDouble(double value);

    /// Not a number: the result of a division by zero, an overflow or a NaN operand.
    [[nodiscard]] static constexpr Decimal nan() {
        Decimal result;
        result.nan_ = true;
        return result;
    }

    /// Reads decimal text: an optional "-" or "+", digits with an optional "." (at least one
    /// digit on either side: "5.", ".5", "0.5"), and an optional exponent "e" or "E" with an
    /// optional sign and digits ("1e3", "1.5E-7", "-2.5e+10"), which covers JSON numbers.
    /// Leading zeros don't count as significant digits; beyond 38 significant digits the value
    /// is rounded to 38, a half away from zero. Gives nullopt for anything else (empty text,
    /// blanks, grouping marks, "NaN", "inf") and for a nonzero value outside the exponent range
    /// (too large, or so small it would read as zero).
    [[nodiscard]] static std::optional<Decimal> parse(std::string_view text);

    /// True for NaN.
    [[nodiscard]] constexpr bool isNaN() const { return nan_; }
    /// True for a zero of any exponent; false for NaN.
    [[nodiscard]] constexpr bool isZero() const { return !nan_ && lo_ == 0 && hi_ == 0; }
    /// True below zero; false for zero and NaN.
    [[nodiscard]] constexpr bool isNegative() const { return negative_; }
    /// -1 below zero, 0 for zero and NaN, 1 above zero.
    [[nodiscard]] constexpr int signum() const { return nan_ || isZero() ? 0 : (negative_ ? -1 : 1); }
    /// The power of ten of the stored value (-2 for 12.50); 0 for NaN.
    [[nodiscard]] constexpr int exponent() const { return exponent_; }
    /// The stored digits without sign (1250 for -12.50); below 10^38; 0 for NaN.
    [[nodiscard]] constexpr unsigned __int128 mantissa() const {
        return (static_cast<unsigned __int128>(hi_) << 64) | lo_;
    }
    /// The number of digits of the stored mantissa, trailing zeros included (3 for 1.50);
    /// 0 for zero and NaN.
    [[nodiscard]] int significantDigits() const;

    /// The nearest double (correctly rounded); a quiet NaN for NaN.
    [[nodiscard]] double toDouble() const;
    /// The integer part, truncated toward zero (-2.7 gives -2). A value beyond the range of
    /// int64 saturates to its smallest or largest value; NaN gives 0.
    [[nodiscard]] std::int64_t toInt64() const;

    /// The value rounded to `scale` decimals (a negative scale rounds to tens, hundreds...) in
    /// `mode`; the result has exponent -scale. A value with at most `scale` decimals comes back
    /// unchanged. NaN stays NaN; a result beyond the exponent range is NaN.
    [[nodiscard]] Decimal rounded(int scale, RoundingMode mode) const;

    /// The absolute value.
    [[nodiscard]] constexpr Decimal magnitude() const {
        Decimal result = *this;
        result.negative_ = false;
        return result;
    }

    /// The plain text: an optional "-", the digits, a "." only when there are decimals, no
    /// exponent, no grouping and no trailing zeros after the point (10.50 -> "10.5",
    /// 1e20 -> "100000000000000000000", -0 -> "0"); "NaN" for NaN.
    [[nodiscard]] std::string toString() const;

    /// A hash that agrees with equality: equal values (1.5 and 1.50) hash alike.
    [[nodiscard]] std::size_t hashValue() const;

    /// Compares by value across any exponents. A total order: NaN equals NaN and sorts after
    /// every number, so sorting and hashing containers holding NaN stay well defined.
    [[nodiscard]] static std::weak_ordering compare(const Decimal& a, const Decimal& b);

    /// The negated value; zero stays zero and NaN stays NaN.
    [[nodiscard]] constexpr Decimal operator-() const {
        Decimal result = *this;
        result.negative_ = !nan_ && !isZero() && !negative_;
        return result;
    }

    /// The sum, exact within 38 digits; at the exponent of the operand with more decimals.
    friend Decimal operator+(Decimal a, const Decimal& b);
    /// The difference, exact within 38 digits.
    [[nodiscard]] friend Decimal operator-(Decimal a, Decimal b) { return a + (-b); }
    /// The product, exact within 38 digits; its exponent is the sum of the operands'.
    friend Decimal operator*(Decimal a, Decimal b);
    /// The quotient to 38 significant digits; NaN for a zero divisor.
    friend Decimal operator/(Decimal a, Decimal b);

    /// In-place forms of the operators above.
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other) { return *this += -other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    /// Equality by value (1.5 == 1.50); NaN equals NaN, see `compare`.
    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    /// Ordering by value, see `compare`.
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) { return compare(a, b); }

private:
    /// The hot path of summing amounts: with the same exponent and both mantissas below 2^62
    /// (any amount of up to 18 digits), adds as two's complement 64-bit numbers, without
    /// overflow and without branching on the signs (signs of posted lines are unpredictable).
    /// Writes only the fields that change, so a running sum is not copied whole at every step.
    /// Gives false, changing nothing, in every other case.
    bool addInPlaceFast(const Decimal& other);
    static Decimal addSlow(Decimal a, Decimal b);

    // The mantissa in two halves: an `unsigned __int128` member would align the value to 16
    // bytes and make it 32 bytes long.
    std::uint64_t lo_ = 0;
    std::uint64_t hi_ = 0;
    std::int16_t exponent_ = 0;
    bool negative_ = false;
    bool nan_ = false;
};

/// Writes `toString()`, for test messages and logs.
std::ostream& operator<<(std::ostream& out, const Decimal& value);

inline bool Decimal::addInPlaceFast(const Decimal& other) {
    if (exponent_ != other.exponent_ || (hi_ | other.hi_ | ((lo_ | other.lo_) >> 62)) != 0 || (nan_ | other.nan_)) {
        return false;
    }
    const std::uint64_t mask = 0 - static_cast<std::uint64_t>(negative_);
    const std::uint64_t maskOther = 0 - static_cast<std::uint64_t>(other.negative_);
    const std::uint64_t sum = ((lo_ ^ mask) - mask) + ((other.lo_ ^ maskOther) - maskOther);
    const std::uint64_t maskSum = 0 - (sum >> 63);
    lo_ = (sum ^ maskSum) - maskSum;
    negative_ = maskSum != 0;
    return true;
}

inline Decimal& Decimal::operator+=(const Decimal& other) {
    if (!addInPlaceFast(other)) {
        *this = addSlow(*this, other);
    }
    return *this;
}

inline Decimal operator+(Decimal a, const Decimal& b) {
    if (!a.addInPlaceFast(b)) {
        return Decimal::addSlow(a, b);
    }
    return a;
}

} // namespace kelvo

/// Hashing for unordered containers, consistent with `operator==`.
template <>
struct std::hash<kelvo::Decimal> {
    std::size_t operator()(const kelvo::Decimal& value) const noexcept { return value.hashValue(); }
};
