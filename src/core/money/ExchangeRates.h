#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Money.h"

namespace kelvo {

/// A dated exchange rate: from `date` on, `unitsPerReporting` units of `currency` buy one unit
/// of the reporting currency (with reporting SGD, a USD rate of 0.74 means 0.74 USD = 1 SGD,
/// and USD amounts convert to SGD by dividing by 0.74).
struct ExchangeRate {
    /// The foreign currency.
    CurrencyCode currency;
    /// The day from which the rate applies.
    LocalDate date;
    /// Units of `currency` per one unit of the reporting currency.
    Decimal unitsPerReporting;

    /// Equal code, date and rate (by value: 0.74 equals 0.740).
    friend bool operator==(const ExchangeRate&, const ExchangeRate&) = default;

    /// JSON: {"currency", "date", "unitsPerReporting"}, all three required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The reporting currency of the books and the dated rates of the other currencies.
///
/// The rates are kept in ascending date order, rates of one date in the order they came; every
/// way of building or changing a table (the constructor, `set`, `remove`, reading the books)
/// keeps that order, because `rate` depends on it. A rate that is zero, negative or NaN is kept
/// as entered but never used: on the days it would apply the currency has no rate, so no
/// conversion ever divides by it.
class RateTable {
public:
    /// The currency in which statements add up; may be changed directly (the rates stay).
    CurrencyCode reporting;

    /// An empty table in the empty currency; records start with it before their fields are read.
    RateTable() = default;

    /// A table of `rates` given in any order, stably sorted by date.
    RateTable(CurrencyCode reporting, std::vector<ExchangeRate> rates);

    /// The rates, oldest first.
    [[nodiscard]] const std::vector<ExchangeRate>& rates() const noexcept { return rates_; }

    /// Units of `currency` per reporting unit on `day`: 1 for the reporting currency itself;
    /// else the latest rate dated on or before the day (of several on that date, the one stored
    /// last). Nullopt when there is none, or when that rate is not above zero; never a later
    /// rate and never 1 by default.
    [[nodiscard]] std::optional<Decimal> rate(const CurrencyCode& currency, LocalDate day) const;

    /// Stores `rate`, replacing every rate of the same currency and date; it lands after the
    /// other currencies' rates of its date.
    void set(ExchangeRate rate);

    /// Removes every rate of `currency` dated `day`; nothing happens when there is none.
    void remove(const CurrencyCode& currency, LocalDate day);

    /// `amount` in the reporting currency on `day`: divided by its rate and rounded to the
    /// reporting currency's minor units (a half away from zero). Nullopt without a usable rate.
    [[nodiscard]] std::optional<Money> toReporting(const Money& amount, LocalDate day) const;

    /// How much the reporting value of `amount` changed from `from` to `to`: the value on `to`
    /// less the value on `from`, each rounded first. Nullopt when either day lacks a usable rate.
    [[nodiscard]] std::optional<Money> revaluation(const Money& amount, LocalDate from, LocalDate to) const;

    /// Equal reporting currency and equal rates in the same order.
    friend bool operator==(const RateTable&, const RateTable&) = default;

private:
    friend struct JsonCoding<RateTable>;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();

    std::vector<ExchangeRate> rates_;
};

/// JSON: {"reporting": code, "rates": [rate objects in the stored order]}, both keys required.
/// Reading sorts the rates by date (stably) as every other way of making a table does, so a
/// file whose rates are out of date order still gives the right rate on each day.
template <>
struct JsonCoding<RateTable> {
    static void encode(JsonWriter& writer, const RateTable& table);
    static RateTable decode(JsonPullReader& reader, DecodeContext& context);
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<ExchangeRate>;

} // namespace kelvo

/// Hashes the code, the year, month and day, and the rate, in that order.
template <>
struct std::hash<kelvo::ExchangeRate> {
    [[nodiscard]] std::size_t operator()(const kelvo::ExchangeRate& rate) const noexcept;
};

/// Hashes the reporting code and then the rates in order.
template <>
struct std::hash<kelvo::RateTable> {
    [[nodiscard]] std::size_t operator()(const kelvo::RateTable& table) const noexcept;
};
