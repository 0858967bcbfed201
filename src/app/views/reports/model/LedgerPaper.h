#pragma once

#include <string>
#include <vector>

#include "app/views/reports/model/PaperFrame.h"
#include "app/views/reports/model/PrintLayout.h"
#include "app/views/reports/model/ReportCaptions.h"

namespace kelvo {

/// The general ledger on paper: its export lines (a header line, then one line per row) cut
/// into pages of as many rows as the frame leaves room for, each page with the header repeated
/// and the shared frame. Plain functions; they change nothing.
namespace LedgerPaper {

/// One line of cells.
using Line = std::vector<std::string>;

/// The export's `lines` as the page prints them: the header in the interface language, and the
/// date column's ISO dates (kept for spreadsheets) written as the interface writes dates. Other
/// cells and a date that does not read stay as they are.
[[nodiscard]] std::vector<Line> printedLines(const std::vector<Line>& lines);
/// Rows a page holds in `room` points of content: as many 15-point lines as fit under the
/// 15-point header line, at least one.
[[nodiscard]] int rowsPerPage(double room) noexcept;
/// The body lines (all but the header) cut into blocks of `rowsPerPage`; one empty block
/// when there are none.
[[nodiscard]] std::vector<std::vector<Line>> blocks(const std::vector<Line>& lines, int rowsPerPage);
/// The width of the column at `position` (none: it shares the width left over) and whether
/// its cells are right-aligned.
[[nodiscard]] std::optional<double> columnWidth(std::size_t position) noexcept;
[[nodiscard]] bool trailing(std::size_t position) noexcept;
/// The frame of page `index` of `count` of the ledger titled `title` from `from` to `to`.
[[nodiscard]] PaperFrame frame(const ReportContext& context, const QString& title, LocalDate from, LocalDate to,
                               const ReportWriterOptions& options, int index, int count);

} // namespace LedgerPaper

} // namespace kelvo
