#pragma once

#include <vector>

#include <QString>

#include "app/store/state/ReportOptions.h"
#include "app/views/reports/model/ReportCaptions.h"

namespace kelvo {

/// The footnote under every report table: one line on how the report was made (basis or
/// method, currency and scale, the fiscal year, what is hidden, how aging counts, what it is
/// compared with), the tooltip that explains the rules behind it, and its warnings
/// (columns or months before the books start; entries left out for being dated before it;
/// investments that differ from the holdings).
namespace ReportFootnote {

/// The parts of the line joined by the interface's separator.
[[nodiscard]] QString line(const ReportContext& context, const Report& report, const ReportOptions& options);
/// The tooltip's lines joined by line feeds; empty when there are none.
[[nodiscard]] QString help(const Report& report);
/// The warning lines, in order.
[[nodiscard]] std::vector<QString> warnings(const ReportContext& context, const Report& report,
                                            const ReportOptions& options);
/// The currency and the scale the table applies ("USD", "USD, in thousands").
[[nodiscard]] QString currency(const ReportContext& context, const Report& report, const ReportOptions& options);
/// "fiscal year from" and the start of the fiscal year holding the end of the report's range.
[[nodiscard]] QString fiscal(const ReportContext& context, const Report& report);
/// The first day of the fiscal year holding `date`, written "MMMd".
[[nodiscard]] QString fiscalStartText(const ReportContext& context, LocalDate date);

} // namespace ReportFootnote

} // namespace kelvo
