#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/CashBasis.h"
#include "core/records/ReportKind.h"

namespace kelvo {

/// One amount per report column, in the columns' order. A missing entry is a blank cell, never
/// the same as zero: zero is a figure.
using ReportValues = std::vector<std::optional<Decimal>>;

/// How a period report is split into columns; coded as its case name.
enum class ReportLayout : std::uint8_t { single, byMonth, byQuarter, byYear };
constexpr auto enumCases(ReportLayout) {
    return std::to_array<EnumCase<ReportLayout>>({{ReportLayout::single, "single"},
                                                  {ReportLayout::byMonth, "byMonth"},
                                                  {ReportLayout::byQuarter, "byQuarter"},
                                                  {ReportLayout::byYear, "byYear"}});
}

/// What a report is compared with; coded as its case name, cases in menu order.
enum class ReportComparison : std::uint8_t { none, previousPeriod, previousYear };
constexpr auto enumCases(ReportComparison) {
    return std::to_array<EnumCase<ReportComparison>>({{ReportComparison::none, "none"},
                                                      {ReportComparison::previousPeriod, "previousPeriod"},
                                                      {ReportComparison::previousYear, "previousYear"}});
}

/// What a column shows.
enum class ReportColumnKind : std::uint8_t {
    period, ///< activity from `from` through `to`
    asOf,   ///< a position on the date `to`
    total,  ///< the whole range of a multi-column period report, computed over that range
    label,  ///< a column headed by the fixed English text `ReportColumn::label`
};
constexpr auto enumCases(ReportColumnKind) {
    return std::to_array<EnumCase<ReportColumnKind>>({{ReportColumnKind::period, "period"},
                                                      {ReportColumnKind::asOf, "asOf"},
                                                      {ReportColumnKind::total, "total"},
                                                      {ReportColumnKind::label, "label"}});
}

/// One report column.
struct ReportColumn {
    /// What the column shows.
    ReportColumnKind kind = ReportColumnKind::period;
    /// The heading text of a `label` column ("Debit", an aging bucket); empty for other kinds.
    std::string label;
    /// First day covered; none for positions and text columns.
    std::optional<LocalDate> from;
    /// Last day covered, or the date of the position.
    LocalDate to;
    /// False before the books start: every builder leaves the column's values missing.
    bool available = true;
    /// One fiscal year of a by-year layout.
    bool isYear = false;

    bool operator==(const ReportColumn&) const = default;
};

/// How a row is drawn and what it holds; coded as its case name.
enum class ReportRowStyle : std::uint8_t { section, group, item, detail, subtotal, total, grand };
constexpr auto enumCases(ReportRowStyle) {
    return std::to_array<EnumCase<ReportRowStyle>>({{ReportRowStyle::section, "section"},
                                                    {ReportRowStyle::group, "group"},
                                                    {ReportRowStyle::item, "item"},
                                                    {ReportRowStyle::detail, "detail"},
                                                    {ReportRowStyle::subtotal, "subtotal"},
                                                    {ReportRowStyle::total, "total"},
                                                    {ReportRowStyle::grand, "grand"}});
}

/// One report line.
struct ReportRow {
    /// Stable dotted key ("income", "income.total", "operating.6100", "assets.group.Bank").
    std::string id;
    /// The first-column text; an English source text when `translate` is set.
    std::string label;
    /// The screen localises `label`, filling its "%@" with `argument` when there is one.
    bool translate = true;
    /// The value of the label's placeholder.
    std::optional<std::string> argument;
    /// How the row is drawn.
    ReportRowStyle style = ReportRowStyle::item;
    /// One amount per column; empty for headings.
    ReportValues values;
    /// The account behind an account row.
    std::optional<Uuid> accountID;
    /// The document behind an aging detail row.
    std::optional<Uuid> documentID;
    /// The date shown with a detail row.
    std::optional<LocalDate> date;
    /// Nesting level of the label.
    int indent = 0;

    bool operator==(const ReportRow&) const = default;
};

/// A report's balance check.
struct ReportCheck {
    /// English source text, as "Debits equal credits".
    std::string label;
    /// Both sides agree.
    bool passed = true;
    /// Left side minus right side; zero when passed.
    Decimal difference;

    bool operator==(const ReportCheck&) const = default;
};

/// A row the builder makes itself: translated label, no ids, no date, indent 0.
[[nodiscard]] ReportRow computedRow(std::string id, std::string label, ReportRowStyle style, ReportValues values = {});

/// Exactly two columns, both of kind `period` and neither a fiscal year: a single period with
/// its comparison, whose change readers show.
[[nodiscard]] bool isPeriodComparison(const std::vector<ReportColumn>& columns);

/// One statement, computed on demand from the books and never stored: columns, rows with one
/// optional amount per column, and up to two checks. Every total is a row of its own, computed
/// by the builder; readers find figures by row id (`value`) and never add rows up.
struct Report {
    ReportKind kind = ReportKind::profitAndLoss;
    std::vector<ReportColumn> columns;
    std::vector<ReportRow> rows;
    /// Readers compare the first two columns (change and percentage per row).
    bool showsChange = false;
    std::optional<ReportCheck> check;
    /// The balance sheet's check of the investment accounts against the holdings.
    std::optional<ReportCheck> holdingsCheck;
    /// Set to cash by the caller that built the report on cash-basis books.
    ReportBasis basis = ReportBasis::accrual;

    /// Any column of kind `total` (a multi-column period report).
    [[nodiscard]] bool hasPeriodColumns() const;
    /// Any column is a fiscal year of a by-year layout.
    [[nodiscard]] bool isByYear() const;
    /// The column that sums the report up: the first `total` column; else the last column of a
    /// by-year report; else 0.
    [[nodiscard]] int summaryColumn() const;
    /// The value of the first row with `id` in column `column`; none when there is no such row,
    /// the index is outside its values, or the value is missing.
    [[nodiscard]] std::optional<Decimal> value(std::string_view id, int column) const;
    /// Every amount shown, as magnitudes, with the first-minus-second changes when the report
    /// shows change.
    [[nodiscard]] std::unordered_set<Decimal> figures() const;
    /// The largest magnitude of any present value; 0 without values.
    [[nodiscard]] Decimal largestFigure() const;
    /// The text that ties a report note to this report: kind, each column's dates and the basis.
    [[nodiscard]] std::string key() const;
    /// The plain-text table of the analysis prompt, with the column titles as the caller words
    /// them and the label text of each row from `label`.
    [[nodiscard]] std::string promptTable(const std::vector<std::string>& columnTitles,
                                          const std::function<std::string(const ReportRow&)>& label) const;
    /// On an aging report, the row holding the bucket sums of what is owed: the row "owed", else
    /// the last row; null without rows. Valid while the report lives unchanged.
    [[nodiscard]] const ReportRow* agingOwedRow() const;
};

} // namespace kelvo

// Columns, rows and checks hash over all their fields in order, agreeing with their equality:
// amounts hash by value, so 1.50 and 1.5 hash alike, and a missing amount never hashes like zero.

template <>
struct std::hash<kelvo::ReportColumn> {
    [[nodiscard]] std::size_t operator()(const kelvo::ReportColumn& column) const noexcept;
};

template <>
struct std::hash<kelvo::ReportRow> {
    [[nodiscard]] std::size_t operator()(const kelvo::ReportRow& row) const noexcept;
};

template <>
struct std::hash<kelvo::ReportCheck> {
    [[nodiscard]] std::size_t operator()(const kelvo::ReportCheck& check) const noexcept;
};
