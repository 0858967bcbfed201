/*
 * Turns report rows into the strings and colour roles of table cells, and works out the line that
 * says whether a report balances. For an ordinary row, `value` reads one figure through `valueAt`
 * and hands the same optional to the text and the colour, so both agree on whether a figure is
 * there. `changeCells` builds on `change`, and `checkLine` on `checkDifference` and `checkNote`.
 * No state is kept here: the display scale comes from the fit, and the decimals for zero tests are
 * read from `Format::state()` at each call.
 */
#include "app/views/reports/model/ReportCells.h"

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/HoldingTexts.h"
#include "core/money/Format.h"
#include "core/reports/RealizedGainsReport.h"
#include "core/reports/ReportMath.h"

namespace kelvo::ReportCells {

namespace {

const QString dash = QStringLiteral("\u2014");

bool isAgingKind(ReportKind kind) {
    return kind == ReportKind::receivablesAging || kind == ReportKind::payablesAging;
}

// An index outside the report's columns counts as available, so the caller goes on to look at the
// value itself.
bool unavailable(const Report& report, int column) {
    return column >= 0 && column < static_cast<int>(report.columns.size()) &&
           !report.columns[static_cast<std::size_t>(column)].available;
}

// A row shorter than the column list and an empty entry both come back as none, so callers need no
// length check of their own.
std::optional<Decimal> valueAt(const ReportRow& row, int column) {
    if (column < 0 || column >= static_cast<int>(row.values.size())) return std::nullopt;
    return row.values[static_cast<std::size_t>(column)];
}

} // namespace

QString text(const Report& report, const ReportTableFit& fit, const std::optional<Decimal>& value, int column) {
    // Tested before the value, so a figure present in an unavailable column is still hidden.
    if (unavailable(report, column)) return dash;
    // Units leave before the scaling below; otherwise 40 units would be divided along with the
    // money.
    if (value && countsUnits(report, column)) return units(*value);
    if (value) return ReportCaptions::scaledText(fit.scale, *value);
    if (report.kind == ReportKind::trialBalance) return dash;
    // The last column is exempt: with five columns, missing figures at 0 to 3 show the dash and
    // one at 4 stays blank.
    if (isAgingKind(report.kind) && column != static_cast<int>(report.columns.size()) - 1) return dash;
    return {};
}

ColorRole valueColor(const Report& report, const ReportRow& row, const std::optional<Decimal>& value, int column,
                     bool muted) {
    // The tests run in order of precedence, so a missing or zero figure is tertiary even in a
    // muted or grand row.
    if (!value || unavailable(report, column)) return ColorRole::textTertiary;
    // Rounds to the reporting decimals, not the fit's scale: with two decimals 0.004 counts as
    // zero, while an amount that vanishes only through scaling keeps its ordinary colour.
    if (value->rounded(Format::state().reportingScale, RoundingMode::plain).isZero()) return ColorRole::textTertiary;
    if (muted || row.style == ReportRowStyle::detail) return ColorRole::textSecondary;
    if (row.style == ReportRowStyle::grand &&
        (report.kind == ReportKind::profitAndLoss || report.kind == ReportKind::realizedGains))
        return value->signum() > 0 ? ColorRole::positive : ColorRole::negative;
    return ColorRole::textPrimary;
}

ReportCell value(const Report& report, const ReportTableFit& fit, const ReportRow& row, int column, bool emptySection,
                 bool muted) {
    if (emptySection) {
        const bool last = !fit.visible.empty() && column == fit.visible.back();
        return {last ? dash : QString(), ColorRole::textTertiary};
    }
    const std::optional<Decimal> v = valueAt(row, column);
    QString shown;
    // Aging rows with an argument go round `text`, which would put a dash in each missing bucket
    // but the last.
    if (row.argument && isAgingKind(report.kind)) {
        shown = v ? ReportCaptions::scaledText(fit.scale, *v) : QString();
    } else {
        shown = text(report, fit, v, column);
    }
    return {shown, valueColor(report, row, v, column, muted)};
}

bool hasCaptions(const Report& report, const ReportRow& row) { return RealizedIncome::heads(report, row); }

QString captionedLabel() { return trc("Income", "investment income"); }

QString caption(int column) {
    // The subtraction is unsigned: a column before the first captioned one wraps to a huge index,
    // which the size test below rejects. With a first column of 1, column 0 gives no caption and
    // column 1 gives index 0.
    const auto at = static_cast<std::size_t>(column) - RealizedIncome::firstColumn;
    if (column < 0 || at >= RealizedIncome::captions.size()) return {};
    return tr(RealizedIncome::captions[at]);
}

bool underCaptions(const Report& report, const ReportRow& row) { return RealizedIncome::underCaptions(report, row); }

bool countsUnits(const Report& report, int column) {
    // The qualified name calls the function of the outer namespace that takes an unsigned index;
    // the sign test keeps -1 from turning into a huge one.
    return column >= 0 && kelvo::countsUnits(report, static_cast<std::size_t>(column));
}

QString units(const Decimal& quantity) {
    return HoldingTexts::number(quantity, HoldingTexts::neededDecimals(quantity));
}

bool setsApart(const Report& report, int column) {
    return (report.hasPeriodColumns() || report.isByYear()) && column == static_cast<int>(report.columns.size()) - 1;
}

std::optional<Decimal> change(const Report& report, const ReportRow& row, bool emptySection) {
    // Columns 0 and 1 alone take part; later ones are ignored. First 120 and second 100 give 20.
    if (emptySection || report.columns.size() < 2 || !report.columns[1].available) return std::nullopt;
    const std::optional<Decimal> first = valueAt(row, 0);
    const std::optional<Decimal> second = valueAt(row, 1);
    if (!first || !second) return std::nullopt;
    return *first - *second;
}

ReportChangeCells changeCells(const Report& report, const ReportTableFit& fit, const ReportRow& row,
                              bool emptySection) {
    const std::optional<Decimal> moved = change(report, row, emptySection);
    ColorRole direction = ColorRole::textSecondary;
    const std::optional<bool> goodWhenUp = ReportMath::goodWhenUp(row, report.kind);
    if (moved && !moved->isZero() && goodWhenUp) {
        const bool rose = moved->signum() > 0;
        // Green when the direction of the move matches what is good for the row: a rise from 100
        // to 120 is positive if `goodWhenUp` is true and negative if it is false. Without an
        // answer from `goodWhenUp` the colour stays secondary.
        direction = rose == *goodWhenUp ? ColorRole::positive : ColorRole::negative;
    }
    const QString missing = emptySection ? QString() : dash;
    ReportChangeCells cells;
    if (moved) {
        cells.change = {ReportCaptions::scaledText(fit.scale, *moved), moved->isZero() ? ColorRole::textTertiary : direction};
    } else {
        cells.change = {missing, ColorRole::textTertiary};
    }
    if (fit.showsPercent) {
        // A set `moved` proves that both values exist, which the two dereferences rely on. The
        // fraction can still be missing, and then the cell gets the dash.
        const std::optional<Decimal> fraction =
            moved ? ReportMath::percentChange(*valueAt(row, 0), *valueAt(row, 1)) : std::nullopt;
        if (fraction) {
            cells.percent = ReportCell{ReportCaptions::percentSigned(*fraction),
                                       fraction->isZero() ? ColorRole::textTertiary : direction};
        } else {
            cells.percent = ReportCell{missing, ColorRole::textTertiary};
        }
    }
    return cells;
}

Decimal checkDifference(const Report& report, const ReportRow& row) {
    const int scale = Format::state().reportingScale;
    if (report.kind == ReportKind::trialBalance) {
        const Decimal debit = valueAt(row, 0).value_or(Decimal());
        const Decimal credit = valueAt(row, 1).value_or(Decimal());
        // Rounded after subtracting, so remainders below the currency's decimals do not count:
        // 100.004 less 100.001 is zero at two decimals. A missing side counts as zero.
        return (debit - credit).rounded(scale, RoundingMode::plain);
    }
    // Without a total assets row, assets count as zero in each column, so a row of 500 yields
    // -500.
    const ReportRow* assets = nullptr;
    for (const ReportRow& candidate : report.rows) {
        if (candidate.id == "assets.total") {
            assets = &candidate;
            break;
        }
    }
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        const Decimal a = assets ? valueAt(*assets, static_cast<int>(i)).value_or(Decimal()) : Decimal();
        const Decimal b = row.values[i].value_or(Decimal());
        const Decimal d = (a - b).rounded(scale, RoundingMode::plain);
        // Stops at the first column that is off: differences of 0, 5 and 7 report 5.
        if (!d.isZero()) return d;
    }
    return {};
}

QString checkNote(ReportKind kind, bool passed, const Decimal& difference, const CurrencyCode& currency) {
    // The sign is dropped, so the note reads the same whichever side is larger.
    const QString amount = FigureText::money(difference.magnitude(), currency);
    if (kind == ReportKind::trialBalance) {
        return passed ? tr("Balanced · debits = credits") : tr("Off by %@ · debits and credits differ", amount);
    }
    return passed ? tr("equals total assets") : tr("Off by %@ · assets differ from liabilities + equity", amount);
}

QString checkCaption(ReportKind kind) {
    return kind == ReportKind::balanceSheet ? tr("Liabilities + equity") : QString();
}

std::optional<CheckLine> checkLine(const Report& report, const CurrencyCode& reporting) {
    // Holds a copy, so the check line owns its row and does not depend on the report living on.
    std::optional<ReportRow> row;
    if (report.kind == ReportKind::balanceSheet) {
        for (const ReportRow& candidate : report.rows)
            if (candidate.id == "liabilitiesEquity") row = candidate;
    } else if (report.kind == ReportKind::trialBalance) {
        row = finalRow(report);
    }
    if (!row) return std::nullopt;
    const Decimal difference = checkDifference(report, *row);
    const bool passed = difference.isZero();
    const bool inPlace = report.kind == ReportKind::balanceSheet;
    QString note = checkNote(report.kind, passed, difference, reporting);
    // The row is moved out last, because `checkDifference` above still reads its values.
    return CheckLine{std::move(*row), inPlace, checkCaption(report.kind), std::move(note), passed};
}

} // namespace kelvo::ReportCells
