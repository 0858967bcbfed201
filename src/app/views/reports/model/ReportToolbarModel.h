#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "app/store/state/ReportOptions.h"
#include "app/views/kit/model/PeriodModels.h"
#include "app/views/reports/model/ReportCaptions.h"

namespace kelvo {

/// One row of a toolbar menu: its name, a short text at the trailing end, whether it is the
/// choice in effect and whether it can be picked, and its tooltip.
struct ReportMenuRow {
    QString title;
    std::optional<QString> detail;
    bool selected = false;
    bool enabled = true;
    QString tooltip;
    friend bool operator==(const ReportMenuRow&, const ReportMenuRow&) = default;
};

/// What the report toolbar and its menus show, and the options each pick stores. Pure
/// functions of the kind, its options, the report shown, the books and today.
namespace ReportToolbarModel {

/// The controls of the toolbar that depend on the kind and its options.
struct Controls {
    /// The period picker (period kinds and realized gains), else the as-of picker.
    bool periodPicker = true;
    bool layout = false;
    bool compare = false;
    bool analyse = false;
    friend bool operator==(const Controls&, const Controls&) = default;
};
[[nodiscard]] Controls controls(ReportKind kind, const ReportOptions& options, bool ready,
                                const std::vector<ReportLayout>& layouts);

/// What the period picker shows for the options.
struct PeriodPickerView {
    QString title;
    std::vector<std::string> presets;
    PeriodModel::PeriodInputs period;
    bool locked = false;
    QString note;
};
[[nodiscard]] PeriodPickerView periodPicker(const ReportContext& context, const ReportOptions& options);
/// The dates a preset of the period picker covers.
[[nodiscard]] std::optional<DateRange> presetRange(const ReportContext& context, const std::string& preset);

/// What the as-of picker shows for the options.
struct AsOfPickerView {
    LocalDate date;
    std::vector<PeriodModel::NamedDate> presets;
    bool locked = false;
};
[[nodiscard]] AsOfPickerView asOfPicker(const ReportContext& context, const ReportOptions& options);

/// The layout choices the options allow, with their labels; empty when fewer than two.
[[nodiscard]] std::vector<std::pair<ReportLayout, QString>> layoutChoices(const std::vector<ReportLayout>& layouts);

/// The closed badge: its text and tooltip; none while the period is open.
struct ClosedBadge {
    QString text;
    QString tooltip;
    friend bool operator==(const ClosedBadge&, const ClosedBadge&) = default;
};
[[nodiscard]] std::optional<ClosedBadge> closedBadge(const ReportContext& context, const Report& report);

// The picks, each a copy of the options with only the fields it names changed.
[[nodiscard]] ReportOptions pickPreset(ReportOptions options, const std::string& name);
[[nodiscard]] ReportOptions pickMonth(ReportOptions options, LocalDate month);
[[nodiscard]] ReportOptions pickRange(ReportOptions options, LocalDate from, LocalDate to);
[[nodiscard]] ReportOptions pickAsOf(ReportOptions options, LocalDate date, LocalDate today, int fiscalStart);
[[nodiscard]] ReportOptions pickLayout(ReportOptions options, ReportLayout layout);

/// The comparison in effect: none for a period report not laid out as one column.
[[nodiscard]] ReportComparison comparisonInEffect(ReportKind kind, const ReportOptions& options);
/// The column the report would compare with for `comparison`; none when there is none.
[[nodiscard]] std::optional<ReportColumn> compared(const ReportContext& context, ReportKind kind,
                                                   const ReportOptions& options, ReportComparison comparison);
/// The comparison button's title: "None", else the compared column's heading.
[[nodiscard]] QString compareTitle(const ReportContext& context, ReportKind kind, const ReportOptions& options);
/// The comparison menu's rows, in the order none, previous period, previous year.
[[nodiscard]] std::vector<ReportMenuRow> compareRows(const ReportContext& context, ReportKind kind,
                                                     const ReportOptions& options);
/// The dates text of a compared column.
[[nodiscard]] std::optional<QString> dates(const ReportContext& context, const std::optional<ReportColumn>& column);

/// What a toolbar menu button shows: its symbol, an optional quieter caption before the
/// title, the current choice, and whether it is the symbol alone with the texts in its tooltip.
struct MenuButton {
    QString symbol;
    std::optional<QString> lead;
    QString title;
    bool compact = false;
    /// The popover's width in points.
    int width = 200;
    friend bool operator==(const MenuButton&, const MenuButton&) = default;
};
/// The tooltip of a menu button: when compact, the lead and the title joined by a blank (the
/// title alone without a lead); otherwise empty, as the texts are on the button.
[[nodiscard]] QString menuTooltip(const MenuButton& button);

/// The comparison menu: its button, one row per comparison with the comparison it picks, and
/// for the period kinds the like-for-like note under the rows.
struct CompareMenu {
    MenuButton button;
    std::vector<ReportMenuRow> rows;
    std::vector<ReportComparison> comparisons;
    std::optional<QString> note;
};
[[nodiscard]] CompareMenu compareMenu(const ReportContext& context, ReportKind kind, const ReportOptions& options,
                                      bool compact);
/// The options with only the comparison changed.
[[nodiscard]] ReportOptions pickComparison(ReportOptions options, ReportComparison comparison);

/// The layout menu of a compact toolbar: always the symbol alone, titled by the selected
/// choice's label (empty when none matches), one row per choice in the given order.
struct LayoutMenu {
    MenuButton button;
    std::vector<ReportMenuRow> rows;
};
[[nodiscard]] LayoutMenu layoutMenu(const std::vector<std::pair<ReportLayout, QString>>& choices,
                                    ReportLayout selection);

/// Which sections the view menu of a kind holds.
struct ViewSections {
    bool basis = false;
    bool aging = false;
    bool showsEmpty = false;
    bool showsCodes = false;
    /// 340 for the agings, 300 for the others.
    double width = 300;
    friend bool operator==(const ViewSections&, const ViewSections&) = default;
};
[[nodiscard]] ViewSections viewSections(ReportKind kind);
/// The amounts rows of the view menu for the report on screen.
[[nodiscard]] std::vector<ReportMenuRow> amountRows(const Report& report, const ReportOptions& options);
/// The scale of each amounts row, in row order.
[[nodiscard]] std::vector<ReportScale> amountScales();
/// The note under the aging periods: "The columns read %@.".
[[nodiscard]] QString agingColumnsNote(const AgingOptions& options);
/// The note under "Show invoices".
[[nodiscard]] QString showInvoicesNote(const AgingOptions& options);
/// The labels of the bucket lengths in menu order.
[[nodiscard]] std::vector<QString> lengthLabels();

} // namespace ReportToolbarModel

} // namespace kelvo
