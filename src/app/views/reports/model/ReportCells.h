#pragma once

#include <optional>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "app/views/reports/model/ReportTableFit.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// One figure cell of the report table: its text and colour.
struct ReportCell {
    QString text;
    ColorRole color = ColorRole::textPrimary;
    friend bool operator==(const ReportCell&, const ReportCell&) = default;
};

/// The change cell and, when the fit draws it, the percent cell of a row.
struct ReportChangeCells {
    ReportCell change;
    std::optional<ReportCell> percent;
    friend bool operator==(const ReportChangeCells&, const ReportChangeCells&) = default;
};

/// What the figure cells of the report table show: the text and colour of every value, the
/// captions of the realized-gains income row, the change and percent cells, and the balance
/// check line. "—" marks a cell with nothing to show where a figure is expected; an empty text a
/// cell where none belongs.
namespace ReportCells {

/// The text of the value `value` in column `column`: "—" for a column before the books start;
/// the scaled figure (a number of units as `units` writes it); for a missing value "—" in a trial balance and in the bucket columns of an
/// aging, else empty.
[[nodiscard]] QString text(const Report& report, const ReportTableFit& fit, const std::optional<Decimal>& value,
                           int column);
/// The colour of that value: tertiary when missing, unavailable or zero at the reporting
/// currency's decimals; secondary when muted or a detail row; green or red by sign for the net
/// rows of profit and loss and realized gains; primary otherwise.
[[nodiscard]] ColorRole valueColor(const Report& report, const ReportRow& row, const std::optional<Decimal>& value,
                                   int column, bool muted);
/// The cell of column `column` of `row`: a dash in the last shown column only for an empty
/// section; blanks for the missing bucket figures of an aging's credit rows.
[[nodiscard]] ReportCell value(const Report& report, const ReportTableFit& fit, const ReportRow& row, int column,
                               bool emptySection, bool muted);
/// Whether the row is the realized-gains "income" row, which heads its columns with captions.
[[nodiscard]] bool hasCaptions(const Report& report, const ReportRow& row);
/// The label of that row, its captions standing beside it in the columns: the income's name
/// alone ("Income", in Arabic دخل الاستثمار), on the screen, the paper and the spreadsheet alike.
[[nodiscard]] QString captionedLabel();
/// The caption over column `column` of that row: "Gross", "Tax withheld", "Net" over 1 to 3.
[[nodiscard]] QString caption(int column);
/// Whether the row's figures stand under those captions rather than the header's: the income
/// of each holding and its total in realized gains.
[[nodiscard]] bool underCaptions(const Report& report, const ReportRow& row);
/// Whether column `column` holds numbers of units, not money: the quantity sold in realized
/// gains, written as `units` writes it and never scaled.
[[nodiscard]] bool countsUnits(const Report& report, int column);
/// A number of units grouped in the number locale, with the decimals it has and none when
/// whole ("40", "2.5").
[[nodiscard]] QString units(const Decimal& quantity);
/// Whether the cell of column `column` gets 12 extra points on its leading side: the last
/// column of a report with period or fiscal-year columns.
[[nodiscard]] bool setsApart(const Report& report, int column);
/// The change of the row's first value from its second, when both are there and the second
/// column is available; none otherwise.
[[nodiscard]] std::optional<Decimal> change(const Report& report, const ReportRow& row, bool emptySection);
/// The change cell and the percent cell (when the fit shows it), coloured by whether the move
/// is good news for this row.
[[nodiscard]] ReportChangeCells changeCells(const Report& report, const ReportTableFit& fit, const ReportRow& row,
                                            bool emptySection);
/// The amount by which the report fails to balance on the check line's row, rounded to the
/// reporting currency's decimals: debits less credits in a trial balance, else the first
/// column where total assets differ from the row; zero when it balances.
[[nodiscard]] Decimal checkDifference(const Report& report, const ReportRow& row);
/// The check line's text for the report kind.
[[nodiscard]] QString checkNote(ReportKind kind, bool passed, const Decimal& difference, const CurrencyCode& currency);

/// The line that says whether a report balances, the one check the screen and the paper both
/// draw: a balance sheet's row of liabilities and equity, drawn in its place after the caption
/// "Liabilities + equity" with the row's figures muted; a trial balance's, on a line of its own
/// under its total.
struct CheckLine {
    /// The row checked: the liabilities and equity, or the trial balance's total.
    ReportRow row;
    /// Drawn in place of `row`, with its figures; else on its own line under it.
    bool inPlace = false;
    /// "Liabilities + equity" in place of the row's label; empty under a total.
    QString caption;
    /// "equals total assets", "Balanced · debits = credits", "Off by …".
    QString note;
    bool passed = true;
    friend bool operator==(const CheckLine&, const CheckLine&) = default;
};
/// The caption a check line drawn in place of its row shows before its note: "Liabilities +
/// equity" in a balance sheet; empty for every other kind.
[[nodiscard]] QString checkCaption(ReportKind kind);
/// The report's check line, its difference worked out from its rows (`checkDifference`) in the
/// books' reporting currency; none for kinds without one, or a report without the row.
[[nodiscard]] std::optional<CheckLine> checkLine(const Report& report, const CurrencyCode& reporting);

} // namespace ReportCells

} // namespace kelvo
