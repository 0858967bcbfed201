/*
 * Turns a report's rows into the lines of its table and works out how each one looks, reads and
 * reacts to the pointer. Data starts in lines(), which leaves out the result row, merges some rows
 * and marks the outcome in the folded, emptySection, single and checkLine fields; the look, label,
 * tooltip and chevron functions then read those marks, so a new sort of merged line has to be
 * handled there too. The caller keeps the set of opened group ids and should pass the same set to
 * lines(), interactive() and chevron(). The last functions word the header and the stepper from
 * the column fit.
 */
#include "app/views/reports/model/ReportLines.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/model/ReportCells.h"
#include "core/reports/RealizedGainsReport.h"

namespace kelvo::ReportLines {

namespace {

bool isAgingKind(ReportKind kind) {
    return kind == ReportKind::receivablesAging || kind == ReportKind::payablesAging;
}

// Style alone does not decide: a detail row that carries an argument is not taken for a document,
// so it is never drawn inside its customer's line.
bool isDocument(const ReportRow& row) { return row.style == ReportRowStyle::detail && !row.argument; }

// Every value the same in all columns, missing counted as zero.
bool unmoved(const ReportRow& row) {
    // A row with no values counts as unmoved. So does one holding zero, missing, zero, while zero,
    // missing, 5 does not.
    if (row.values.empty()) return true;
    const Decimal first = row.values.front().value_or(Decimal());
    for (const std::optional<Decimal>& value : row.values)
        if (value.value_or(Decimal()) != first) return false;
    return true;
}

} // namespace

// Bands are known by row id, so renaming an id where the report is made would silently turn its
// band into a plain row, and lines() would then drop it if its style is grand.
bool isBand(ReportKind kind, const std::string& id) {
    switch (kind) {
    case ReportKind::profitAndLoss: return id == "gross" || id == "operatingProfit";
    case ReportKind::balanceSheet: return id == "assets.total" || id == "liabilities.total" || id == "equity.total";
    case ReportKind::cashFlow: return id == "change";
    case ReportKind::receivablesAging:
    case ReportKind::payablesAging: return id == "owed";
    case ReportKind::trialBalance:
    case ReportKind::realizedGains: return false;
    }
    return false;
}

std::vector<ReportLine> lines(const Report& report, const std::set<std::string>& opened) {
    const std::optional<ReportRow> result = finalRow(report);
    std::vector<ReportRow> rows;
    for (ReportRow& row : shownRows(report)) {
        if (result && row.id == result->id) continue;
        // Grand rows are left out unless they are bands. The balance sheet's "liabilitiesEquity"
        // is the one exception, since it becomes the check line below.
        if (row.style == ReportRowStyle::grand && !isBand(report.kind, row.id) &&
            !(report.kind == ReportKind::balanceSheet && row.id == "liabilitiesEquity"))
            continue;
        rows.push_back(std::move(row));
    }
    // Folding hides accounts whose figures are equal across the columns. With a single column
    // every account would pass that test, so at least two are required.
    const bool folds = report.kind == ReportKind::balanceSheet && report.columns.size() > 1;
    std::vector<ReportLine> made;
    made.reserve(rows.size());
    std::size_t i = 0;
    while (i < rows.size()) {
        const ReportRow& row = rows[i];
        // A section followed directly by its ".none" row becomes one quiet line. If its ".total"
        // row comes next, that row is used up too and gives the line its values, so three rows
        // turn into one; otherwise the section's own values stay.
        if (row.style == ReportRowStyle::section && i + 1 < rows.size() && rows[i + 1].id == row.id + ".none") {
            ReportLine line{row, std::nullopt, true, std::nullopt, false};
            std::size_t next = i + 2;
            if (next < rows.size() && rows[next].id == row.id + ".total") {
                line.row.values = rows[next].values;
                ++next;
            }
            made.push_back(std::move(line));
            i = next;
            continue;
        }
        // Only a customer or supplier with exactly one document is merged, which is why the row
        // after the document is looked at as well. With two documents the group and both details
        // keep their own lines.
        if (isAgingKind(report.kind) && row.style == ReportRowStyle::group && i + 1 < rows.size() &&
            isDocument(rows[i + 1]) && (i + 2 >= rows.size() || !isDocument(rows[i + 2]))) {
            made.push_back(ReportLine{row, std::nullopt, false, rows[i + 1], false});
            i += 2;
            continue;
        }
        // Only a heading without figures can fold. A group in `opened` skips this step, and its
        // rows then pass through one by one.
        if (folds && row.style == ReportRowStyle::group && row.values.empty() && !opened.contains(row.id)) {
            const std::string total = row.id + ".total";
            std::size_t end = i + 1;
            while (end < rows.size() && rows[end].id != total) ++end;
            // A group whose ".total" row is not found cannot fold, as that row supplies the folded
            // line's figures.
            if (end < rows.size()) {
                int items = 0;
                bool still = true;
                for (std::size_t k = i + 1; k < end; ++k) {
                    // Only item rows are counted and compared, but a fold hides everything up to
                    // the total. Items of 100, 100 and 50, 50 fold as two accounts; a single item
                    // of 50, 60 keeps the whole group unfolded.
                    if (rows[k].style != ReportRowStyle::item) continue;
                    ++items;
                    if (!unmoved(rows[k])) still = false;
                }
                if (items > 0 && still) {
                    ReportLine line{rows[end], items, false, std::nullopt, false};
                    // The line has the total's figures and style but the group's id, because that
                    // is the id looked up in `opened`; keeping the total's id would make the group
                    // impossible to unfold. The translate flag and the argument went with the
                    // total's label, so they are reset along with it.
                    line.row.id = row.id;
                    line.row.label = row.label;
                    line.row.translate = false;
                    line.row.argument.reset();
                    made.push_back(std::move(line));
                    i = end + 1;
                    continue;
                }
            }
        }
        ReportLine line{row, std::nullopt, false, std::nullopt, false};
        line.checkLine = report.kind == ReportKind::balanceSheet && row.id == "liabilitiesEquity";
        made.push_back(std::move(line));
        ++i;
    }
    return made;
}

// The reference points into `line`, so it must not outlive it.
const ReportRow& target(const ReportLine& line) { return line.single ? *line.single : line.row; }

// The opened test uses the line's own row, not the target, so the heading of an unfolded group
// still takes the click that folds it again.
bool interactive(const ReportLine& line, const std::set<std::string>& opened) {
    const ReportRow& row = target(line);
    return row.accountID || row.documentID || line.folded || opened.contains(line.row.id);
}

// Later steps override earlier ones: font, colour, indent and spacing follow from the row's style
// and the band, and the check line replaces several of them at the end.
ReportLineLook look(const ReportLine& line, const Report& report, bool first) {
    const ReportRow& row = line.row;
    ReportLineLook look;
    look.band = isBand(report.kind, row.id);
    const bool valueless = row.values.empty();
    // An empty section is not a heading, because no rows follow it and it shows its total's
    // figures itself.
    look.heading = (row.style == ReportRowStyle::group && valueless) ||
                   (row.style == ReportRowStyle::section && !line.emptySection);
    // Headings normally leave the figures out; the rows that RealizedIncome::heads() picks are the
    // exception.
    look.showsFigures = !look.heading || RealizedIncome::heads(report, row);
    look.semiboldFigures = row.style == ReportRowStyle::subtotal || row.style == ReportRowStyle::total ||
                           row.style == ReportRowStyle::grand;
    // The band is tested before the style, so a grand row that is a band gets 14 pixels semibold
    // and not 17 bold.
    if (look.band) {
        look.labelPixels = 14;
        look.labelWeight = ReportWeight::semibold;
    } else {
        switch (row.style) {
        case ReportRowStyle::section: look.labelPixels = 15; look.labelWeight = ReportWeight::semibold; break;
        case ReportRowStyle::group: look.labelPixels = valueless ? 12 : 14; break;
        case ReportRowStyle::item: look.labelPixels = 14; break;
        case ReportRowStyle::detail: look.labelPixels = 13; break;
        case ReportRowStyle::subtotal:
        case ReportRowStyle::total: look.labelPixels = 14; look.labelWeight = ReportWeight::semibold; break;
        case ReportRowStyle::grand: look.labelPixels = 17; look.labelWeight = ReportWeight::bold; break;
        }
    }
    if (line.emptySection) {
        look.labelColor = ColorRole::textTertiary;
    } else if (row.style == ReportRowStyle::detail || (row.style == ReportRowStyle::group && valueless)) {
        look.labelColor = ColorRole::textSecondary;
    }
    switch (row.style) {
    case ReportRowStyle::section: look.leading = 0; break;
    case ReportRowStyle::group: look.leading = valueless ? 16 : 0; break;
    case ReportRowStyle::item:
        // Items sit one step of 16 further in than a subtotal of the same indent: at indent 1 an
        // item starts at 32 and a subtotal at 16.
        look.leading = report.kind == ReportKind::trialBalance || row.id == "cash.start" ? 0 : 16.0 * row.indent + 16;
        break;
    case ReportRowStyle::detail: look.leading = 16; break;
    case ReportRowStyle::subtotal: look.leading = look.band ? 0 : 16.0 * row.indent; break;
    case ReportRowStyle::total:
    case ReportRowStyle::grand: look.leading = 0; break;
    }
    if (look.band) {
        look.above = 9;
        look.below = 9;
        look.bandInset = row.id == "change" ? 10 : 6;
    } else {
        switch (row.style) {
        case ReportRowStyle::subtotal:
        case ReportRowStyle::total: look.above = 7; break;
        case ReportRowStyle::group: look.above = valueless ? 8 : 7; break;
        case ReportRowStyle::section:
            // The first section has nothing above it to be parted from, so it takes less space: 18
            // and not 32, or 12 and not 20 when empty.
            look.above = first ? (line.emptySection ? 12 : 18) : (line.emptySection ? 20 : 32);
            break;
        default: look.above = 5; break;
        }
        look.below = line.single ? 6 : 5;
        look.rule = row.style == ReportRowStyle::subtotal || row.style == ReportRowStyle::total;
    }
    // This has to stay last, since the steps above have already set these fields from the row's
    // style.
    if (line.checkLine) {
        // Liabilities and equity set against the assets: a quiet line that says whether they
        // agree, its figures muted, in place of a total.
        look.labelPixels = 13;
        look.labelWeight = ReportWeight::regular;
        look.labelColor = ColorRole::textSecondary;
        look.leading = 0;
        look.above = 10;
        look.below = 4;
        look.rule = false;
        look.semiboldFigures = false;
    }
    return look;
}

// Content of 14 with 5 above and below makes 24 and is raised to 28. In a band with 9 on both
// sides and an inset of 6 the same content gives 32 + 6 = 38.
double height(const ReportLineLook& look, double content) {
    return std::max(28.0, look.above + content + look.below) + look.bandInset;
}

ReportLabelParts labelParts(const ReportLine& line, const Report& report, const Workspace& books, bool showsCodes) {
    const ReportRow& row = line.row;
    if (line.checkLine) return {std::nullopt, ReportCells::checkCaption(report.kind)};
    if (ReportCells::hasCaptions(report, row)) return {std::nullopt, ReportCells::captionedLabel()};
    // The code and name are read from the books, not from the row. An account no longer found
    // there falls through to the row's own label.
    if (row.accountID && (row.style == ReportRowStyle::item || row.style == ReportRowStyle::detail) && !row.translate &&
        report.kind != ReportKind::realizedGains) {
        for (const Account& account : books.accounts) {
            if (account.id != *row.accountID) continue;
            return {showsCodes ? std::optional<QString>(QString::fromStdString(account.code)) : std::nullopt,
                    QString::fromStdString(account.name)};
        }
    }
    return {std::nullopt, ReportCaptions::label(row, report)};
}

// Going through target() makes a customer's line with one document offer that document. Documents
// are tested before accounts, in the same order as ReportPage::click().
std::optional<QString> help(const ReportLine& line, const Report& report) {
    const ReportRow& row = target(line);
    if (row.documentID) return tr("Open %@", ReportCaptions::label(row, report));
    if (row.accountID) return tr("Show this account’s entries");
    return std::nullopt;
}

std::optional<QString> chevron(const ReportLine& line, const std::set<std::string>& opened) {
    if (line.folded) return QStringLiteral("chevron.forward");
    if (opened.contains(line.row.id)) return QStringLiteral("chevron.down");
    return std::nullopt;
}

std::optional<QString> foldedCaption(const ReportLine& line) {
    if (!line.folded) return std::nullopt;
    return trn("%ld accounts", "1 account", *line.folded);
}

QString lateBadge(int days) { return trn("%ld days late", "1 day late", days); }

QString firstHeading(const Report& report, const AgingOptions& aging) {
    switch (report.kind) {
    case ReportKind::cashFlow: return {};
    case ReportKind::receivablesAging: return aging.showsInvoices ? tr("Customer · invoice") : tr("Customer");
    case ReportKind::payablesAging: return aging.showsInvoices ? tr("Supplier · bill") : tr("Supplier");
    case ReportKind::realizedGains: return tr("Holding");
    default: return tr("Account");
    }
}

// Aging headings come from the options, not from `titles`, which is used only for an index past
// the buckets. An index outside both gives an empty string, so callers need no range check.
QString columnTitle(const Report& report, const AgingOptions& aging, int index, const std::vector<QString>& titles) {
    if (isAgingKind(report.kind)) {
        const std::vector<AgingBucketTitle> buckets = aging.titles();
        if (index >= 0 && index < static_cast<int>(buckets.size()))
            return ReportCaptions::agingTitle(buckets[static_cast<std::size_t>(index)], true);
    }
    if (index >= 0 && index < static_cast<int>(titles.size())) return titles[static_cast<std::size_t>(index)];
    return {};
}

ReportHeadCell headCell(const Report& report, const ReportTableFit& fit, const AgingOptions& aging, int index,
                        const std::vector<QString>& titles, LocalDate closed) {
    const int n = static_cast<int>(report.columns.size());
    const bool periods = report.hasPeriodColumns() || report.isByYear();
    ReportHeadCell cell;
    cell.title = columnTitle(report, aging, index, titles);
    // In a report by period or year with 13 columns, columns 0 and 12 are emphasised, or only
    // column 12 when the last column is frozen.
    cell.emphasised = (index == 0 && !fit.frozenLast) || (periods && index == n - 1);
    if (periods && index >= 0 && index < n) {
        const ReportColumn& column = report.columns[static_cast<std::size_t>(index)];
        // A column is locked only once its last day is closed: books closed through 31 March lock
        // March but not April.
        cell.lock = column.kind == ReportColumnKind::period && closed >= column.to;
    }
    cell.setApart = periods && index == n - 1;
    return cell;
}

// With three columns hidden the caption joins the titles of columns 0 and 2; with one hidden it is
// that title alone.
QString stepperCaption(const Report& report, const ReportTableFit& fit, const AgingOptions& aging,
                       const std::vector<QString>& titles) {
    if (fit.hiddenBefore == 0) return {};
    const QString first = columnTitle(report, aging, 0, titles);
    if (fit.hiddenBefore == 1) return first;
    return first + QStringLiteral(" \u2013 ") + columnTitle(report, aging, fit.hiddenBefore - 1, titles);
}

bool showsHeader(const ReportTableFit& fit) {
    return static_cast<int>(fit.visible.size()) + (fit.showsChange ? 1 : 0) >= 2;
}

} // namespace kelvo::ReportLines
