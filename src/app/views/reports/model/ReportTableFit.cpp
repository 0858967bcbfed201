/*
 * Sizes the report table's columns for a given width and picks the rows to draw. `make` works in a
 * fixed order: it chooses the scale, measures the texts to get one common column width, sets the
 * label's least width, decides on the change and percent columns, picks the visible columns, and
 * shrinks the figures if they are still too wide. Each step uses the results before it, so the
 * order matters. `still`, `steps` and `figurePixels` then answer questions from the finished fit.
 * `finalRow` supplies the result line that `make` measures, and `shownRows` filters the body rows
 * independently of any width.
 */
#include "app/views/reports/model/ReportTableFit.h"

#include <algorithm>
#include <cmath>

#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/model/ReportCells.h"
#include "core/reports/ReportMath.h"

namespace kelvo {

double measured(const ReportMeasurer& measurer, const QString& text, double pixels, bool figure) {
    if (text.isEmpty()) return 0;
    return std::ceil(measurer.width(text, pixels, figure)) + 2;
}

namespace {

bool isAgingKind(ReportKind kind) {
    return kind == ReportKind::receivablesAging || kind == ReportKind::payablesAging;
}

// The present values of a row, and its first-minus-second change when both are there.
std::optional<Decimal> change(const ReportRow& row) {
    if (row.values.size() < 2 || !row.values[0] || !row.values[1]) return std::nullopt;
    return *row.values[0] - *row.values[1];
}

} // namespace

ReportTableFit ReportTableFit::make(const Report& report, ReportScale asked, const std::vector<QString>& titles,
                                    double available, int shift, const ReportMeasurer& measurer, double labelNeed) {
    ReportTableFit fit;
    fit.scale = shownScale(asked, report.largestFigure());
    const bool aging = isAgingKind(report.kind);

    // The body's longest figure text, measured once.
    QString longest;
    // Keeps the text with the most characters, so that a single measurement covers the whole body
    // however many rows there are.
    const auto consider = [&](const Decimal& value) {
        QString shown = ReportCaptions::scaledText(fit.scale, value);
        if (shown.size() > longest.size()) longest = std::move(shown);
    };
    for (const ReportRow& row : report.rows)
        for (const std::optional<Decimal>& value : row.values)
            if (value) consider(*value);
    // Changes are measured whenever the report has them, even if the change column turns out not
    // to fit, because that decision needs the column width first.
    if (report.showsChange)
        for (const ReportRow& row : report.rows)
            if (const std::optional<Decimal> difference = change(row)) consider(*difference);
    const double body = measured(measurer, longest, 13, true);
    // The widest percentage of a profit and loss against an earlier period.
    if (report.kind == ReportKind::profitAndLoss && report.showsChange)
        for (const ReportRow& row : report.rows)
            if (row.values.size() >= 2 && row.values[0] && row.values[1])
                if (const std::optional<Decimal> fraction = ReportMath::percentChange(*row.values[0], *row.values[1]))
                    fit.percentWidth = std::max(
                        fit.percentWidth, measured(measurer, ReportCaptions::percentSigned(*fraction), 13, true));

    double heading = 0;
    for (const QString& title : titles) heading = std::max(heading, measured(measurer, title, 11, false));
    // A row that heads its figures with captions of its own (the income's gross, tax withheld
    // and net) needs its columns as wide as those too.
    if (std::any_of(report.rows.begin(), report.rows.end(),
                    [&report](const ReportRow& row) { return ReportCells::hasCaptions(report, row); }))
        for (int column = 0; column < static_cast<int>(report.columns.size()); ++column)
            heading = std::max(heading, measured(measurer, ReportCells::caption(column), 11, false));

    // The result line under the table draws its figures larger.
    double result = 0;
    // Measured at 16 pixels against 13 for the body, so a shorter result figure can still be what
    // sets the column width.
    if (const std::optional<ReportRow> row = finalRow(report)) {
        for (const std::optional<Decimal>& value : row->values)
            if (value) result = std::max(result, measured(measurer, ReportCaptions::scaledText(fit.scale, *value), 16, true));
        if (report.showsChange)
            if (const std::optional<Decimal> difference = change(*row))
                result = std::max(result, measured(measurer, ReportCaptions::scaledText(fit.scale, *difference), 16, true));
    }

    // The widest of the three plus 8, but never below the minimum. For a report that is not an
    // aging, a widest text of 80 gives 96, and one of 101 gives 109.
    fit.width = std::max(aging ? 84.0 : 96.0, std::ceil(std::max({body, heading, result})) + 8);
    fit.labelMin = aging ? 240 : 220;
    // Only these reports may hide columns; the others draw all of them and rely on the shrinking
    // further down.
    const bool sliding = report.hasPeriodColumns() || report.isByYear() || aging || report.kind == ReportKind::realizedGains;
    // Columns that slide give way to a long label; the others leave it the rest of the row.
    if (sliding) fit.labelMin = std::max(fit.labelMin, std::min(std::ceil(labelNeed), std::floor(available * 0.4)));
    const double pitch = fit.pitch();
    const int n = static_cast<int>(report.columns.size());
    const double all = pitch * n;
    const double allWithChange = pitch * (n + 1);
    // With two columns 96 wide the pitch is 108, so a label of 220 shows the change from 220 + 324
    // = 544 points. A percent column of 64 needs 76 more, so it appears from 620 and never without
    // the change.
    fit.showsChange = report.showsChange && available >= fit.labelMin + allWithChange;
    fit.showsPercent = report.kind == ReportKind::profitAndLoss && report.showsChange &&
                       available >= fit.labelMin + fit.percentWidth + 12 + allWithChange;
    const double percent = fit.showsPercent ? fit.percentWidth + 12 : 0;

    fit.visible.clear();
    if (sliding) fit.frozenLast = true;
    const double needed = fit.labelMin + percent + (fit.showsChange ? allWithChange : all);
    if (!sliding || available >= needed || n <= 1) {
        for (int i = 0; i < n; ++i) fit.visible.push_back(i);
    } else {
        // Subtracts one pitch for the last column, which is always shown. Change and percent need
        // no room here: they are switched on only when every column fits, and then the branch
        // above is taken. With 800 points, a label of 220 and a pitch of 108, 472 / 108 gives 4
        // sliding columns.
        const int fits = static_cast<int>((available - fit.labelMin - pitch) / pitch);
        // At least one column slides beside the last, even when the room is too small for it. `n`
        // is 2 or more here, so the bounds are valid.
        const int shown = std::clamp(fits, 1, n - 1);
        const int last = n - 1;
        // `end` is one past the last sliding column, and the lower bound stops a large shift at
        // the first column. With 13 columns and 4 sliding, shift 0 shows 8 to 11 and column 12,
        // with 8 hidden before. Shift 3 shows 5 to 8 and 12, with 5 hidden before and 3 after.
        // Shift 20 shows 0 to 3 and 12.
        const int end = std::max(last - std::max(shift, 0), shown);
        const int start = end - shown;
        for (int i = start; i < end; ++i) fit.visible.push_back(i);
        fit.visible.push_back(last);
        fit.hiddenBefore = start;
        fit.hiddenAfter = last - end;
    }
    fit.figures = percent + (fit.showsChange ? pitch : 0) + pitch * static_cast<double>(fit.visible.size());

    // Columns too wide for the room beside the label's least width: every figure is drawn
    // smaller, at one scale, the gaps kept.
    const double labelLeast = std::min(fit.labelMin, std::floor(available * 0.4));
    const double cells = static_cast<double>(fit.visible.size()) + (fit.showsChange ? 1 : 0);
    const double gaps = 12 * (cells + (fit.showsPercent ? 1 : 0));
    const double drawn = fit.figures - gaps;
    // Only the cells shrink, so the gaps come off both sides of the ratio. With 400 points the
    // label keeps 160, leaving 240. Two cells of 150 with gaps of 24 need 324, so the scale is
    // (240 - 24) / 300 = 0.72, each cell becomes 108 wide and `figures` ends at exactly 240.
    if (drawn > 0 && available - labelLeast < fit.figures) {
        fit.figureScale = std::max(0.0, available - labelLeast - gaps) / drawn;
        fit.width *= fit.figureScale;
        fit.percentWidth *= fit.figureScale;
        fit.figures = gaps + drawn * fit.figureScale;
    }
    return fit;
}

double ReportTableFit::figurePixels(double pixels) const noexcept {
    // At a scale of 0.72, 13 pixels become 9. The lower bound of 1 keeps the font size above zero
    // when hardly any room is left.
    return figureScale < 1 ? std::max(1.0, std::floor(pixels * figureScale)) : pixels;
}

std::vector<int> ReportTableFit::still() const {
    if (!slides() || visible.empty()) return {};
    return {visible.back()};
}

int ReportTableFit::steps(int earlier) const noexcept {
    if (earlier >= 1) return std::min(hiddenBefore, earlier);
    // For a step toward later periods `earlier` is negative, so it is negated to compare and the
    // result negated back: -5 with 3 columns hidden after gives -3.
    return -std::min(hiddenAfter, -earlier);
}

namespace {

bool sameValues(const ReportValues& a, const ReportValues& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // An absent value differs from a zero, so rows that would be drawn differently do not
        // count as equal.
        if (a[i].has_value() != b[i].has_value()) return false;
        if (a[i] && *a[i] != *b[i]) return false;
    }
    return true;
}

} // namespace

std::vector<ReportRow> shownRows(const Report& report) {
    std::vector<ReportRow> shown;
    shown.reserve(report.rows.size());
    QString section;
    for (std::size_t i = 0; i < report.rows.size(); ++i) {
        const ReportRow& row = report.rows[i];
        if (row.style == ReportRowStyle::section) {
            // Stays in force until the next section row, so each group below is compared with the
            // section it stands in.
            section = QString::fromStdString(row.label);
        } else if (row.style == ReportRowStyle::group && row.values.empty() &&
                   QString::fromStdString(row.label).compare(section, Qt::CaseInsensitive) == 0) {
            // A group heading that carries values is kept even when its label repeats the
            // section's, since dropping it would lose figures.
            continue;
        } else if (row.style == ReportRowStyle::subtotal && row.id.find(".group.") != std::string::npos &&
                   i + 1 < report.rows.size() && report.rows[i + 1].style == ReportRowStyle::total &&
                   sameValues(row.values, report.rows[i + 1].values)) {
            // Looks at the very next row of the report. With any row between the subtotal and the
            // total, or one differing value, the subtotal stays.
            continue;
        }
        shown.push_back(row);
    }
    return shown;
}

std::optional<ReportRow> finalRow(const Report& report) {
    if (report.kind == ReportKind::balanceSheet) return std::nullopt;
    // Searches from the end, so the last matching row wins. A cash flow is matched by row id, the
    // other kinds by style.
    for (auto row = report.rows.rbegin(); row != report.rows.rend(); ++row) {
        if (report.kind == ReportKind::cashFlow ? row->id == "cash.end" : row->style == ReportRowStyle::grand) return *row;
    }
    return std::nullopt;
}

} // namespace kelvo
