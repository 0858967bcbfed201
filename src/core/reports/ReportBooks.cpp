/*
 * Works out what reports need from the books: which periods and entries fall before the books
 * start, where fiscal years begin and which accounts count as cash. The fiscal-year helpers and
 * the ledger take their month from reportFiscalStartMonth, so they agree on where a year begins.
 */
#include "core/reports/ReportBooks.h"

#include <algorithm>

#include "core/dates/FiscalYear.h"
#include "core/reports/Report.h"

namespace kelvo {

bool endsBeforeBooks(const Workspace& books, LocalDate to) {
    const std::optional<LocalDate> start = booksStart(books);
    // Without a start no period is too early. The comparison is strict, so a period ending on the
    // first day itself is still within the books.
    return start && to < *start;
}

std::vector<JournalEntry> entriesBeforeBooks(const Workspace& books, ReportKind kind, LocalDate from) {
    if (kind != ReportKind::profitAndLoss && kind != ReportKind::cashFlow) return {};
    std::vector<JournalEntry> entries = entriesBeforeBooks(books, from);
    if (entries.empty()) return entries;
    std::unordered_set<Uuid> counted;
    for (const Account& account : books.accounts) {
        const bool earnings = account.type == AccountType::income || account.type == AccountType::expense;
        // The same test as in cashAccounts; the two must change together.
        const bool cash = account.isBank && account.type == AccountType::asset;
        if (kind == ReportKind::profitAndLoss ? earnings : cash) counted.insert(account.id);
    }
    // One line on a counted account is enough to keep the whole entry.
    std::erase_if(entries, [&](const JournalEntry& entry) {
        return std::none_of(entry.lines.begin(), entry.lines.end(),
                            [&](const JournalLine& line) { return counted.contains(line.accountID); });
    });
    return entries;
}

std::vector<JournalEntry> entriesBeforeBooks(const Workspace& books, const Report& report,
                                             std::optional<LocalDate> chosenFrom) {
    std::optional<LocalDate> first = chosenFrom;
    for (const ReportColumn& column : report.columns) {
        // Columns without a first day take no part. With 1 January chosen and columns from 1
        // March, 1 January stands; an earlier comparison column would replace it.
        if (column.from && (!first || *column.from < *first)) first = column.from;
    }
    return first ? entriesBeforeBooks(books, report.kind, *first) : std::vector<JournalEntry>{};
}

int reportFiscalStartMonth(const Workspace& books) {
    const int month = books.tax.fiscalYearStartMonth;
    return month >= 1 && month <= 12 ? month : 1;
}

LocalDate fiscalYearStart(const Workspace& books, LocalDate containing) {
    return FiscalYear::start(containing, reportFiscalStartMonth(books));
}

std::pair<LocalDate, LocalDate> yearsRange(const Workspace& books, LocalDate to) {
    // With a July start and a last day of 10 February 2025, the year began on 1 July 2024, so the
    // range runs from 1 July 2022 and its third year is partial.
    return {fiscalYearStart(books, to).addingMonths(-24), to};
}

Ledger reportLedger(const Workspace& books) {
    Ledger ledger = ledgerOf(books);
    ledger.setFiscalYearStartMonth(reportFiscalStartMonth(books));
    return ledger;
}

std::vector<Account> cashAccounts(const Workspace& books) {
    std::vector<Account> result;
    for (const Account& account : books.accounts) {
        if (account.isBank && account.type == AccountType::asset) result.push_back(account);
    }
    return result;
}

} // namespace kelvo
