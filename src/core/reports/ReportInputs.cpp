#include "core/reports/ReportInputs.h"

#include <algorithm>

#include "core/reports/ReportBooks.h"

namespace kelvo {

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
    return -netDebit;
}

Decimal ReportInputs::earlierYearsEarnings(LocalDate asOf) const {
    return earnings(std::nullopt, ledger.fiscalYearStart(asOf).addingDays(-1));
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
