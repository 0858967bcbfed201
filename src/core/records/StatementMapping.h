#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/dates/DateOrder.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

/// What one column of a bank statement file holds.
enum class ColumnRole : std::uint8_t {
    ignore,      ///< Nothing the import uses.
    date,        ///< The booking date of the line.
    description, ///< Text describing the line; several such columns are joined.
    amount,      ///< One signed amount per line.
    moneyIn,     ///< The amount received, when money in and out are split.
    moneyOut,    ///< The amount paid.
    balance,     ///< The running balance after the line.
    direction,   ///< Whether an unsigned amount is money in or out ("D"/"C", "Af"/"Bij", "debit"/"credit").
};

/// The roles in their fixed order, stored as their names.
constexpr auto enumCases(ColumnRole) {
    return std::to_array<EnumCase<ColumnRole>>({{ColumnRole::ignore, "ignore"},
                                                {ColumnRole::date, "date"},
                                                {ColumnRole::description, "description"},
                                                {ColumnRole::amount, "amount"},
                                                {ColumnRole::moneyIn, "moneyIn"},
                                                {ColumnRole::moneyOut, "moneyOut"},
                                                {ColumnRole::balance, "balance"},
                                                {ColumnRole::direction, "direction"}});
}

/// What a minus sign in an `amount` column means; money-in, money-out and balance columns are
/// never affected.
enum class SignStyle : std::uint8_t {
    minusIsOut, ///< A minus is money out: amounts are taken as they stand.
    minusIsIn,  ///< A minus is money in: every amount read from an `amount` column is negated.
};

/// The two styles in their fixed order, stored as their names.
constexpr auto enumCases(SignStyle) {
    return std::to_array<EnumCase<SignStyle>>(
        {{SignStyle::minusIsOut, "minusIsOut"}, {SignStyle::minusIsIn, "minusIsIn"}});
}

/// How the columns of one bank's statement files read. The books remember one per bank account
/// (keyed by the account's id) so the next file of that bank opens with it.
struct StatementMapping {
    /// One role per column, left to right; a column past the end counts as `ignore`.
    std::vector<ColumnRole> roles;
    /// The row at `firstRow` is a header and holds no line.
    bool hasHeader = false;
    /// The order used to read numeric dates.
    DateOrder dateOrder = DateOrder::ymd;
    /// How minus signs in `amount` columns read.
    SignStyle signs = SignStyle::minusIsOut;
    /// The table's rows above this index (a title, the account's details, another table) are
    /// not read; the row at it is the header, or the first row of lines without one.
    int firstRow = 0;

    /// All five fields equal.
    bool operator==(const StatementMapping&) const = default;

    /// The first four keys are always written and required on reading; "firstRow" is written
    /// only when it is not 0 and reads as 0 when missing.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<StatementMapping>;

} // namespace kelvo
