/*
 * Turns a report into the texts its printed pages carry, and adds a check line to the printed rows
 * where the report has one. `PrintedReport::prepare` copies the report, settles the scale, then
 * builds the line of facts and a label for each row, with the check line's label last. Later calls
 * work from that value alone: `rows` gives the table's rows, and `labelOf` looks their texts up by
 * row id. `rows`, `isCheck` and `prepare` must agree on the check line's id, so they build it with
 * the same helper.
 */
#include "app/views/reports/model/PrintedReport.h"

#include <QStringList>

#include "app/l10n/Tr.h"
#include "app/views/reports/model/ReportCells.h"
#include "app/views/reports/model/ReportFootnote.h"
#include "core/base/TextKey.h"
#include "core/reports/ReportScale.h"

namespace kelvo {

namespace {

// Gives the first entry of the line of facts. Kinds not named here, such as the balance sheet,
// state their cash or accrual basis. The cost method comes from the books' settings, so the same
// realized-gains report reads differently after that setting changes.
QString methodText(const ReportContext& context, const Report& report) {
    switch (report.kind) {
    case ReportKind::receivablesAging: return tr("Open invoices");
    case ReportKind::payablesAging: return tr("Unpaid bills");
    case ReportKind::cashFlow: return tr("Indirect method");
    case ReportKind::realizedGains:
        return context.books.investmentSettings.costMethod == CostMethod::fifo ? tr("Oldest first") : tr("Average cost");
    default: return ReportCaptions::basisText(report);
    }
}

} // namespace

const char* printedTitleKey(ReportKind kind) noexcept { return ReportCaptions::kindTitleKey(kind); }

const char* firstHeadingKey(ReportKind kind) noexcept {
    switch (kind) {
    case ReportKind::cashFlow: return textKey("Line");
    case ReportKind::receivablesAging: return textKey("Customer · invoice");
    case ReportKind::payablesAging: return textKey("Supplier · bill");
    case ReportKind::realizedGains: return textKey("Holding");
    default: return textKey("Account");
    }
}

// Words the end date once for the cases that need nothing else; only `period` also needs a start.
QString paperPeriod(const ReportPeriodWording& wording) {
    using C = ReportPeriodWording::Case;
    const QString end = ReportCaptions::longDate(wording.to);
    switch (wording.kind) {
    case C::yearEnded: return tr("For the year ended %@", end);
    case C::quarterEnded: return tr("For the quarter ended %@", end);
    case C::monthEnded: return tr("For the month ended %@", end);
    // The count stays in plain ASCII digits whatever the language writes numbers with.
    case C::monthsEnded: return tr("For the %@ months ended %@", std::to_string(wording.months), end);
    case C::period:
        // `from` is optional, so a wording without a start uses its end date in both places
        // instead of dereferencing an empty value.
        return tr("For the period from %@ to %@", ReportCaptions::longDate(wording.from.value_or(wording.to)), end);
    case C::asOf: return tr("As of %@", end);
    }
    // Reached only by a value outside the listed cases; the bare end date still says something
    // true.
    return end;
}

// A report by year is named by its first and last column titles, so the sentence follows the order
// of the columns. The test for columns must come first, as `front` and `back` are undefined on an
// empty vector; without columns the range falls back to today's date.
QString paperPeriod(const ReportContext& context, const Report& report) {
    if (report.isByYear() && !report.columns.empty())
        return tr("Fiscal years %@ – %@", ReportCaptions::columnTitle(context, report.columns.front()),
                  ReportCaptions::columnTitle(context, report.columns.back()));
    const ReportRange range = ReportCaptions::reportRange(context, report);
    return paperPeriod(ReportPeriodWording::of(range.from, range.to, context.fiscalStart()));
}

// The fallback is the stored label as it stands, untranslated and without its argument filled in.
// It serves rows whose id `prepare` did not see.
QString PrintedReport::labelOf(const ReportRow& row) const {
    const auto found = labels.find(row.id);
    return found != labels.end() ? found->second : QString::fromStdString(row.label);
}

namespace {

// The id of a check line printed under the row it checks.
std::string checkID(const ReportCells::CheckLine& check) { return check.row.id + ".check"; }

// The check line's one printed text: its caption, then the mark and the note, as the screen
// sets the caption, the mark and the note on one line.
QString checkText(const ReportCells::CheckLine& check) {
    // The mark is chosen by `passed` and always precedes the note. With the caption "Check" and
    // the note "in balance", a passed check reads "Check  ✓ in balance"; without a caption it
    // starts at the mark.
    const QString note = (check.passed ? QStringLiteral("\u2713 ") : QStringLiteral("\u26A0 ")) + check.note;
    return check.caption.isEmpty() ? note : check.caption + QStringLiteral("  ") + note;
}

} // namespace

// Starts from the shown rows and changes them only when the check needs a line of its own. If the
// checked row is not among the shown ones, the loop ends without adding anything.
std::vector<ReportRow> PrintedReport::rows() const {
    std::vector<ReportRow> shown = shownRows(report);
    if (!check || check->inPlace) return shown;
    for (auto row = shown.begin(); row != shown.end(); ++row) {
        if (row->id != check->row.id) continue;
        ReportRow line;
        // This id is the key under which `prepare` stored the check text, so `labelOf` finds it
        // although the row's own label stays empty.
        line.id = checkID(*check);
        line.translate = false;
        line.style = ReportRowStyle::detail;
        shown.insert(row + 1, std::move(line));
        // The insertion may move the vector's storage and leaves `row` invalid, so the loop must
        // end here.
        break;
    }
    return shown;
}

// When the check is in place, the checked row itself is the check line. Otherwise that row stays
// an ordinary one, and only the line added under it counts.
bool PrintedReport::isCheck(const ReportRow& row) const {
    return check && row.id == (check->inPlace ? check->row.id : checkID(*check));
}

PrintedReport PrintedReport::prepare(const ReportContext& context, const Report& report,
                                     std::optional<ReportNote> note, ReportScale asked) {
    PrintedReport printed;
    printed.report = report;
    // Must be set before the currency text below, which has to name the scale the figures really
    // print at rather than the one asked for.
    printed.amounts = shownScale(asked, report.largestFigure());
    printed.title = tr(printedTitleKey(report.kind));
    printed.firstHeading = tr(firstHeadingKey(report.kind));
    printed.period = paperPeriod(context, report);

    QStringList meta;
    meta << methodText(context, report);
    meta << ReportFootnote::fiscal(context, report);
    meta << ReportCaptions::currencyText(printed.amounts, context.books.reporting.rawValue());
    // Added only when there is a comparison; joining the list afterwards leaves no stray separator
    // when it is absent.
    if (const std::optional<QString> compared = ReportCaptions::comparisonText(context, report)) meta << *compared;
    printed.meta = meta.join(QStringLiteral(" \u00B7 "));

    printed.columnTitles = ReportCaptions::columnTitles(context, report);
    // Walks the report's own rows, not `rows()`, so hidden rows get labels too and the added check
    // line is left to the end.
    for (const ReportRow& row : report.rows) {
        if (ReportCells::hasCaptions(report, row)) {
            printed.labels[row.id] = ReportCells::captionedLabel();
            continue;
        }
        QString label = ReportCaptions::label(row, report);
        // Only an overdue open item has a value here, giving a label such as "1042 · due Mar 31,
        // 2026 · 12 days late".
        if (const std::optional<int> late = ReportCaptions::daysLate(row, report))
            label += QStringLiteral(" \u00B7 ") + trn("%ld days late", "1 day late", *late);
        printed.labels[row.id] = label;
    }
    printed.check = ReportCells::checkLine(report, context.books.reporting);
    // Must follow the loop: an in-place check shares its row's id, and its text has to replace the
    // label stored there.
    if (printed.check)
        printed.labels[printed.check->inPlace ? printed.check->row.id : checkID(*printed.check)] =
            checkText(*printed.check);
    printed.note = std::move(note);
    return printed;
}

} // namespace kelvo
