#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <QString>

#include "core/reports/Report.h"
#include "core/reports/ReportScale.h"

namespace kelvo {

/// Measures one line of report text in the fonts the report table draws: the figure font
/// (monospaced, or in Arabic the interface font, semibold) or the interface font (semibold).
/// The app measures with the fonts' own advances, tests with fixed ones.
class ReportMeasurer {
public:
    virtual ~ReportMeasurer() = default;
    /// The advance of `text` on one line at `pixels` in the figure font (`figure`) or the
    /// interface font, semibold.
    [[nodiscard]] virtual double width(const QString& text, double pixels, bool figure) const = 0;
};

/// A text's measure as the table sizes its columns: the advance rounded up, plus 2; an empty
/// text measures 0.
[[nodiscard]] double measured(const ReportMeasurer& measurer, const QString& text, double pixels, bool figure);

/// Which figure columns of a report the table draws at a width: the width of one figure column,
/// whether the change and percent columns fit, and which period columns are hidden before and
/// after the visible ones when not all fit. Computed afresh on every layout of the report body.
struct ReportTableFit {
    /// The scale every figure is written in.
    ReportScale scale = ReportScale::full;
    /// The width of one figure cell; cells are 12 apart.
    double width = 96;
    /// The width of the % cell: 64, or what its widest percentage needs.
    double percentWidth = 64;
    /// The share of their size the figures (and the columns' headings) are drawn at: 1, or less
    /// where the room cannot hold the columns shown beside the label's least width, so that
    /// every figure shows whole, all at one size.
    double figureScale = 1;
    /// The least width of the label column.
    double labelMin = 220;
    bool showsChange = false;
    bool showsPercent = false;
    /// The report columns drawn, left to right.
    std::vector<int> visible;
    /// The last visible column stays in place while the earlier ones slide.
    bool frozenLast = false;
    int hiddenBefore = 0;
    int hiddenAfter = 0;
    /// The width of all figure cells of one row, gaps included.
    double figures = 0;

    /// The pixel size a text of `pixels` in the figure columns is drawn at: `figureScale` of it,
    /// rounded down so that a figure measured at the full size still fits its cell.
    [[nodiscard]] double figurePixels(double pixels) const noexcept;

    /// The fit of `report` in `available` points (the label and every figure cell), with the
    /// scale asked for, the column headings as the screen writes them, and `shift` columns
    /// stepped toward earlier periods (0: the latest). When the columns slide, the label column
    /// takes `labelNeed` (the widest label line) rather than its least width, and fewer columns
    /// show; it never takes more than 40% of `available`, so that at the narrowest window a
    /// period column and the total still show beside it. Where even the columns that show are
    /// too wide for what the label leaves (figures of twenty digits in a narrow window), they
    /// are drawn smaller (`figureScale`), the label keeping at most 40% of `available`.
    [[nodiscard]] static ReportTableFit make(const Report& report, ReportScale asked, const std::vector<QString>& titles,
                                             double available, int shift, const ReportMeasurer& measurer,
                                             double labelNeed = 0);

    /// The columns that stay in place while the others slide: the last visible one when any
    /// column is hidden, else none.
    [[nodiscard]] std::vector<int> still() const;
    /// Whether any column is hidden.
    [[nodiscard]] bool slides() const noexcept { return hiddenBefore + hiddenAfter > 0; }
    /// The pitch of one column: its width and the gap.
    [[nodiscard]] double pitch() const noexcept { return width + 12; }
    /// The columns a step of `earlier` (positive: toward earlier periods) really moves, never
    /// past the hidden columns: 0 when nothing moves.
    [[nodiscard]] int steps(int earlier) const noexcept;

    friend bool operator==(const ReportTableFit&, const ReportTableFit&) = default;
};

/// The rows the table and the printed pages draw, in report order: a valueless group heading
/// that only repeats its section's label is left out, and so is a group subtotal followed
/// directly by a total with the same values.
[[nodiscard]] std::vector<ReportRow> shownRows(const Report& report);

/// The row drawn under the table as the result: none for a balance sheet, the last "cash.end"
/// row of a cash flow, the last grand row otherwise.
[[nodiscard]] std::optional<ReportRow> finalRow(const Report& report);

} // namespace kelvo
