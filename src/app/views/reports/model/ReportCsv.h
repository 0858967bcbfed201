#pragma once

#include <string>

#include "app/views/reports/model/ReportCaptions.h"

namespace kelvo {

/// A report's figures as comma-separated text for spreadsheets: a header of "Line", the column
/// headings and "Change" when the report compares, then every row of the report with its label
/// indented by two blanks a level and its full amounts at the reporting currency's decimals
/// (never divided by the screen's scale); a number of units sold is written with the decimals
/// it has (40, 2.5), and a row heading figures of other meanings carries their captions in its
/// cells, as on screen (the investment income's gross, tax withheld and net). Each row is written by `appendCSVRow`, so a label a
/// spreadsheet would run is guarded and the amounts stay numbers.
namespace ReportCsv {

/// The whole text of `report`, captioned by `context`.
[[nodiscard]] std::string text(const ReportContext& context, const Report& report);

} // namespace ReportCsv

} // namespace kelvo
