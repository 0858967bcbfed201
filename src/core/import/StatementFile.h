#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/import/CSVTable.h"
#include "core/records/StatementMapping.h"

namespace kelvo {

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
    /// The amounts carry no sign and a separate column says whether each is money in or out,
    /// which no column role can read.
    [[nodiscard]] static StatementProblem directionColumn();
};

/// A statement file read into a table, with the name to show for it.
struct StatementRead {
    CSVTable table;
    /// The file name; for a workbook followed by " · " and the sheet's name.
    std::string name;
};

/// Reads a statement file: a workbook by its extension ("xlsx", "xlsm": the first sheet with
/// rows), any other file as CSV text decoded as UTF-8, else Windows-1252 (bytes it leaves
/// undefined refused), else Latin-1. Every problem comes back as a value; nothing is thrown.
[[nodiscard]] std::variant<StatementRead, StatementProblem> readStatement(const std::filesystem::path& path);

/// The same for a file's bytes and its name; the name decides whether it is a workbook.
[[nodiscard]] std::variant<StatementRead, StatementProblem> readStatement(std::string_view bytes,
                                                                          const std::string& name);

/// The text of statement bytes: UTF-8 when they are valid UTF-8, else Windows-1252 when every
/// byte is defined there, else Latin-1.
[[nodiscard]] std::string decodeStatementText(std::string_view bytes);

/// The column, left by the mapping without a role, that gives the direction of unsigned amounts
/// ("Af"/"Bij", "D"/"C", "debit"/"credit"): a mapping with an amount column, no money-in or
/// money-out column, no negative amount, and a column whose every value is such a word. Lines
/// read under such a mapping would all be money in; the import refuses it with
/// `StatementProblem::directionColumn()`.
[[nodiscard]] std::optional<std::size_t> directionColumn(const StatementMapping& mapping, const CSVTable& table);

} // namespace kelvo
