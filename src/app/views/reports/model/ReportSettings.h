#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/store/state/ReportOptions.h"
#include "core/base/Uuid.h"
#include "core/dates/DateRange.h"
#include "core/json/JSONValue.h"

namespace kelvo {

/// What the report screens decide from a kind and its options alone: which kinds cover a
/// period, compare, can be analysed; the range and the as-of date the options pick; the layouts
/// a range allows; and the part of the options remembered between launches. Pure functions;
/// `fiscalStart` is the books' fiscal-year start month (1 to 12).
namespace ReportSettings {

/// Profit and loss and cash flow: their options pick a period (realized gains covers one too,
/// but its options are never resolved and it has no comparison).
[[nodiscard]] bool isPeriod(ReportKind kind) noexcept;
/// The two aging kinds.
[[nodiscard]] bool isAging(ReportKind kind) noexcept;
/// Profit and loss, balance sheet and cash flow offer a comparison.
[[nodiscard]] bool hasCompare(ReportKind kind) noexcept;
/// Profit and loss, balance sheet, cash flow and trial balance can be analysed.
[[nodiscard]] bool canAnalyse(ReportKind kind) noexcept;
/// Profit and loss and balance sheet can be counted on the cash basis.
[[nodiscard]] bool hasBasis(ReportKind kind) noexcept;
/// The kind whose options a kind uses: the two agings share the receivables one.
[[nodiscard]] ReportKind optionsKey(ReportKind kind) noexcept;

/// The range the user picked: the month, else a custom range with both ends, else the
/// preset's (the current month for a preset without a range).
[[nodiscard]] DateRange picked(const ReportOptions& options, LocalDate today, int fiscalStart);
/// The range the report covers: the picked one, widened for the by-year layout to the current
/// fiscal year up to the earlier of today and the picked end and the two years before it.
[[nodiscard]] DateRange range(const ReportOptions& options, LocalDate today, int fiscalStart);
/// The layouts the picked range allows, in the order single, by month, by quarter, by year.
[[nodiscard]] std::vector<ReportLayout> layouts(const ReportOptions& options, LocalDate today, int fiscalStart);
/// The options with the layout made one the picked range allows: the chosen layout (else the
/// layout) when allowed, else single; `chosenLayout` stays.
[[nodiscard]] ReportOptions resolved(ReportOptions options, LocalDate today, int fiscalStart);
/// The date of a position report: the day, else the month's end (today within today's
/// month), else the as-of preset's date.
[[nodiscard]] LocalDate asOfDate(const ReportOptions& options, LocalDate today, int fiscalStart);
/// "Cash basis" for a kind with a basis on the cash basis, "By invoice date" for an aging
/// aged by invoice date, in the interface language; none otherwise.
[[nodiscard]] std::optional<QString> viewBadge(const ReportOptions& options, ReportKind kind);

/// The remembered part of a kind's options.
struct ViewSettings {
    ReportScale amounts = ReportScale::full;
    ReportBasis basis = ReportBasis::accrual;
    bool showsEmpty = false;
    bool showsCodes = true;
    AgingOptions aging = AgingOptions::standard();
    ReportComparison comparison = ReportComparison::none;
    friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};
[[nodiscard]] ViewSettings viewSettings(const ReportOptions& options);
/// `options` with the six remembered fields of `settings`.
[[nodiscard]] ReportOptions withSettings(ReportOptions options, const ViewSettings& settings);
/// The text an amount scale is remembered under: "Full amounts", "In thousands", "In millions".
[[nodiscard]] const char* scaleRawValue(ReportScale scale) noexcept;
/// The JSON object of the settings, all six keys.
[[nodiscard]] JSONValue encode(const ViewSettings& settings);
/// The settings of a remembered object: a missing key takes its default; a key of the wrong
/// type or with an unknown text, or an aging object that does not read, gives none.
[[nodiscard]] std::optional<ViewSettings> decode(const JSONValue& object);
/// "reportView." + the books' id + "." + the kind's raw value.
[[nodiscard]] std::string viewDefaultsKey(const Uuid& books, ReportKind kind);

} // namespace ReportSettings

} // namespace kelvo
