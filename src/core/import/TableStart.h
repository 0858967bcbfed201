#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/import/CSVTable.h"

namespace kelvo {

/// Where the rows of a statement or trades table begin, past what banks and brokers put above
/// them: a title, the account's details, opening and closing balances, a timestamp, or another
/// table (a summary, the holdings). Found from the table alone, so two exports of one layout
/// give the same answer.
struct TableStart {
    /// The index (from 0) of the header row; without a header, of the first row of data.
    std::size_t row = 0;
    bool hasHeader = false;
    /// How many rows of data (a date and an amount) follow, up to the next header.
    std::size_t dataRows = 0;
    friend bool operator==(const TableStart&, const TableStart&) = default;
};

/// Whether a row reads as column titles: at least two cells that are not empty (three in a
/// table wider than three columns), none a date or an amount alone. A title holding a digit
/// ("Omschrijving-1", "Fee 1") still reads as one.
[[nodiscard]] bool isTitleRow(const std::vector<std::string>& row, std::size_t width);

/// Whether a row reads as data: one cell is a date and another an amount.
[[nodiscard]] bool isDataRow(const std::vector<std::string>& row);

/// The places a table may begin, the one followed by the most rows of data first (ties: one
/// with a header, then the earlier). Each header candidate counts the data rows up to the next
/// one, balance and total lines left out; rows of data before the first header make a start
/// without a header. A table without rows of data gives one
/// start: its first row, a header when it reads as titles.
[[nodiscard]] std::vector<TableStart> tableStarts(const CSVTable& table);

/// The rows detection judges a table's columns by: up to 50 rows from the index `from` that hold
/// two cells or more (a note or footer of one cell says nothing of the columns), up to the header
/// of another table.
[[nodiscard]] std::vector<const std::vector<std::string>*> sampleRows(const CSVTable& table, std::size_t from);

/// The titles of the header at `row`: its cells, each joined to the cell above it when the row
/// above also reads as titles (a header split over two lines: "Debit" over "Amount").
[[nodiscard]] std::vector<std::string> joinedTitles(const CSVTable& table, std::size_t row);

} // namespace kelvo
