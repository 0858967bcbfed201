#pragma once

#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The cross-check lines of `books` on the day a store over them takes as today: the heading
/// ("  checks as of …"), profit and loss net income beside the balance sheet's current-year
/// equity and its check, the trial balance totals and check, receivables and payables aging
/// totals beside the balances of accounts 1200 and 2000 and the control differences, one line
/// per posted entry whose lines do not net to zero in the reporting currency, and the cash flow
/// and holdings checks. Figures only side by side: nothing is judged here.
[[nodiscard]] std::vector<std::string> reportCheckLines(const Workspace& books);
/// The same lines as of `today`.
[[nodiscard]] std::vector<std::string> reportCheckLines(const Workspace& books, LocalDate today);

/// Prints `reportCheckLines` of `books`, one line each.
void printReportChecks(const Workspace& books);

} // namespace kelvo::Snapshot
