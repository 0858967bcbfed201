#pragma once

#include <optional>

#include "core/books/WorkspaceCore.h"
#include "core/ledger/Ledger.h"
#include "core/reports/AccountSums.h"

namespace kelvo {

/// What the statement builders read, prepared once per report (or once for a report built on
/// another, as the cash flow on the profit and loss): the ledger view, every account's running
/// sums and the first day of the books.
///
/// Holds a reference to `books`, which must outlive it; the ledger shares the books' lists.
struct ReportInputs {
    /// The books reported on.
    const Workspace& books;
    /// `reportLedger(books)`.
    Ledger ledger;
    /// Running sums over `ledger`'s posted lines.
    AccountSums sums;
    /// `booksStart(books)`.
    std::optional<LocalDate> start;

    explicit ReportInputs(const Workspace& books);

    /// The later of `from` and the books start; `from` when the books have no start; none
    /// without `from`.
    [[nodiscard]] std::optional<LocalDate> effectiveStart(std::optional<LocalDate> from) const;

    /// Income less expenses of the posted lines dated from `from` (none: since the first
    /// entry) through `through`; a profit is positive.
    [[nodiscard]] Decimal earnings(std::optional<LocalDate> from, LocalDate through) const;
    /// Income less expenses before the fiscal year that contains `asOf`.
    [[nodiscard]] Decimal earlierYearsEarnings(LocalDate asOf) const;
    /// The balance of the money accounts of asset type on `asOf`, as `Ledger::cash`.
    [[nodiscard]] Decimal cash(LocalDate asOf) const;
};

} // namespace kelvo
