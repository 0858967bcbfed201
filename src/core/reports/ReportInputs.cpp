/*
 * Prepares the ledger view, the running sums and the books' first day once, then answers earnings
 * and cash questions from them.
 */
#include "core/reports/ReportInputs.h"

#include <algorithm>

#include "core/reports/ReportBooks.h"

namespace kelvo {

// Members are initialized in the order they are declared: `sums` reads `ledger`, so `ledger` must
// stay declared before it.
ReportInputs::ReportInputs(const Workspace& books)
    : books(books), ledger(reportLedger(books)), sums(ledger), start(booksStart(books)) {}

std::optional<LocalDate> ReportInputs::effectiveStart(std::optional<LocalDate> from) const {
    if (!from) return std::nullopt;
    return start ? std::max(*from, *start) : *from;
}

Decimal ReportInputs::earnings(std::optional<LocalDate> from, LocalDate through) const {
    Decimal netDebit;
    for (const Account& account : ledger.accounts()) {
        if (Ledger::restartsEachYear(account)) netDebit += sums.netDebit(account.id, from, through);
    }
    // Income of 500 and expenses of 200 give a net debit of -300, returned as a profit of 300.
    return -netDebit;
}

EarningsToDate ReportInputs::earningsToDate(LocalDate asOf) const {
    const LocalDate yearStart = ledger.fiscalYearStart(asOf);
    // With a year from 1 January and books from 1 April, 30 June splits into before January,
    // January to March, and April to June.
    const LocalDate counted = effectiveStart(yearStart).value_or(yearStart);
    return EarningsToDate{.earlierYears = earnings(std::nullopt, yearStart.addingDays(-1)),
                          .beforeBooks = earnings(yearStart, std::min(asOf, counted.addingDays(-1))),
                          .yearToDate = earnings(counted, asOf)};
}

Decimal ReportInputs::cash(LocalDate asOf) const {
    Decimal total;
    for (const Account& account : ledger.accounts()) {
        if (account.isBank && account.type == AccountType::asset)
            total += sums.netDebit(account.id, std::nullopt, asOf);
    }
    return total;
}

} // namespace kelvo
