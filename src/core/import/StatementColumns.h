#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/import/CSVTable.h"
#include "core/records/BankLine.h"
#include "core/records/StatementMapping.h"

namespace kelvo {

// How a statement table's columns read under a `StatementMapping`: guessing a mapping for a
// table never seen, reading the rows into bank lines, and the questions the columns step asks.
// Pure functions of their arguments.

/// The lines a table gives under a mapping.
struct StatementLines {
    /// The lines in table order.
    std::vector<BankLine> lines;
    /// The row numbers (from 1, a header row counted) of the rows that gave no line, ascending.
    std::vector<int> skipped;
    friend bool operator==(const StatementLines&, const StatementLines&) = default;
};

/// A better date order for a mapping that reads no line of a table.
struct DateOrderFix {
    /// The order to use.
    DateOrder order = DateOrder::ymd;
    /// The number of lines the table gives with it.
    std::size_t rows = 0;
    friend bool operator==(const DateOrderFix&, const DateOrderFix&) = default;
};

/// The role of the column at `column` (from 0): `ignore` at or past the end of the roles.
[[nodiscard]] ColumnRole role(const StatementMapping& mapping, std::size_t column);

/// Whether the mapping has a date, a description and an amount, money-in or money-out column.
[[nodiscard]] bool isComplete(const StatementMapping& mapping);

/// A mapping guessed for `table`: a header row recognised by known words, else the columns
/// whose first 50 values read as dates, as amounts (whole cells only, and only when exactly one
/// column does) and the longest texts; the date order of the date column; `minusIsOut`. It may
/// lack roles `isComplete` asks for. `monthFirst` decides dates that read both ways.
[[nodiscard]] StatementMapping detect(const CSVTable& table, bool monthFirst);

/// The order that reads the numeric dates of `samples`: `ymd` for none or four-digit first
/// parts, else the one of `dmy` and `mdy` that reads them all, else `mdy` when `monthFirst`.
[[nodiscard]] DateOrder dateOrder(std::span<const std::string> samples, bool monthFirst);

/// The lines of `table` under the mapping, and the rows that gave none (no date, no amount, or
/// an amount of zero).
[[nodiscard]] StatementLines lines(const StatementMapping& mapping, const CSVTable& table);

/// For a complete mapping that reads no line of `table`: the other date order (tried `ymd`,
/// `mdy`, `dmy`) that reads the most lines, with their number; none when no order reads one.
[[nodiscard]] std::optional<DateOrderFix> dateOrderFix(const StatementMapping& mapping, const CSVTable& table);

/// Up to `count` non-empty cells of the column at `column`, going down the rows after a header.
[[nodiscard]] std::vector<std::string> samples(const StatementMapping& mapping, std::size_t column,
                                               const CSVTable& table, std::size_t count);

} // namespace kelvo
