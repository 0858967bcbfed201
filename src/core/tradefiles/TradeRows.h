#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/import/CSVTable.h"
#include "core/money/CurrencyCode.h"
#include "core/records/InvestmentType.h"
#include "core/records/TradeMapping.h"

namespace kelvo {

/// One trade, income payment or fee read from a broker's file; the numbers without sign.
struct TradeRow {
    /// The row's number in the file, from 1, a header row counting.
    int row = 0;
    LocalDate date;
    /// The symbol cell, upper-cased.
    std::optional<std::string> symbol;
    /// The name cell as it stands.
    std::optional<std::string> name;
    /// Buy, sell, income or fee.
    TradeKind kind = TradeKind::buy;
    /// For income read from a kind cell.
    std::optional<InvestmentIncomeKind> incomeKind;
    Decimal quantity;
    Decimal price;
    Decimal fees;
    Decimal amount;
    /// The currency cell, upper-cased; none without one.
    std::optional<CurrencyCode> currency;

    bool operator==(const TradeRow&) const = default;

    /// The name and the symbol, those present, joined with " · ".
    [[nodiscard]] std::string label() const;
};

/// The rows of a file read with a mapping, and the numbers of the rows left out, in file order.
struct TradeRows {
    std::vector<TradeRow> rows;
    std::vector<int> skipped;

    bool operator==(const TradeRows&) const = default;
};

/// The kind a kind cell names: the first word of the buy, sell, income kinds and fee lists
/// found in the lower-cased, trimmed text ("b" and "s" only as the whole text); none for a text
/// that names none.
[[nodiscard]] std::optional<std::pair<TradeKind, std::optional<InvestmentIncomeKind>>> tradeKind(std::string_view text);

/// The rows of `table` read with `mapping`: each row's date, symbol or name and kind (from the
/// kind cell, else the sign of the quantity) must read, buys and sells need a quantity and a
/// price (worked out from the amount and fees when missing), income and fees an amount (or
/// quantity × price). Quantities and prices read a mark with three digits after it as a
/// decimal mark when the column shows it so elsewhere or more than three digits stand before it.
[[nodiscard]] TradeRows readTradeRows(const TradeMapping& mapping, const CSVTable& table);

} // namespace kelvo
