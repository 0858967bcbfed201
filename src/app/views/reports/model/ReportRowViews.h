#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/model/ReportCells.h"
#include "app/views/reports/model/ReportLines.h"

namespace kelvo {

/// A balance check: its note ("equals total assets", "Off by …") and whether it passed.
struct ReportCheckView {
    QString text;
    bool passed = true;
    friend bool operator==(const ReportCheckView&, const ReportCheckView&) = default;
};

/// Everything one painted line of the report table shows, worked out once per build of the
/// table (books, options, width, opened groups, drilled account), never while painting.
struct ReportRowView {
    /// The row id, the line's identity in the table's model.
    std::string id;
    ReportLineLook look;
    ReportLabelParts label;
    /// "chevron.right" or "chevron.down" on a folding group.
    std::optional<QString> chevron;
    /// "3 accounts" on a folded group.
    std::optional<QString> foldedCaption;
    /// "12 days late" on an overdue document.
    std::optional<QString> late;
    /// The "credit" badge of an aging's credit line.
    bool credit = false;
    /// The label of the one document drawn inside its customer's line, and its late badge.
    std::optional<QString> second;
    std::optional<QString> secondLate;
    std::optional<QString> help;
    /// One cell per visible column of the fit, in its order.
    std::vector<ReportCell> cells;
    /// The cells are the captions over the income columns of realized gains, in the small
    /// interface font, not figures.
    bool captions = false;
    /// The heading a screen reader says before each cell, where the line's figures stand under
    /// headings of their own (a holding's income under Gross, Tax withheld and Net); empty: the
    /// header line's.
    std::vector<QString> headings;
    /// Whether each cell gets 12 more points on its leading side.
    std::vector<bool> setApart;
    /// The change cells when the fit draws the change column.
    std::optional<ReportChangeCells> change;
    /// The balance sheet's liabilities and equity drawn as its check line: the note after the
    /// label, its figures muted.
    std::optional<ReportCheckView> check;
    bool interactive = false;
    /// The account of the line is the one the ledger panel shows.
    bool drilled = false;
    /// The row a click acts on.
    ReportRow target;
    friend bool operator==(const ReportRowView&, const ReportRowView&) = default;
};

/// The table's header line, when it shows: a heading per visible column, then the change and
/// percent headings when drawn.
struct ReportHeaderView {
    QString first;
    std::vector<ReportHeadCell> cells;
    std::optional<QString> change;
    std::optional<QString> percent;
    friend bool operator==(const ReportHeaderView&, const ReportHeaderView&) = default;
};

/// The painted lines of the report table and the lines around them.
namespace ReportRowViews {

/// The lines above the result row.
[[nodiscard]] std::vector<ReportRowView> rows(const ReportContext& context, const Report& report,
                                              const ReportTableFit& fit, const std::set<std::string>& opened,
                                              bool showsCodes, const std::optional<Uuid>& drilled);
/// The result row drawn under the table; none for a balance sheet.
[[nodiscard]] std::optional<ReportRowView> result(const ReportContext& context, const Report& report,
                                                  const ReportTableFit& fit, bool showsCodes);
/// The header line; none when fewer than two figure columns show.
[[nodiscard]] std::optional<ReportHeaderView> header(const ReportContext& context, const Report& report,
                                                     const ReportTableFit& fit);
/// The width the label column needs to set the label of every line with figures whole: its
/// indent, chevron and account code, the name in its size (measured semibold, the widest
/// weight), the folded caption and badges after it, and the 12 before the first figure. Lines
/// without figures have the whole row and need nothing.
[[nodiscard]] double labelNeed(const std::vector<ReportRowView>& lines, const ReportMeasurer& measurer);
/// The check line of a trial balance under its result row; none for other kinds (a balance
/// sheet's is its line of liabilities and equity, among `rows`).
[[nodiscard]] std::optional<ReportCheckView> check(const ReportContext& context, const Report& report);

/// What a screen reader says for a line of the table (or the result row): its code, name, the
/// caption and badges after it and the line under it, then the figures it shows, each after its
/// column's heading where the header line shows (`header`), as drawn.
[[nodiscard]] QString spokenText(const ReportRowView& row, const std::optional<ReportHeaderView>& header);
/// What a screen reader says for the header line: the first heading, the caption of the hidden
/// columns, the column headings and the change and percent headings.
[[nodiscard]] QString spokenText(const ReportHeaderView& header, const QString& caption);

} // namespace ReportRowViews

} // namespace kelvo
