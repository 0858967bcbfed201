#pragma once

#include <string>
#include <vector>

#include "app/views/reports/model/PaperFrame.h"
#include "app/views/reports/model/PrintLayout.h"
#include "app/views/reports/model/ReportCaptions.h"

namespace kelvo {

/// The general ledger on paper: its export lines (a header line, then one line per row) cut
/// into pages of a fixed number of rows for the paper, fewer where long texts wrap, each page
/// with the header repeated and the shared frame. Plain functions; they change nothing.
namespace LedgerPaper {

/// One line of cells.
using Line = std::vector<std::string>;

/// The export's `lines` as the page prints them: the header in the interface language, the
/// date column's ISO dates (kept for spreadsheets) written as the interface writes dates, and
/// the plain amounts of the debit, credit and balance columns grouped as the report tables
/// write them ("10,900.00"). Other cells, and a date or amount that does not read, stay as they are.
[[nodiscard]] std::vector<Line> printedLines(const std::vector<Line>& lines);
/// The least height of a line, and of the header line.
constexpr double lineHeight = 15;
/// The height of each body line of `lines` (all but the header) over columns `widths` wide: a
/// line, and what its tallest name or description takes beyond one line, wrapped at its words in
/// its column and smaller where one word is wider (`PrintMeasurer::headingHeight`): a text is
/// never cut, and beside the amounts of large books its column can be narrow.
[[nodiscard]] std::vector<double> lineHeights(const std::vector<Line>& lines, const std::vector<double>& widths,
                                              const PrintMeasurer& measurer);
/// The height of the header line of `lines` (the header first) over columns `widths` wide: a
/// line, and what its tallest heading takes beyond one line, wrapped in its column.
[[nodiscard]] double headerHeight(const std::vector<Line>& lines, const std::vector<double>& widths,
                                  const PrintMeasurer& measurer);
/// The most body lines a page of `pageHeight` points holds: the whole part of
/// (pageHeight − 234) ÷ 15, at least 10 (letter portrait 37, A4 landscape 24). Pages of lines on
/// one line each break there; a page of taller lines ends sooner.
[[nodiscard]] int rowsPerPage(double pageHeight) noexcept;
/// The body lines (all but the header) of `heights` (`lineHeights`) cut into pages of `room`
/// points under the header line and at most `most` lines: a page takes lines while they fit, at
/// least one; one empty block when there are none.
[[nodiscard]] std::vector<std::vector<Line>> blocks(const std::vector<Line>& lines, const std::vector<double>& heights,
                                                    double room, int most);
/// Whether the cells of the column at `position` (debit, credit, balance) are right-aligned.
[[nodiscard]] bool trailing(std::size_t position) noexcept;
/// Whether the cells of the column at `position` are short and never cut: the date, the entry
/// number and the amounts.
[[nodiscard]] bool isShort(std::size_t position) noexcept;
/// The font of a cell of the column at `position`: 7.5 points, medium in the header, and in the
/// body's amount columns the amounts' monospaced face (not in a right-to-left language).
[[nodiscard]] PrintFont cellFont(std::size_t position, bool head);
/// The width of every column of the printed `lines` (the header first) in a table `width`
/// points wide with `gap` points between columns: the date, entry and amount columns what their
/// widest cell needs; the names, contacts and descriptions what theirs need while the table has
/// room, else an even share of what is left (none more than it needs), the description taking
/// what remains. Where the short columns would leave the others less than a quarter of the
/// table, they share the rest by what they need, their cells printing smaller (`columnScales`).
/// The widths and gaps always add up to `width`.
[[nodiscard]] std::vector<double> columnWidths(const std::vector<Line>& lines, double width, double gap,
                                               const PrintMeasurer& measurer);
/// The share of its size each column's body cells print at in columns `widths` wide: 1, or what
/// the column leaves of its widest cell's need for a short column narrower than that, so that
/// every date, entry number and amount of a column prints whole and at one size.
[[nodiscard]] std::vector<double> columnScales(const std::vector<Line>& lines, const std::vector<double>& widths,
                                               const PrintMeasurer& measurer);
/// The frame of page `index` of `count` of the ledger titled `title` from `from` to `to`.
[[nodiscard]] PaperFrame frame(const ReportContext& context, const QString& title, LocalDate from, LocalDate to,
                               const ReportWriterOptions& options, int index, int count);

} // namespace LedgerPaper

} // namespace kelvo
