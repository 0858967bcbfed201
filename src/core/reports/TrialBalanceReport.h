#pragma once

#include "core/books/WorkspaceCore.h"
#include "core/reports/Report.h"

namespace kelvo {

/// The trial balance on `asOf`: each account's balance as a debit or a credit (income and
/// expenses of the fiscal year to date only), the earnings of earlier years as a row of their
/// own between the balance-sheet and the income and expense accounts, the totals and the
/// check that debits equal credits.
[[nodiscard]] Report trialBalanceReport(const Workspace& books, LocalDate asOf);

} // namespace kelvo
