#include "app/views/reports/model/ReportPagination.h"

#include <cmath>

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/reports/model/ReportCells.h"
#include "app/views/reports/model/ReportTableFit.h"
#include "core/reports/ReportBooks.h"
#include "core/reports/ReportNotes.h"

namespace kelvo::ReportPagination {

double tableRoom(double pageHeight) noexcept { return pageHeight - 40 - 26 - 96 - 52 - 30; }

std::size_t trailingHeadings(const std::vector<ReportRow>& page) {
    std::size_t count = 0;
    while (count < page.size() && PrintTableLayout::isHeading(page[page.size() - 1 - count])) ++count;
    return count;
}

std::vector<std::vector<ReportRow>> split(const std::vector<ReportRow>& rows,
                                          const std::function<double(const ReportRow&)>& height, double available,
                                          double header) {
    std::vector<std::vector<ReportRow>> pages(1);
    double used = header;
    for (const ReportRow& row : rows) {
        const double h = height(row);
        if (used + h > available && !pages.back().empty()) {
            // The headings that end the full page go over with the row they head, unless they
            // are all the page holds.
            std::vector<ReportRow>& full = pages.back();
            const std::size_t headings = trailingHeadings(full);
            std::vector<ReportRow> carried;
            if (headings < full.size()) {
                carried.assign(full.end() - static_cast<std::ptrdiff_t>(headings), full.end());
                full.resize(full.size() - headings);
            }
            pages.push_back(std::move(carried));
            used = header;
            for (const ReportRow& heading : pages.back()) used += height(heading);
        }
        pages.back().push_back(row);
        used += h;
    }
    return pages;
}

double splitHeight(const PrintTableLayout& layout, const ReportRow& row) {
    double h = layout.rowHeight(row, layout.labelWidth());
    // The painter sets every heading (a section, or a group without figures) 3 points apart from
    // the row under it.
    if (PrintTableLayout::isHeading(row)) h += 3;
    if (layout.isPadded(row)) h += 8;
    return h;
}

namespace {

// One printed line of the commentary: its estimated height, and whether it is its section's
// first line (its heading stands over it).
struct NoteLine {
    double height;
    bool opensSection;
};

constexpr double noteHeading = 16;

std::vector<NoteLine> noteLines(const ReportNote& note, double width) {
    const double chars = std::max(width / 5.2, 40.0);
    std::vector<NoteLine> lines;
    for (const auto& [title, entries] : noteSections(note)) {
        bool first = true;
        for (const std::string& line : entries) {
            lines.push_back({13 * std::ceil(static_cast<double>(QString::fromStdString(line).size()) / chars), first});
            first = false;
        }
    }
    return lines;
}

// The commentary's frame: its header, padding and the space above it.
constexpr double noteFrame = 70;

} // namespace

double noteHeight(const ReportNote& note, double width) {
    double height = noteFrame;
    for (const NoteLine& line : noteLines(note, width)) height += line.height + (line.opensSection ? noteHeading : 0);
    return height;
}

std::vector<std::pair<std::size_t, std::size_t>> noteSlices(const ReportNote& note, double width, double room) {
    const std::vector<NoteLine> lines = noteLines(note, width);
    std::vector<std::pair<std::size_t, std::size_t>> slices;
    std::size_t from = 0;
    double used = noteFrame;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A page's first line shows its section's heading, also where the section goes on.
        const double line = lines[i].height + (lines[i].opensSection || i == from ? noteHeading : 0);
        if (i > from && used + line > room) {
            slices.emplace_back(from, i);
            from = i;
            used = noteFrame + lines[i].height + noteHeading;
            continue;
        }
        used += line;
    }
    slices.emplace_back(from, lines.size());
    return slices;
}

double footnotesHeight(const std::vector<QString>& notes, double width, const PrintMeasurer& measurer) {
    double height = 12;
    for (std::size_t i = 0; i < notes.size(); ++i)
        height += (i > 0 ? 3 : 0) + measurer.textHeight(notes[i], PrintFont{7.5}, width);
    return height;
}

std::vector<QString> footnotes(const ReportContext& context, const Report& report) {
    std::vector<QString> notes;
    // A check the table prints as its check line is not said again under it.
    if (report.check && !ReportCells::checkLine(report, context.books.reporting))
        notes.push_back((report.check->passed ? QStringLiteral("\u2713 ") : QStringLiteral("\u26A0 ")) +
                        tr(report.check->label));
    if (report.kind == ReportKind::profitAndLoss || report.kind == ReportKind::cashFlow)
        notes.push_back(tr("Accounts with nothing in the period are left out."));
    if (report.kind == ReportKind::profitAndLoss && report.showsChange)
        notes.push_back(tr("A % is left blank when the base is zero or the result changes sign."));
    if (const std::optional<LocalDate> start = booksStart(context.books)) {
        for (const ReportColumn& column : report.columns) {
            if (column.available) continue;
            notes.push_back(tr("— %@ is before these books start (%@).", ReportCaptions::columnTitle(context, column),
                               ReportCaptions::date(*start, "yMMMd")));
            break;
        }
    }
    if (std::optional<QString> left = ReportCaptions::entriesBeforeBooksText(context, report))
        notes.push_back(std::move(*left));
    return notes;
}

QString disclaimer(const Workspace& books) {
    const std::string company = ReportCaptions::companyName(books);
    QStringList parts;
    parts << tr("Prepared from %@’s books in Kelvo.", BidiText::firstStrong(QString::fromStdString(company)))
          << tr("Not audited.");
    if (books.closedThrough)
        parts << tr("Books are closed through %@; figures after that date can still change.",
                    ReportCaptions::date(*books.closedThrough, "yMMMd"));
    return ListText::sentences(parts);
}

PaperMark mark(const ReportContext& context, const Report& report) {
    if (ReportCaptions::closedState(context, report).kind == ClosedState::Kind::closed) return PaperMark::final();
    return PaperMark::open(tr("Open · figures can change"));
}

std::optional<ReportNote> printedNote(const PrintedReport& printed, const ReportWriterOptions& options) {
    if (!options.commentary || !printed.note || !printed.note->includeInExport) return std::nullopt;
    return printed.note;
}

std::vector<ReportPageBody> bodies(const PrintedReport& printed, const ReportContext& context,
                                   const ReportWriterOptions& options, const PrintMeasurer& measurer) {
    const PrintTableLayout layout(printed, options.pageWidth(), measurer);
    const std::vector<ReportRow> rows = printed.rows();
    const auto height = [&layout](const ReportRow& row) { return splitHeight(layout, row); };
    // The room is what the frame leaves on the last page, the least of any page: it alone adds the
    // disclaimer, and its page label is the widest. A title, period or business name that takes two
    // lines makes the letterhead taller, and so does a taller script; the label's width follows the
    // page count, so the split is redone until the count it was measured for holds.
    const auto usedBy = [&height, &layout](const std::vector<ReportRow>& page) {
        double used = layout.headerHeight();
        for (const ReportRow& row : page) used += height(row);
        return used;
    };
    const std::vector<QString> notes = footnotes(context, printed.report);
    const double notesHeight = footnotesHeight(notes, options.pageWidth() - 96, measurer);
    int count = 1;
    double available = 0;
    std::vector<std::vector<ReportRow>> pages;
    for (int round = 0; round < 3; ++round) {
        available = measurer.contentHeight(frame(printed, context, options, count - 1, count));
        pages = split(rows, height, available, layout.headerHeight());
        // The footnotes go under the last rows: rows they would push into the foot move on to
        // a page of their own, and at least one row stays.
        std::vector<ReportRow> moved;
        std::vector<ReportRow>& last = pages.back();
        while (last.size() > 1 && usedBy(last) + notesHeight > available) {
            moved.insert(moved.begin(), last.back());
            last.pop_back();
        }
        // Headings left at the foot of the page go with the rows they head; a page left with
        // headings alone keeps the first row under them instead.
        if (!moved.empty()) {
            const std::size_t headings = trailingHeadings(last);
            if (headings < last.size()) {
                moved.insert(moved.begin(), last.end() - static_cast<std::ptrdiff_t>(headings), last.end());
                last.resize(last.size() - headings);
            } else {
                while (!moved.empty() && trailingHeadings(last) == last.size()) {
                    last.push_back(moved.front());
                    moved.erase(moved.begin());
                }
            }
        }
        if (!moved.empty()) pages.push_back(std::move(moved));
        if (static_cast<int>(pages.size()) == count) break;
        count = static_cast<int>(pages.size());
    }
    const double used = usedBy(pages.back());
    const double taken = rows.empty() ? 60 : used + 40;
    const std::optional<ReportNote> note = printedNote(printed, options);
    const double footnoteCount = static_cast<double>(notes.size());
    const bool fits = note && taken + 12 * footnoteCount + noteHeight(*note, options.pageWidth() - 96) <= available;

    std::vector<ReportPageBody> result;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        ReportPageBody body;
        body.rows = pages[i];
        body.footnotes = i + 1 == pages.size();
        body.note = body.footnotes && fits;
        result.push_back(std::move(body));
    }
    if (note && !fits)
        for (const auto& [from, to] : noteSlices(*note, options.pageWidth() - 96, available))
            result.push_back(ReportPageBody{false, {}, false, true, from, to});
    return result;
}

PaperFrame frame(const PrintedReport& printed, const ReportContext& context, const ReportWriterOptions& options,
                 int index, int count) {
    PaperFrame page = PaperFrame::of(context.books.profile, QString::fromStdString(context.books.name), options.branded,
                                     options.paper, options.landscape, ReportCaptions::date(context.today, "yMMMd"),
                                     index + 1, count);
    page.title = printed.title;
    page.period = printed.period;
    page.meta = printed.meta;
    page.mark = mark(context, printed.report);
    page.disclaimer = disclaimer(context.books);
    return page;
}

} // namespace kelvo::ReportPagination
