#pragma once

#include <string>

#include "core/dates/LocalDate.h"

namespace kelvo {

struct Workspace;

/// The posted journal lines dated `from` through `to` that carry a tax code or sit on a tax
/// account, as CSV text: the header "Date,Entry,Description,Contact,Account,Tax code,Rate,
/// Debit,Credit,Currency,Exchange rate,Amount (<reporting code>)", then one row per line, the
/// entries by date, then by number as text, then in book order. Rows end with a line feed.
/// Numbers are plain decimal text, independent of the user's region; every field is written by
/// `csvField`, so text a spreadsheet would run is guarded and numbers stay numbers. Reads only;
/// never fails.
[[nodiscard]] std::string taxLinesCSV(const Workspace& books, LocalDate from, LocalDate to);

} // namespace kelvo
