#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/import/CSVTable.h"
#include "core/import/TableStart.h"
#include "core/records/TradeMapping.h"

namespace kelvo {

// The rules of a broker trades file's mapping: the layout's signature the books remember a
// mapping under, a mapping guessed from the header words, and whether one can be imported with.

/// The tables of a trades file, the one a detection reads first: among the places a table may
/// begin (`tableStarts`), those whose header gives a complete mapping with a kind column, then
/// complete ones without (a holdings table), then the others; most rows of data first within each.
[[nodiscard]] std::vector<TableStart> tradeTables(const CSVTable& table);

/// The key of a file layout, from what two exports of one layout share: the header of the
/// table a detection reads (its cells lower-cased and joined with "|"), or, for a file without
/// one, "columns:" with the column count and what each column holds ("d" dates, "n" numbers, "t"
/// texts, "-" nothing: "columns:5:dttnn"). "" without rows.
[[nodiscard]] std::string tradeSignature(const CSVTable& table);
/// The same for the table at `start`.
[[nodiscard]] std::string tradeSignature(const CSVTable& table, const TableStart& start);

/// A mapping guessed for the first of `tradeTables`, or for the table at `start`. The header's
/// titles name roles by known words, exact titles first, then whole words (a compound ending in
/// a word counts: "TradePrice", "Buchungsdatum"), in the order date, symbol, quantity, price,
/// fees, currency, kind, amount, name; a role is kept only where the column's values fit it:
/// dates, numbers, currency codes, kind words in a kind column (all of them for a title that
/// only contains a kind word), names that are not trade descriptions ("Bought 30 BP @ 27.71" makes
/// the column the kind column instead), prices that are not an exchange rate ("Currency Rate",
/// "Valutakurs"). Without a header every
/// column is ignored. The date order fits the date column's first 50 cells, `monthFirst`
/// deciding dates that read both ways.
[[nodiscard]] TradeMapping detectTradeMapping(const CSVTable& table, bool monthFirst);
[[nodiscard]] TradeMapping detectTradeMapping(const CSVTable& table, bool monthFirst, const TableStart& start);

/// The date order that reads the mapping's date column (its first 50 cells), `monthFirst`
/// deciding dates that read both ways; `ymd` without a date column.
[[nodiscard]] DateOrder tradeDateOrder(const TradeMapping& mapping, const CSVTable& table, bool monthFirst);

/// Whether the mapping has a date, a symbol or name, and a quantity or amount column.
[[nodiscard]] bool isComplete(const TradeMapping& mapping);

/// What must still be set for the mapping to read trades, as a list of English words ("the
/// date", "the symbol or name", "the quantity or amount"); empty when complete.
[[nodiscard]] std::vector<std::string> missingTradeColumns(const TradeMapping& mapping);

/// The role of `column`; ignore past the end of the roles.
[[nodiscard]] TradeColumn role(const TradeMapping& mapping, std::size_t column);

} // namespace kelvo
