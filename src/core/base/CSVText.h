#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvo {

// How every CSV file and CSV text the program writes puts down its cells (the ledger, reports,
// tax lines, analytics and forecast exports, and the tables an agent's reply copies out).

/// `field` as one cell. A cell whose first character is "=", "+", "-", "@", a tab or a carriage
/// return gets an apostrophe in front, so that a spreadsheet opening the file shows the text
/// instead of running it as a formula; a plain decimal number ("-1234.50": a hyphen-minus,
/// digits, at most one point with digits after it) is left as it is, so amounts stay numbers.
/// Then the cell is put between double quotation marks, each inner one doubled, when it holds a
/// comma, a double quotation mark, a line feed or a carriage return (a bare carriage return
/// would split the row in most spreadsheet programs).
[[nodiscard]] std::string csvField(std::string_view field);

/// Appends `cells` to `text` as one row: each written by `csvField`, joined by commas, ended by
/// a line feed.
void appendCSVRow(std::string& text, std::span<const std::string> cells);

} // namespace kelvo
