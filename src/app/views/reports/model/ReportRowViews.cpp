/*
 * Turns a report into row and header views that hold finished texts, looks and flags. Table rows
 * and the separate final row pass through the same builder, so they follow the same rules for
 * figures, badges and checks. Cells and header cells both walk the fit's visible columns in order,
 * which lets a cell find its heading by position. Width measuring and spoken text work on the
 * finished views, so they come after the views are built. Nothing is kept between calls.
 */
#include "app/views/reports/model/ReportRowViews.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/money/Format.h"

namespace kelvo::ReportRowViews {

namespace {

// No day count means no badge, which callers tell apart from a badge with an empty text.
std::optional<QString> late(const ReportRow& row, const Report& report) {
    const std::optional<int> days = ReportCaptions::daysLate(row, report);
    if (!days) return std::nullopt;
    return ReportLines::lateBadge(*days);
}

// The report's check: it passes when the difference rounds to nothing.
std::optional<ReportCheckView> checkView(const ReportContext& context, const Report& report) {
    const std::optional<ReportCells::CheckLine> line = ReportCells::checkLine(report, context.books.reporting);
    if (!line) return std::nullopt;
    return ReportCheckView{line->note, line->passed};
}

// The look is worked out before the cells because its `showsFigures` decides whether the row gets
// cells at all.
ReportRowView view(const ReportContext& context, const Report& report, const ReportTableFit& fit,
                   const ReportLine& line, const std::set<std::string>& opened, bool showsCodes,
                   const std::optional<Uuid>& drilled, bool first) {
    const ReportRow& row = line.row;
    ReportRowView shown;
    shown.id = row.id;
    shown.look = ReportLines::look(line, report, first);
    shown.label = ReportLines::labelParts(line, report, context.books, showsCodes);
    shown.chevron = ReportLines::chevron(line, opened);
    shown.foldedCaption = ReportLines::foldedCaption(line);
    shown.help = ReportLines::help(line, report);
    const bool aging = report.kind == ReportKind::receivablesAging || report.kind == ReportKind::payablesAging;
    // Badges belong to detail rows. An argument marks a credit just in the two aging reports; a
    // detail row of another kind can carry one without the mark.
    if (row.style == ReportRowStyle::detail) {
        shown.credit = aging && row.argument.has_value();
        shown.late = late(row, report);
    }
    // A line that holds a single further row shows that row's label as second text, with a late
    // badge worked out from that row and not from the line's own.
    if (line.single) {
        shown.second = ReportCaptions::label(*line.single, report);
        shown.secondLate = late(*line.single, report);
    }
    if (shown.look.showsFigures) {
        // A caption row prints column captions where other rows print figures. In both branches
        // `setApart` grows with `cells`, so one index serves both.
        if (ReportCells::hasCaptions(report, row)) {
            shown.captions = true;
            for (const int column : fit.visible) {
                shown.cells.push_back({ReportCells::caption(column), ColorRole::textTertiary});
                shown.setApart.push_back(false);
            }
        } else {
            const bool underCaptions = ReportCells::underCaptions(report, row);
            for (const int column : fit.visible) {
                shown.cells.push_back(ReportCells::value(report, fit, row, column, line.emptySection, line.checkLine));
                shown.setApart.push_back(ReportCells::setsApart(report, column));
                // Headings are filled just for rows that stand under captions. Elsewhere the list
                // stays empty and the spoken text falls back to the table header.
                if (underCaptions) shown.headings.push_back(ReportCells::caption(column));
            }
            if (fit.showsChange) shown.change = ReportCells::changeCells(report, fit, row, line.emptySection);
        }
    }
    if (line.checkLine) shown.check = checkView(context, report);
    shown.interactive = ReportLines::interactive(line, opened);
    // The first test matters because two empty optionals compare equal: with nothing drilled, no
    // row may count as the drilled one.
    shown.drilled = drilled && row.accountID == drilled;
    shown.target = ReportLines::target(line);
    return shown;
}

} // namespace

std::vector<ReportRowView> rows(const ReportContext& context, const Report& report, const ReportTableFit& fit,
                                const std::set<std::string>& opened, bool showsCodes,
                                const std::optional<Uuid>& drilled) {
    const std::vector<ReportLine> lines = ReportLines::lines(report, opened);
    std::vector<ReportRowView> shown;
    shown.reserve(lines.size());
    // The index serves to tell the first line from the rest, as its look can differ.
    for (std::size_t i = 0; i < lines.size(); ++i)
        shown.push_back(view(context, report, fit, lines[i], opened, showsCodes, drilled, i == 0));
    return shown;
}

std::optional<ReportRowView> result(const ReportContext& context, const Report& report, const ReportTableFit& fit,
                                    bool showsCodes) {
    const std::optional<ReportRow> row = finalRow(report);
    if (!row) return std::nullopt;
    // The final row is built as a bare line: nothing opened, nothing drilled and not first. Its
    // label and interactivity are then overwritten, so it shows no account code and takes no
    // click.
    ReportRowView shown = view(context, report, fit, ReportLine{*row}, {}, showsCodes, std::nullopt, false);
    shown.label = {std::nullopt, ReportCaptions::label(*row, report)};
    shown.interactive = false;
    return shown;
}

std::optional<ReportHeaderView> header(const ReportContext& context, const Report& report, const ReportTableFit& fit) {
    if (!ReportLines::showsHeader(fit)) return std::nullopt;
    const std::vector<QString> titles = ReportCaptions::columnTitles(context, report);
    // With no closing date, 1 January 1900 stands in, so `headCell` gets a date to compare with
    // either way.
    const LocalDate closed = context.books.closedThrough.value_or(LocalDate(1900, 1, 1));
    ReportHeaderView header;
    header.first = ReportLines::firstHeading(report, context.aging);
    // `fit.visible` holds column indexes, not positions: with columns 0 and 2 visible, the second
    // header cell takes its title from index 2.
    for (const int column : fit.visible)
        header.cells.push_back(ReportLines::headCell(report, fit, context.aging, column, titles, closed));
    if (fit.showsChange) header.change = trc("Change", "difference");
    if (fit.showsPercent) header.percent = QStringLiteral("%");
    return header;
}

// Finds the width the widest label needs, counting just rows with figures, and gives 0 when there
// are none. A code 30 wide and a name 100 wide, with no indent or badge, need 30 + 8 + 100 + 12 =
// 150; a chevron makes it 168.
double labelNeed(const std::vector<ReportRowView>& lines, const ReportMeasurer& measurer) {
    double need = 0;
    for (const ReportRowView& line : lines) {
        if (!line.look.showsFigures) continue;
        double width = line.look.leading + (line.chevron ? 18 : 0);
        if (line.label.code) width += measured(measurer, *line.label.code, 13, true) + 8;
        width += measured(measurer, line.label.name, line.look.labelPixels, false);
        if (line.foldedCaption) width += 8 + measured(measurer, *line.foldedCaption, 12, false);
        // A badge is its caption and 14 of padding.
        if (line.late) width += 8 + 14 + measured(measurer, *line.late, 11, false);
        if (line.credit) width += 8 + 14 + measured(measurer, tr("credit"), 11, false);
        need = std::max(need, width + 12);
    }
    return need;
}

std::optional<ReportCheckView> check(const ReportContext& context, const Report& report) {
    // Other kinds get nothing here even when they have a check; theirs shows through the check
    // line among the rows.
    if (report.kind != ReportKind::trialBalance) return std::nullopt;
    return checkView(context, report);
}

QString spokenText(const ReportRowView& row, const std::optional<ReportHeaderView>& header) {
    using SpokenText::labelled;
    // Absent parts go in as empty strings and are left to `joined`, which keeps the reading order
    // fixed: code, name, folded caption, check, badges, then figures.
    QStringList parts{row.label.code.value_or(QString()), row.label.name, row.foldedCaption.value_or(QString())};
    if (row.check) parts << row.check->text;
    if (row.credit) parts << tr("credit");
    parts << row.late.value_or(QString()) << row.second.value_or(QString()) << row.secondLate.value_or(QString());
    if (row.look.showsFigures) {
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            // A row's own headings win over the table header. A caption row gets neither, since
            // its cells are captions themselves, and a cell beyond the header's end is read
            // without a heading.
            const bool headed = header && i < header->cells.size() && !row.captions;
            const QString heading = i < row.headings.size() ? row.headings[i]
                                    : headed                ? header->cells[i].title
                                                            : QString();
            parts << labelled(heading, row.cells[i].text);
        }
        // The percent is nested under the change, so it is never read alone. Without a header both
        // are read with an empty label.
        if (row.change) {
            parts << labelled(header ? header->change.value_or(QString()) : QString(), row.change->change.text);
            if (row.change->percent)
                parts << labelled(header ? header->percent.value_or(QString()) : QString(), row.change->percent->text);
        }
    }
    return SpokenText::joined(parts);
}

QString spokenText(const ReportHeaderView& header, const QString& caption) {
    QStringList parts{header.first, caption};
    for (const ReportHeadCell& cell : header.cells) parts << cell.title;
    parts << header.change.value_or(QString()) << header.percent.value_or(QString());
    return SpokenText::joined(parts);
}

} // namespace kelvo::ReportRowViews
