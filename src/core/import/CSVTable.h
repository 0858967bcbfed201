#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

/// The most memory a table read from a statement or trades file may take, in bytes of cells
/// (`CSVTable::cellBytes`) and rows: far above any real statement, far below what a small hostile
/// file (one long shared string in every cell of a workbook) would otherwise ask for.
inline constexpr std::size_t tableByteLimit = 256u << 20;

/// A statement or trade file as rows of text cells, read from CSV text or from a worksheet.
/// Rows keep their own lengths (the workbook reader pads its rows); every cell is trimmed of
/// blanks, and no row has only empty cells. Never stored in the books.
struct CSVTable {
    /// The rows in file order, each with its cells left to right.
    std::vector<std::vector<std::string>> rows;

    CSVTable() = default;
    /// A table of the given rows as they stand.
    explicit CSVTable(std::vector<std::vector<std::string>> rows) : rows(std::move(rows)) {}

    /// The table of CSV `text` (UTF-8): a leading byte-order mark is dropped; cells are cut at
    /// `separator`, or at the one `separator(text)` chooses when none is given; double quotes
    /// hold separators and line breaks (LF, CR LF, lone CR); rows of empty cells are left out.
    /// An unterminated quote takes the rest of the text into one cell. Never fails.
    [[nodiscard]] static CSVTable parse(std::string_view text, std::optional<char> separator = std::nullopt);

    /// The same table, or none when it would take more than `byteLimit` bytes of memory
    /// (`cellBytes` for each cell, a row's own bookkeeping besides); reading stops there.
    [[nodiscard]] static std::optional<CSVTable> parseWithin(std::string_view text, std::size_t byteLimit);

    /// The memory one cell of `size` bytes takes in a table: the string and, past the few bytes
    /// a string holds itself, its buffer.
    [[nodiscard]] static std::size_t cellBytes(std::size_t size);

    /// The separator of CSV text: comma, semicolon, tab or bar, whichever repeats best over the
    /// first 20 non-empty lines the count it has in the first of those lines that holds any of
    /// them; the comma when none occurs.
    [[nodiscard]] static char separator(std::string_view text);

    /// The number of cells of the longest row; 0 without rows.
    [[nodiscard]] std::size_t columnCount() const;

    friend bool operator==(const CSVTable&, const CSVTable&) = default;

private:
    [[nodiscard]] static std::optional<CSVTable> parseLimited(std::string_view text, std::optional<char> separator,
                                                              std::size_t byteLimit);
};

/// The cell at `column` of a row; empty past the row's end (rows keep their own lengths).
[[nodiscard]] inline std::string_view cellAt(const std::vector<std::string>& row, std::size_t column) {
    return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

} // namespace kelvo
