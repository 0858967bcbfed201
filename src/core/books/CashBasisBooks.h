#pragma once

#include "core/base/RecordList.h"
#include "core/ledger/CashBasis.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// The books' entries with cash timing: `cashBasisEntries(booksView(books))`.
[[nodiscard]] RecordList<JournalEntry> cashBasisEntries(const Workspace& books);

/// A copy of `books` whose `entries` are `cashBasisEntries(books)`; every other part is the
/// same value (lists shared with `books`, so the copy is cheap). For reports on the cash basis;
/// never stored.
[[nodiscard]] Workspace cashBasis(const Workspace& books);

/// A copy of `books` on `basis`: `cashBasis(books)` for cash, the books unchanged for accrual.
[[nodiscard]] Workspace books(const Workspace& books, ReportBasis basis);

} // namespace kelvo
