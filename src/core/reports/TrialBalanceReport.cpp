/*
 * Builds the trial balance from the ledger's account lines plus one computed row for the earnings
 * of earlier years. Those earnings enter the totals as well as the rows, and the closing check
 * compares the two totals.
 */
#include "core/reports/TrialBalanceReport.h"

#include "core/ledger/LedgerStatements.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {

namespace {

// Leaves a cell blank for zero or a negative amount, so an account shows a figure only on the side
// it has one.
std::optional<Decimal> positive(const Decimal& value) {
    return value > Decimal() ? std::optional<Decimal>(value) : std::nullopt;
}

} // namespace

Report trialBalanceReport(const Workspace& books, LocalDate asOf) {
    const Ledger ledger = reportLedger(books);
    const std::vector<TrialBalanceRow> lines = trialBalance(ledger, asOf);
    const Decimal earlier = earlierYearsEarnings(ledger, asOf);

    Report report{.kind = ReportKind::trialBalance};
    report.columns = {ReportColumn{.kind = ReportColumnKind::label, .label = "Debit", .to = asOf},
                      ReportColumn{.kind = ReportColumnKind::label, .label = "Credit", .to = asOf}};
    // The totals start with the earlier earnings: a profit of 300 starts the credits at 300, a
    // loss of 200 the debits at 200.
    Decimal debits = earlier.isNegative() ? -earlier : Decimal();
    Decimal credits = earlier > Decimal() ? earlier : Decimal();
    std::size_t earlierAt = 0;
    for (const TrialBalanceRow& line : lines) {
        debits += line.debit;
        credits += line.credit;
        const AccountType type = line.account.type;
        report.rows.push_back(ReportRow{.id = "tb." + line.account.code,
                                        .label = line.account.displayName(),
                                        .translate = false,
                                        .values = {positive(line.debit), positive(line.credit)},
                                        .accountID = line.account.id});
        if (type == AccountType::asset || type == AccountType::liability || type == AccountType::equity) {
            // Remembers the position just after the last balance-sheet account; it stays 0 when
            // there is none, which puts the earnings row first.
            earlierAt = report.rows.size();
        }
    }
    // Must run before the total is appended, since the total closes the report.
    if (!earlier.isZero()) {
        report.rows.insert(report.rows.begin() + static_cast<std::ptrdiff_t>(earlierAt),
                           computedRow("tb.earlier", "Earnings from earlier years · not posted", ReportRowStyle::item,
                                       {positive(-earlier), positive(earlier)}));
    }
    report.rows.push_back(computedRow("total", "Total", ReportRowStyle::grand, {debits, credits}));
    const Decimal difference = debits - credits;
    report.check = ReportCheck{"Debits equal credits", difference.isZero(), difference};
    return report;
}

} // namespace kelvo
