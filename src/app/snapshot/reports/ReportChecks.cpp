/*
 * Puts figures that different reports derive from the same books next to each other as lines of
 * text. One overload asks a store for today's date and hands over to the other, which builds the
 * reports, reads single values out of them and adds a line for each comparison; printing passes
 * those lines on one by one. The profit and loss and the cash flow share one set of period
 * columns, and the balance sheet serves two lines. The helpers carry a missing row or check
 * through to the text as "nil", so it can't pass for a zero or a failed check.
 */
#include "app/snapshot/reports/ReportChecks.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "core/base/EnumCases.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/ControlChecks.h"
#include "core/reports/AgingReport.h"
#include "core/reports/BalanceSheetReport.h"
#include "core/reports/CashFlowReport.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/ReportBooks.h"
#include "core/reports/TrialBalanceReport.h"

namespace kelvo::Snapshot {

namespace {

std::string optionalText(const std::optional<LocalDate>& date) {
    return date ? "Optional(" + date->toString() + ")" : std::string("nil");
}

std::string optionalText(const std::optional<Decimal>& amount) {
    return amount ? "Optional(" + amount->toString() + ")" : std::string("nil");
}

// Tests the optional before the flag inside it, which gives three outcomes: "Optional(true)",
// "Optional(false)" for a check that failed, and "nil" for one that isn't there.
std::string optionalText(const std::optional<bool>& flag) {
    return flag ? std::string("Optional(") + (*flag ? "true" : "false") + ")" : std::string("nil");
}

// Keeps an absent check absent instead of turning it into false.
std::optional<bool> passed(const std::optional<ReportCheck>& check) {
    return check ? std::optional<bool>(check->passed) : std::nullopt;
}

std::optional<Decimal> difference(const std::optional<ReportCheck>& check) {
    return check ? std::optional<Decimal>(check->difference) : std::nullopt;
}

// One value of a report's last row (its totals row); none without rows or value.
std::optional<Decimal> lastRowValue(const Report& report, std::size_t index) {
    if (report.rows.empty()) return std::nullopt;
    const ReportValues& values = report.rows.back().values;
    if (index >= values.size()) return std::nullopt;
    return values[index];
}

// Reads the last column however many come before it, which is where the aging total is taken from;
// the trial balance uses fixed indexes instead.
std::optional<Decimal> lastRowLastValue(const Report& report) {
    if (report.rows.empty() || report.rows.back().values.empty()) return std::nullopt;
    return report.rows.back().values.back();
}

// Day 1 of the fiscal year holding `today`, from the books' stored start month.
LocalDate fiscalStart(const Workspace& books, LocalDate today) {
    // Keeps the month valid for a date whatever is stored: 0 becomes 1 and 13 becomes 12.
    const int month = std::clamp(books.tax.fiscalYearStartMonth, 1, 12);
    // With a start month of 4, 2026-02-10 falls in the year that began on 2025-04-01, while
    // 2026-04-01 already opens the next one.
    const int year = today.month() >= month ? today.year() : today.year() - 1;
    return LocalDate(year, month, 1);
}

} // namespace

std::vector<std::string> reportCheckLines(const Workspace& books) {
    // The store only says which day the app takes as today for these books.
    return reportCheckLines(books, store(books)->today());
}

std::vector<std::string> reportCheckLines(const Workspace& books, LocalDate today) {
    const LocalDate start = fiscalStart(books, today);
    std::vector<std::string> lines;

    // One column from the fiscal start to today, without comparison, so index 0 below is the year
    // to date.
    const std::vector<ReportColumn> period =
        periodColumns(books, start, today, ReportLayout::single, ReportComparison::none, std::nullopt);
    const Report profit = profitAndLossReport(books, period, false);
    const Report position = balanceSheetReport(books, positionColumns(books, today, ReportComparison::none), false);
    const Report trial = trialBalanceReport(books, today);

    lines.push_back("  checks as of " + today.toString() + ", books start " + optionalText(booksStart(books)) +
                    ", fiscal start " + start.toString());
    lines.push_back("  P&L net income YTD " + optionalText(profit.value("net", 0)) + " · BS 'Net income, year to date' " +
                    optionalText(position.value("equity.current", 0)) + " · BS check passed " +
                    optionalText(passed(position.check)) + " gap " + optionalText(difference(position.check)));
    lines.push_back("  TB debit " + optionalText(lastRowValue(trial, 0)) + " credit " + optionalText(lastRowValue(trial, 1)) +
                    " · check " + optionalText(passed(trial.check)));

    // Built once and read for both control accounts.
    const Ledger ledger = reportLedger(books);
    for (const auto& [kind, code] : {std::pair{DocumentKind::invoice, "1200"}, {DocumentKind::bill, "2000"}}) {
        const Report aging = agingReport(books, kind, today, AgingOptions::standard());
        // Stays empty, and prints as "nil", when the books have no account with this code;
        // otherwise the first account with the code is used.
        std::optional<Decimal> balance;
        for (const Account& account : books.accounts)
            if (account.code == code) {
                balance = ledger.balance(account, today);
                break;
            }
        const std::optional<ControlCheck> control = controlCheck(books, kind, today);
        lines.push_back("  aging " + std::string(enumName(kind)) + " total " + optionalText(lastRowLastValue(aging)) +
                        " · account " + code + " balance " + optionalText(balance) + " · control " +
                        optionalText(control ? std::optional<Decimal>(control->difference()) : std::nullopt));
    }

    const int scale = books.reporting.minorUnits();
    for (const JournalEntry& entry : books.entries) {
        if (entry.status != EntryStatus::posted) continue;
        Decimal net;
        std::vector<std::string> currencies;
        for (const JournalLine& line : entry.lines) {
            // Debits and credits cancel out in the reporting currency, at its own number of
            // decimals. Lines of 100.00 and 99.99 on opposite sides leave 0.01, and the entry gets
            // a line; an entry without lines nets to zero and is skipped.
            net = net + line.reportingAmount(scale);
            const std::string& code = line.currency.rawValue();
            if (std::find(currencies.begin(), currencies.end(), code) == currencies.end()) currencies.push_back(code);
        }
        if (net == Decimal()) continue;
        // Sorted so the text doesn't depend on the order of the lines: USD, EUR, USD prints as
        // ["EUR", "USD"].
        std::sort(currencies.begin(), currencies.end());
        std::string list = "[";
        for (std::size_t i = 0; i < currencies.size(); ++i) list += (i ? ", \"" : "\"") + currencies[i] + "\"";
        list += "]";
        lines.push_back("  unbalanced entry " + entry.number + " " + entry.date.toString() + " net " + net.toString() +
                        " · " + UnicodeText::prefixCharacters(entry.memo, 40) + " · currencies " + list);
    }

    const Report cash = cashFlowReport(books, period);
    lines.push_back("  cash flow check passed " + optionalText(passed(cash.check)) + " gap " +
                    optionalText(difference(cash.check)) + " · BS holdings check " + optionalText(passed(position.holdingsCheck)));
    return lines;
}

void printReportChecks(const Workspace& books) {
    for (const std::string& line : reportCheckLines(books)) say(line);
}

} // namespace kelvo::Snapshot
