#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/import/CSVTable.h"
#include "core/import/StatementEncoding.h"
#include "core/records/StatementMapping.h"

namespace kelvo {

/// The largest statement or trades file Kelvo reads, in bytes, on every path: the import
/// sheets, the agents' tools and the MCP server.
inline constexpr std::uint64_t statementFileLimit = 50'000'000;

/// Why a statement file cannot be used: an English headline and explanation, localised where
/// they are shown.
struct StatementProblem {
    std::string title;
    std::string message;
    friend bool operator==(const StatementProblem&, const StatementProblem&) = default;

    /// "Couldn’t read the file": neither CSV text nor a workbook.
    [[nodiscard]] static StatementProblem unreadable();
    /// "This file looks empty": no row, or one row of at most two cells.
    [[nodiscard]] static StatementProblem empty();
    /// "This file is too large": past `statementFileLimit`, which the message names.
    [[nodiscard]] static StatementProblem tooLarge();
    /// "This file holds more than Kelvo can read at once": its cells would take more than
    /// `tableByteLimit`, which the message names.
    [[nodiscard]] static StatementProblem tooManyCells();
    /// The amounts carry no sign and the column titled `column` says whether each is money in
    /// or out, which the mapping does not read: the message asks to set it as the direction.
    [[nodiscard]] static StatementProblem directionColumn(const std::string& column);
};

/// A statement file read into a table, with the name to show for it.
struct StatementRead {
    CSVTable table;
    /// The file name; for a workbook followed by " · " and the sheet's name.
    std::string name;
};

/// Reads a statement or trades file: a workbook by its extension ("xlsx", "xlsm": the sheet
/// named `sheet`, else the first sheet with rows), any other file as CSV text decoded by
/// `decodeStatementText` with `preferred`, the encoding that wins a tie (`statementEncoding`).
/// Only regular files up to `statementFileLimit` bytes are read (a pipe or a device is never
/// opened), into a table of at most `tableByteLimit`. Every problem comes
/// back as a value, a workbook's with the reader's own sentence; nothing is thrown.
[[nodiscard]] std::variant<StatementRead, StatementProblem>
readStatement(const std::filesystem::path& path, StatementEncoding preferred = StatementEncoding::none);

/// The same, reading the workbook's sheet named `sheet` (ignoring case) when one is given.
[[nodiscard]] std::variant<StatementRead, StatementProblem>
readStatementFile(const std::filesystem::path& path, const std::optional<std::string>& sheet,
                  StatementEncoding preferred = StatementEncoding::none);

/// The same for a file's bytes and its name; the name decides whether it is a workbook.
[[nodiscard]] std::variant<StatementRead, StatementProblem>
readStatement(std::string_view bytes, const std::string& name, const std::optional<std::string>& sheet = std::nullopt,
              StatementEncoding preferred = StatementEncoding::none);

/// The text of statement bytes: UTF-8 when they are valid UTF-8; else the encoding of a script in
/// which they read as its words, the file deciding and `preferred` breaking a tie
/// (`scriptReading`); else Windows-1252 when none of the five bytes it leaves undefined (0x81,
/// 0x8D, 0x8F, 0x90, 0x9D) occurs; else Latin-1, which reads every byte (0x80 to 0x9F as control
/// characters, so no euro sign).
[[nodiscard]] std::string decodeStatementText(std::string_view bytes,
                                              StatementEncoding preferred = StatementEncoding::none);

/// The column, left by the mapping without a role, that gives the direction of unsigned amounts
/// ("Af"/"Bij", "D"/"C", "debit"/"credit"): a mapping with an amount column, no money-in,
/// money-out or direction column, no negative amount, and a column whose every value is such a
/// word. Lines read under such a mapping would all be money in; every import that posts refuses
/// it with `StatementProblem::directionColumn()` until the column is set as the direction.
[[nodiscard]] std::optional<std::size_t> directionColumn(const StatementMapping& mapping, const CSVTable& table);

/// `StatementProblem::directionColumn` naming the column `directionColumn` finds (its header
/// title, else "Column n"); none when it finds none. Every path that posts lines checks it first.
[[nodiscard]] std::optional<StatementProblem> directionProblem(const StatementMapping& mapping, const CSVTable& table);

} // namespace kelvo
