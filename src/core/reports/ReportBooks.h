#pragma once

#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/BooksStart.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/ledger/Ledger.h"
#include "core/records/ReportKind.h"

namespace kelvo {

struct Report;

// What the report builders read of the books beyond the ledger: whether a period ends before
// the books' first day (`booksStart`), the fiscal year, the money accounts and the accounts investments book to.

/// Whether a period that ends on `to` ends before the books start (`booksStart`), so that the
/// books hold nothing of it: its report column is not available, and the report screen shows
/// "Before your books start" in place of a report of it.
[[nodiscard]] bool endsBeforeBooks(const Workspace& books, LocalDate to);

/// The posted entries, other than the opening entry, that a report of `kind` from `from` on
/// leaves out for being dated before the books start (`entriesBeforeBooks`) and would have
/// counted: for the profit and loss those with a line on an income or expense account, for the
/// cash flow those with a line on a money account (`cashAccounts`). What such a report names so
/// that nothing is left out unsaid. Empty for other kinds and for books without a start.
[[nodiscard]] std::vector<JournalEntry> entriesBeforeBooks(const Workspace& books, ReportKind kind, LocalDate from);
/// The same for `report`, from the earliest first day of its columns, or from `chosenFrom` when
/// that is earlier: the first day of the period the reader chose, which a report by month or
/// quarter cuts back to the books start, while the entries of the months cut are left out all
/// the same.
[[nodiscard]] std::vector<JournalEntry> entriesBeforeBooks(const Workspace& books, const Report& report,
                                                           std::optional<LocalDate> chosenFrom = std::nullopt);

/// The books' fiscal-year start month when it is 1 to 12; January for any other number, so
/// books made in memory with a stray month still report instead of failing.
[[nodiscard]] int reportFiscalStartMonth(const Workspace& books);

/// Day 1 of the fiscal year that contains `date`, with `reportFiscalStartMonth`.
[[nodiscard]] LocalDate fiscalYearStart(const Workspace& books, LocalDate containing);

/// The three fiscal years that end with the one containing `to`: from that year's start less
/// 24 months through `to`.
[[nodiscard]] std::pair<LocalDate, LocalDate> yearsRange(const Workspace& books, LocalDate to);

/// The books' ledger with the fiscal start month of `reportFiscalStartMonth`.
[[nodiscard]] Ledger reportLedger(const Workspace& books);

/// The money accounts of asset type, in the books' order: the accounts `Ledger::cash` adds up.
[[nodiscard]] std::vector<Account> cashAccounts(const Workspace& books);

// The investment result accounts (`investmentResultAccountIDs`) and the check of the
// investment accounts against the holdings (`investmentCheck`) come from the investments engine.

} // namespace kelvo
