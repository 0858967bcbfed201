#pragma once

#include <string>

#include "app/views/reports/model/ReportCaptions.h"

namespace kelvo {

/// A report's figures as comma-separated text for spreadsheets: a header of "Line", the column
/// headings and "Change" when the report compares, then every row of the report with its label
/// indented by two blanks a level and its full amounts at the reporting currency's decimals
/// (never divided by the screen's scale). Fields with a comma, a double quote or a line feed are
/// quoted; lines end in a line feed.
namespace ReportCsv {

/// The whole text of `report`, captioned by `context`.
[[nodiscard]] std::string text(const ReportContext& context, const Report& report);
/// `field` as one CSV field: quoted, its double quotes doubled, when it holds a comma, a double
/// quote or a line feed; else unchanged.
[[nodiscard]] std::string field(const std::string& field);

} // namespace ReportCsv

} // namespace kelvo
