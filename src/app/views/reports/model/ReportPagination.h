#pragma once

#include <limits>

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "app/views/reports/model/PaperFrame.h"
#include "app/views/reports/model/PrintLayout.h"

namespace kelvo {

/// What one printed page of a report holds below its letterhead: a table of some rows, on the
/// last table page the footnotes, and the commentary where it fits.
struct ReportPageBody {
    /// False for a page that holds only the commentary.
    bool table = true;
    std::vector<ReportRow> rows;
    /// The last table page carries the footnotes.
    bool footnotes = false;
    bool note = false;
    /// The commentary's lines this page prints, counted over its sections in order: a
    /// commentary longer than a page goes on over several.
    std::size_t noteFrom = 0;
    std::size_t noteTo = std::numeric_limits<std::size_t>::max();
};

/// The road from a prepared report to its numbered pages: the rows split over pages by their
/// measured heights, the footnotes and the commentary after the last rows, and the texts of
/// the page frame (mark, disclaimer). Plain functions over the books; they change nothing.
namespace ReportPagination {

/// The room for a page's content when no fonts measure the frame: the page height less the
/// frame's margins and a fixed allowance for its header and footer (244 points).
[[nodiscard]] double tableRoom(double pageHeight) noexcept;
/// The rows split over pages: a page takes rows while their heights (plus the header row of
/// `header` points that heads every page) fit `available`; a row is never split, and one taller
/// than a page still gets a page of its own. Headings keep with the row under them: the headings
/// that would end a page start the next one instead, unless they are all the page holds. Always
/// at least one page, which may be empty.
[[nodiscard]] std::vector<std::vector<ReportRow>> split(const std::vector<ReportRow>& rows,
                                                        const std::function<double(const ReportRow&)>& height,
                                                        double available, double header);
/// How many headings end `page`, counted from its last row up.
[[nodiscard]] std::size_t trailingHeadings(const std::vector<ReportRow>& page);
/// The height the split gives `row`: its printed height, 3 more for a heading, 8 for a grand row
/// (not the check line).
[[nodiscard]] double splitHeight(const PrintTableLayout& layout, const ReportRow& row);
/// The estimated height of the printed commentary `width` points wide.
[[nodiscard]] double noteHeight(const ReportNote& note, double width);
/// The commentary's lines cut into runs [from, to) that each fit `room` points: as many lines
/// as fit on each page, at least one.
[[nodiscard]] std::vector<std::pair<std::size_t, std::size_t>> noteSlices(const ReportNote& note, double width,
                                                                          double room);
/// The footnote lines: the check (where the table prints no check line), what is left out, when a
/// % is blank, the books' start.
[[nodiscard]] std::vector<QString> footnotes(const ReportContext& context, const Report& report);
/// The height of the footnotes block `width` points wide: 12 above it, the notes 3 apart.
[[nodiscard]] double footnotesHeight(const std::vector<QString>& notes, double width, const PrintMeasurer& measurer);
/// "Prepared from …’s books in Kelvo. Not audited." and, with a closed-through date, when
/// figures can still change.
[[nodiscard]] QString disclaimer(const Workspace& books);
/// Final when the books are closed through the end of the report's period, else open.
[[nodiscard]] PaperMark mark(const ReportContext& context, const Report& report);
/// The bodies of the report's pages, in order: the rows split over the room the measured frame
/// leaves (`PrintMeasurer::contentHeight`), the footnotes on the last one (rows they would push
/// into the foot move to a further page) and the commentary under them when it fits, else on a
/// page of its own. The commentary
/// prints only with `options.commentary` and a note marked for export.
[[nodiscard]] std::vector<ReportPageBody> bodies(const PrintedReport& printed, const ReportContext& context,
                                                 const ReportWriterOptions& options, const PrintMeasurer& measurer);
/// The commentary the pages print: the prepared report's note when the options ask for it and
/// the note is marked for export; else none.
[[nodiscard]] std::optional<ReportNote> printedNote(const PrintedReport& printed, const ReportWriterOptions& options);
/// The frame of body `index` of `count`, for `printed` on the context's books.
[[nodiscard]] PaperFrame frame(const PrintedReport& printed, const ReportContext& context,
                               const ReportWriterOptions& options, int index, int count);

} // namespace ReportPagination

} // namespace kelvo
