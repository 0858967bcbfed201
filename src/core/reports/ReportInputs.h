#pragma once

#include <optional>

#include "core/books/WorkspaceCore.h"
#include "core/ledger/Ledger.h"
#include "core/reports/AccountSums.h"

namespace kelvo {

/// All earnings through a day in the parts the balance sheet shows them, adding up to the
/// income less expenses of every posted entry through it.
struct EarningsToDate {
    /// Dated before the fiscal year that contains the day.
    Decimal earlierYears;
    /// Dated in that fiscal year before the books start: carried in with the opening balances,
    /// or posted on or before their date. No period's profit and loss holds them.
    Decimal beforeBooks;
    /// From the later of the fiscal year's start and the books start through the day: the
    /// profit and loss of the year to that day.
    Decimal yearToDate;
};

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
    /// `booksStart(books)`: the first day every period figure counts.
    std::optional<LocalDate> start;

    explicit ReportInputs(const Workspace& books);

    /// The later of `from` and the books start; `from` when the books have no start; none
    /// without `from`.
    [[nodiscard]] std::optional<LocalDate> effectiveStart(std::optional<LocalDate> from) const;

    /// Income less expenses of the posted lines dated from `from` (none: since the first
    /// entry) through `through`; a profit is positive.
    [[nodiscard]] Decimal earnings(std::optional<LocalDate> from, LocalDate through) const;
    /// The earnings through `asOf`, parted at the fiscal year that contains it and the books start.
    [[nodiscard]] EarningsToDate earningsToDate(LocalDate asOf) const;
    /// The balance of the money accounts of asset type on `asOf`, as `Ledger::cash`.
    [[nodiscard]] Decimal cash(LocalDate asOf) const;
};

} // namespace kelvo
