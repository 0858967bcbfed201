#pragma once

#include <string>
#include <string_view>

#include "core/dates/LocalDate.h"

namespace kelvo {

struct Workspace;

/// A field of the tax lines text as written: between double quotation marks, each inner one
/// doubled, when it holds a comma, a double quotation mark, a line feed or a carriage return
/// (a bare carriage return would split the row in most spreadsheet programs); else unchanged.
[[nodiscard]] std::string taxLinesCSVField(std::string_view field);

/// A text field of the tax lines (a memo, a name, a number or code typed somewhere, perhaps by
/// a bank statement or an agent) as written: with an apostrophe put in front when it begins
/// with "=", "+", "-", "@", a tab or a carriage return, so that a spreadsheet opening the file
/// shows the text instead of running it as a formula; then as `taxLinesCSVField`.
[[nodiscard]] std::string taxLinesCSVTextField(std::string_view field);

/// The posted journal lines dated `from` through `to` that carry a tax code or sit on a tax
/// account, as CSV text: the header "Date,Entry,Description,Contact,Account,Tax code,Rate,
/// Debit,Credit,Currency,Exchange rate,Amount (<reporting code>)", then one row per line, the
/// entries by date, then by number as text, then in book order. Rows end with a line feed.
/// Numbers are plain decimal text, independent of the user's region, and stay numbers; the text
/// fields are written by `taxLinesCSVTextField`. Reads only; never fails.
[[nodiscard]] std::string taxLinesCSV(const Workspace& books, LocalDate from, LocalDate to);

} // namespace kelvo
