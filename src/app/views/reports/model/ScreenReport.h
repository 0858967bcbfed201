#pragma once

#include "app/store/state/ReportOptions.h"
#include "core/dates/LocalDate.h"
#include "core/records/ReportKind.h"
#include "core/reports/Report.h"

namespace kelvo {

struct Workspace;

/// The report of `kind` for `options` on `books` with `today`: period reports over the range
/// the options cover (the comparison only with the single layout), position reports on their
/// as-of date, an aging on the side the options' `aging` names, realized gains over the range.
[[nodiscard]] Report buildScreenReport(const Workspace& books, LocalDate today, ReportKind kind,
                                       const ReportOptions& options);

} // namespace kelvo
