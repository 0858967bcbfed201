#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/base/Error.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"
#include "core/money/MoneyError.h"

namespace kelvo {

/// An exact decimal amount in units of a currency (not minor units).
///
/// Making, adding, subtracting and decoding keep every digit; only `rounded` (and the text
/// forms, for display) round, to the currency's minor units, a half away from zero.
struct Money {
    /// The signed amount in units of the currency.
    Decimal amount;
    /// The currency of the amount.
    CurrencyCode currency;

    /// Zero in the empty currency; records start with it before their fields are read.
    Money() = default;

    /// The amount in the currency, stored unchanged (not rounded).
    Money(Decimal amount, CurrencyCode currency) : amount(amount), currency(std::move(currency)) {}

    /// The amount 0 in `currency`.
    [[nodiscard]] static Money zero(CurrencyCode currency) { return Money(Decimal(), std::move(currency)); }

    /// The amount rounded to the currency's minor units, a half away from zero.
    [[nodiscard]] Money rounded() const;

    /// The code, a blank and the amount's plain digits: "USD 12.5".
    [[nodiscard]] std::string description() const;

    /// The full currency text in `locale` with exactly the currency's minor units: the
    /// locale's sign and negative pattern ("-$1,234.56", "-1.234,56 €"), a known sign in
    /// place of a bare letter code ("S$1,234.56"); or, when `code` is true, the letter code
    /// ("USD 1,234.56").
    [[nodiscard]] std::string formatted(const Locale& locale, bool code = false) const;

    /// The short currency text of the amount's magnitude ("$15.3K", "S$999"), never signed;
    /// number marks are those of `separatorsFrom` when given, else those of `locale`.
    [[nodiscard]] std::string compactFormatted(const Locale& locale,
                                               const std::optional<Locale>& separatorsFrom = std::nullopt) const;
    /// The same with the currency's sign where `layout` puts it and the figure's words as
    /// `words` writes them ("$16.9 mil": an American layout under Spanish words).
    [[nodiscard]] std::string compactFormatted(const Locale& layout, const Locale& words,
                                               const std::optional<Locale>& separatorsFrom) const;

    /// Equal amounts by value (1.5 equals 1.50) and equal codes.
    friend bool operator==(const Money&, const Money&) = default;

    /// The negated amount in the same currency.
    [[nodiscard]] Money operator-() const { return Money(-amount, currency); }

    /// The sum, not rounded. Throws `MoneyError` when the currencies differ.
    friend Money operator+(const Money& left, const Money& right);
    /// The difference, not rounded. Throws `MoneyError` when the currencies differ.
    friend Money operator-(const Money& left, const Money& right);

    /// JSON: {"amount": the decimal as a number with its exact digits, "currency": the code};
    /// both keys are required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The short number text of `value`'s magnitude: below 1000 (after rounding to a whole number,
/// a half away from zero) the plain whole number ("999"), else the locale's compact form with
/// at most one decimal ("1K", "15.3K", "1,2 Mio."). Number marks are those of `separatorsFrom`
/// when given, else those of `locale`.
[[nodiscard]] std::string compactFormatted(const Decimal& value, const Locale& locale,
                                           const std::optional<Locale>& separatorsFrom = std::nullopt);

/// How many decimals to show for an exchange rate: 0 from 100 up, 4 from 1 to under 100, 4 and
/// one more per leading zero below 0.1 (at most 12) for a fraction, and 4 for zero, negative
/// and NaN rates.
[[nodiscard]] int exchangeRateScale(const Decimal& rate);

/// Rewrites the decimal and grouping marks of `from` in `text` into those of `to`. Only a mark
/// with a digit on both sides changes, so the point ending "Mio." and the blank before a
/// suffix stay as they are.
[[nodiscard]] std::string swappingNumberMarks(std::string_view text, const Locale& from, const Locale& to);

// The coding is compiled once, in Money.cpp.
extern template struct RecordCoding<Money>;

} // namespace kelvo

/// Hashes an amount consistently with equality (1.5 and 1.50 hash alike).
template <>
struct std::hash<kelvo::Money> {
    [[nodiscard]] std::size_t operator()(const kelvo::Money& money) const noexcept;
};
