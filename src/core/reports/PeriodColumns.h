#pragma once

#include <optional>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/reports/Report.h"

namespace kelvo {

// The columns of period and position reports. Columns before the first day of the books
// (`booksStart`) are marked unavailable; months and quarters before it are left out.

/// The columns of a period report from `from` through `to` in `layout`; `comparison` adds a
/// second column to the single layout only; `today` shortens the comparison of a running period.
[[nodiscard]] std::vector<ReportColumn> periodColumns(const Workspace& books, LocalDate from, LocalDate to,
                                                      ReportLayout layout, ReportComparison comparison,
                                                      std::optional<LocalDate> today);

/// The columns of a position report on `asOf`, with a second comparison date when asked.
[[nodiscard]] std::vector<ReportColumn> positionColumns(const Workspace& books, LocalDate asOf,
                                                        ReportComparison comparison);

/// Day 1 of the calendar quarter of `date` (January, April, July or October).
[[nodiscard]] LocalDate startOfCalendarQuarter(LocalDate date);

} // namespace kelvo
