#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/import/CSVTable.h"
#include "core/import/SkippedRow.h"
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
    /// The rows (numbered from 1, a header row counted) that gave no line, ascending, each with
    /// why: above the table, a balance, total or pending line, a zero amount, a note; or dropped
    /// for want of a date, an amount or a direction.
    std::vector<SkippedRow> skipped;
    friend bool operator==(const StatementLines&, const StatementLines&) = default;

    /// The numbers of the skipped rows, ascending.
    [[nodiscard]] std::vector<int> skippedRows() const;
    /// What the reading did, in one English sentence (`readSummary`).
    [[nodiscard]] std::string summary() const;
};

/// A better date order for a mapping that reads no line of a table.
struct DateOrderFix {
    /// The order to use.
    DateOrder order = DateOrder::ymd;
    /// The number of lines the table gives with it.
    std::size_t rows = 0;
    friend bool operator==(const DateOrderFix&, const DateOrderFix&) = default;
};

/// What the caller of a detection may tell it while it runs, and learn of its work. Borrowed
/// for the call: the flag and the count are the caller's and outlive it.
struct DetectionControl {
    /// Set from any thread to stop the detection: it then returns soon, with a mapping that is
    /// to be thrown away.
    const std::atomic<bool>* stop = nullptr;
    /// When given, counts the assignments of columns a running balance was tried against.
    std::size_t* balanceTrials = nullptr;
};

/// The most columns of amounts (a balance column counted) whose roles detection tells apart by
/// a running balance; past it the user is asked, as every assignment tried costs the cube of the
/// columns.
inline constexpr std::size_t balanceColumnLimit = 12;

/// The role of the column at `column` (from 0): `ignore` at or past the end of the roles.
[[nodiscard]] ColumnRole role(const StatementMapping& mapping, std::size_t column);

/// Whether the mapping has a date, a description and an amount, money-in or money-out column.
[[nodiscard]] bool isComplete(const StatementMapping& mapping);

/// A mapping guessed for `table`. The table starts where `tableStarts` puts it (past a title,
/// the account's details or a summary table), its header joined with the line above when it is
/// split over two lines. Header titles name roles by known words, whole words only (a compound
/// ending in a word counts: "Buchungsdatum"), and keep a role only when the column's first 50
/// values fit it (dates in a date column, amounts in amount columns). Roles still missing come
/// from the values: the first column of dates; one column of whole-cell amounts, or, of several,
/// up to `balanceColumnLimit`, the money in, money out or amount that a running balance column
/// confirms; the longest texts.
/// An amount column without signs beside a column of direction words ("D"/"C", "Af"/"Bij")
/// gets it as its direction; a running balance that rises with negative amounts makes the signs
/// `minusIsIn`. It may lack roles `isComplete` asks for, rather than guess between columns.
/// `monthFirst` decides dates that read both ways. A row the guess would drop though its amount
/// cells hold something leaves the roles it cannot trust unset (`missingColumns` names the column
/// to check). Costs the table's cells, each looked at a few times; `control` can stop it.
[[nodiscard]] StatementMapping detect(const CSVTable& table, bool monthFirst, const DetectionControl& control = {});

/// A mapping the books remember, fitted to a new file of the same bank: its roles and choices,
/// with the row the new table starts at (its own title and account lines may differ in number).
[[nodiscard]] StatementMapping rememberedFor(const StatementMapping& remembered, const CSVTable& table);

/// The mapping to read `table` with, and whether it is the one the books remember for the
/// account: `remembered` (none when they keep none), fitted to where the table starts
/// (`rememberedFor`), when it has as many roles as the table has columns, the table starts as it
/// says (after a header, or without one) and it reads no fewer of the table's lines than
/// `detected`, the mapping detection gives the table; else `detected`. A mapping remembered from
/// another layout of the same width (dates in another order, a header where this file has none)
/// would take the file's first line for titles or drop lines the detected columns read; it stays
/// in the books until an import replaces it.
[[nodiscard]] std::pair<StatementMapping, bool> chosenMapping(const StatementMapping* remembered,
                                                              const StatementMapping& detected, const CSVTable& table);

/// What the user must still set for the mapping to read `table`, as one English sentence; empty
/// when the mapping is complete. Names the columns that hold amounts when it cannot tell money in
/// from money out.
[[nodiscard]] std::string missingColumns(const StatementMapping& mapping, const CSVTable& table);

/// The order that reads the numeric dates of `samples`: `ymd` for none or four-digit first
/// parts, else the one of `dmy` and `mdy` that reads them all, else `mdy` when `monthFirst`.
[[nodiscard]] DateOrder dateOrder(std::span<const std::string> samples, bool monthFirst);

/// The lines of `table` under the mapping, and the rows that gave none with why. Rows above
/// `firstRow` are not read. A row whose text says it is a balance ("SALDO INIZIALE", "Closing
/// balance") or a total, or that is marked pending, gives no line; nor does one without a date
/// or an amount, or with an amount of zero. An amount in a row with a `direction` column is
/// money in or out as that cell says; an amount column that marks credits with "CR" and nothing
/// as money out reads its unmarked amounts as money out. All amount cells decide together which
/// mark is the decimal mark ("1.255" beside "1,255.500"); where they leave it open, the minor
/// units of the statement's currency, `currencyDecimals`, decide ("1.255" is 1.255 Kuwaiti
/// dinars and 1255 euros); without them such a mark groups thousands.
[[nodiscard]] StatementLines lines(const StatementMapping& mapping, const CSVTable& table,
                                   std::optional<int> currencyDecimals = std::nullopt);

/// Why a row is no transaction whatever its cells read: a text cell says only that it is a
/// balance ("SALDO INIZIALE", "Closing balance", "Saldo per 31.12.") or a total line
/// ("Transactions Total"), or marks it pending; none otherwise.
[[nodiscard]] std::optional<SkipReason> nonTransactionLine(const std::vector<std::string>& row);

/// For a complete mapping that reads no line of `table`: the other date order (tried `ymd`,
/// `mdy`, `dmy`) that reads the most lines, with their number; none when no order reads one.
[[nodiscard]] std::optional<DateOrderFix> dateOrderFix(const StatementMapping& mapping, const CSVTable& table);

/// Up to `count` non-empty cells of the column at `column`, going down the rows the mapping reads.
[[nodiscard]] std::vector<std::string> samples(const StatementMapping& mapping, std::size_t column,
                                               const CSVTable& table, std::size_t count);

} // namespace kelvo
