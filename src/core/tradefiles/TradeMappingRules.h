#pragma once

#include <cstddef>
#include <string>

#include "core/import/CSVTable.h"
#include "core/records/TradeMapping.h"

namespace kelvo {

// The rules of a broker trades file's mapping: the layout's signature the books remember a
// mapping under, a mapping guessed from the header words, and whether one can be imported with.

/// The key of a file layout: the first row's cells lower-cased and joined with "|" ("" without
/// rows).
[[nodiscard]] std::string tradeSignature(const CSVTable& table);

/// A mapping guessed for `table`: a header row (no cell reads as an amount or a year-first
/// date) gives each role to the first column whose trimmed title equals one of its words, then
/// to the first column left whose title contains one of its words of four characters or more;
/// without a header every column is ignored. The date order fits the date column's first 50
/// cells, `monthFirst` deciding dates that read both ways.
[[nodiscard]] TradeMapping detectTradeMapping(const CSVTable& table, bool monthFirst);

/// Whether the mapping has a date, a symbol or name, and a quantity or amount column.
[[nodiscard]] bool isComplete(const TradeMapping& mapping);

/// The role of `column`; ignore past the end of the roles.
[[nodiscard]] TradeColumn role(const TradeMapping& mapping, std::size_t column);

} // namespace kelvo
