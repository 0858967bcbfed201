#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/dates/DateOrder.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

/// What one column of a broker's trades file holds.
enum class TradeColumn : std::uint8_t {
    ignore,   ///< Not read.
    date,     ///< Trade date.
    symbol,   ///< Ticker, code or ISIN.
    name,     ///< Name or description of the security.
    kind,     ///< What happened: buy, sell, dividend, fee...
    quantity, ///< Number of units (or face amount).
    price,    ///< Price per unit.
    fees,     ///< Fees or commission.
    amount,   ///< Money amount of the row.
    currency, ///< Currency code of the row.
};

/// The roles in their fixed (menu) order, stored as their names.
constexpr auto enumCases(TradeColumn) {
    using C = TradeColumn;
    return std::to_array<EnumCase<C>>({{C::ignore, "ignore"},
                                       {C::date, "date"},
                                       {C::symbol, "symbol"},
                                       {C::name, "name"},
                                       {C::kind, "kind"},
                                       {C::quantity, "quantity"},
                                       {C::price, "price"},
                                       {C::fees, "fees"},
                                       {C::amount, "amount"},
                                       {C::currency, "currency"}});
}

/// How to read one broker file layout. The books remember one per layout signature so the next
/// file of that layout opens with it.
struct TradeMapping {
    /// The role of each column by index; may be shorter than a row (the rest are ignored).
    std::vector<TradeColumn> roles;
    /// The row at `firstRow` holds column titles and is not a trade.
    bool hasHeader = false;
    /// The order of the numeric date parts.
    DateOrder dateOrder = DateOrder::ymd;
    /// The table's rows above this index (a title, a timestamp, another table) are not read; the
    /// row at it is the header, or the first trade without one.
    int firstRow = 0;

    /// All four fields equal.
    bool operator==(const TradeMapping&) const = default;

    /// The first three keys are written and required on reading; "firstRow" is written only
    /// when it is not 0 and reads as 0 when missing.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<TradeMapping>;

} // namespace kelvo
