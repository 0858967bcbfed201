#pragma once

#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/BusinessDocument.h"
#include "core/reports/AgingOptions.h"
#include "core/reports/Report.h"

namespace kelvo {

/// What customers owe on invoices (`DocumentKind::invoice`) or the business owes on bills
/// (`DocumentKind::bill`) as of a date, in the reporting currency, spread over the buckets of
/// `options`: one row per contact, its open documents under it when the options list them,
/// and documents owing money the other way listed apart as credits. Never fails.
[[nodiscard]] Report agingReport(const Workspace& books, DocumentKind kind, LocalDate asOf,
                                 const AgingOptions& options);

/// The overdue amount and the number of overdue documents on the standard buckets.
struct AgingOverdue {
    Decimal amount;
    int documents = 0;
};

/// The overdue figures of the aging report of `kind` on `asOf` with the standard options.
[[nodiscard]] AgingOverdue agingOverdue(const Workspace& books, DocumentKind kind, LocalDate asOf);

} // namespace kelvo
