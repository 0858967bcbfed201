#pragma once

#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/reports/Report.h"

namespace kelvo {

/// The realized gains and investment income of `from` through `to`: the sales grouped by
/// holding (quantity, proceeds, cost and gain, with a total per holding and for all), the
/// income per holding (gross less fees, tax withheld and net), and the net of both.
[[nodiscard]] Report realizedGainsReport(const Workspace& books, LocalDate from, LocalDate to);

} // namespace kelvo
