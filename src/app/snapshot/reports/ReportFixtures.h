#pragma once

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The demo books with one posted manual entry on 2026-12-20 that debits 1,250 to
/// receivables (1200) and credits it to design services (4000), with no invoice behind it, so
/// the receivables control account and the open invoices differ by 1,250. The demo books
/// unchanged when either account is missing; a refused entry prints "couldn't post the
/// adjustment: " and leaves the books without it.
[[nodiscard]] Workspace reportsControlGapBooks();

/// The demo books with one posted manual entry on 2026-12-18 that debits 14,800,000 to the
/// bank account (1010) and credits it to design services (4000), so this month, the year to
/// date and the balance sheet today hold figures of tens of millions, large enough for the
/// reports to offer them in millions. The demo books unchanged when either account is missing;
/// a refused entry prints "couldn't post the licence: " and leaves the books without it.
[[nodiscard]] Workspace reportsMillionsBooks();

/// The investments area's fixture books (ten trades, one sale on 2026-11-20), built the first
/// time a report shot asks for them, which prints their check lines once, and shared by every
/// later shot of the process. The books are never changed after they are built.
[[nodiscard]] const Workspace& reportsInvestmentBooks();

} // namespace kelvo::Snapshot
