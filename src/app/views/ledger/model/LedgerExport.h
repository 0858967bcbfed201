#pragma once

#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

class LedgerModel;
class LedgerNames;
struct Workspace;

/// The general ledger as a CSV file for spreadsheets and other bookkeeping tools.
namespace LedgerExport {

/// One row of nine cells: account, date, entry, description, contact, offset account, debit,
/// credit, balance.
using Row = std::vector<std::string>;

/// The header row (always English), then per section its opening row, its shown lines and
/// earlier years' profit rows, and a closing row with the totals of all the section's lines.
/// Amounts are plain numbers with the reporting currency's decimals.
[[nodiscard]] std::vector<Row> rows(const Workspace& books, const LedgerNames& names, const LedgerModel& model,
                                    LocalDate start, LocalDate end);

/// `value` as a CSV number: a point, a hyphen-minus before negatives, no grouping and exactly
/// `scale` decimals (a half away from zero), as `Format::csv` writes it.
[[nodiscard]] std::string number(const Decimal& value, int scale);

/// The rows as CSV text, each by `appendCSVRow` (text a spreadsheet would run guarded, the
/// amounts left as numbers, a cell with a comma, a quote or a line break quoted). UTF-8 without
/// a byte-order mark.
[[nodiscard]] std::string csvText(const std::vector<Row>& rows);

} // namespace LedgerExport

} // namespace kelvo
