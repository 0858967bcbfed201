#pragma once

#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/Ledger.h"
#include "core/records/Account.h"
#include "core/records/IncomeTaxReserve.h"

/// The raw financial statements of the books, read from a `Ledger`: which accounts appear,
/// with which amounts and signs, in chart order (by code as text, archived accounts included),
/// leaving out accounts whose amount is exactly 0. Every amount adds the posted lines'
/// reporting amounts, each rounded to the reporting currency's minor units; only posted
/// entries count. Closing the books posts no entry, so the years are separated by computation:
/// the trial balance holds income and expenses of the current fiscal year only, the balance
/// sheet carries all earnings to date as one figure, and `earlierYearsEarnings` is the part
/// of them that belongs to earlier fiscal years.
///
/// Costs: each statement adds the sums of the posted lines kept with the state of the journal
/// (`PostedAmounts::sums`) over one pass of the chart; nothing else is kept between calls. A fiscal start month outside
/// 1 to 12 throws `DateError` from the operations that restart a fiscal year.
namespace kelvo {

/// One account of the trial balance.
struct TrialBalanceRow {
    /// The account.
    Account account;
    /// The account's net debit when it is above 0, else 0.
    Decimal debit;
    /// The magnitude of the net debit when it is below 0, else 0.
    Decimal credit;

    /// All fields equal.
    friend bool operator==(const TrialBalanceRow&, const TrialBalanceRow&) = default;
};

/// One account of a statement with its figure in the natural sign of its type.
struct StatementLine {
    /// The account.
    Account account;
    /// Its figure; normal balances read positive (income and liabilities too).
    Decimal amount;

    /// All fields equal.
    friend bool operator==(const StatementLine&, const StatementLine&) = default;
};

/// Income and expenses over a period, which may span fiscal years.
struct ProfitAndLoss {
    /// First day of the period.
    LocalDate from;
    /// Last day of the period.
    LocalDate to;
    /// The income accounts with activity, credit-positive.
    std::vector<StatementLine> income;
    /// The expense accounts with activity, debit-positive (a refund can make one negative).
    std::vector<StatementLine> expenses;

    /// The sum of the income amounts.
    [[nodiscard]] Decimal totalIncome() const;
    /// The sum of the expense amounts.
    [[nodiscard]] Decimal totalExpenses() const;
    /// `totalIncome() - totalExpenses()`: a profit is positive.
    [[nodiscard]] Decimal netIncome() const { return totalIncome() - totalExpenses(); }

    /// All fields equal.
    friend bool operator==(const ProfitAndLoss&, const ProfitAndLoss&) = default;
};

/// Assets, liabilities and equity on a date, with all earnings to date as one figure.
struct BalanceSheet {
    /// The day of the balance sheet.
    LocalDate asOf;
    /// The asset accounts with a balance.
    std::vector<StatementLine> assets;
    /// The liability accounts with a balance, credit-positive.
    std::vector<StatementLine> liabilities;
    /// The equity accounts with a balance, credit-positive.
    std::vector<StatementLine> equity;
    /// Income less expenses of every posted entry through `asOf`, all fiscal years included.
    Decimal currentEarnings;

    /// The sum of the asset amounts.
    [[nodiscard]] Decimal totalAssets() const;
    /// The sum of the liability amounts.
    [[nodiscard]] Decimal totalLiabilities() const;
    /// The sum of the equity amounts plus `currentEarnings`.
    [[nodiscard]] Decimal totalEquity() const;
    /// Whether total assets equal total liabilities plus total equity exactly.
    [[nodiscard]] bool isBalanced() const { return totalAssets() == totalLiabilities() + totalEquity(); }

    /// All fields equal.
    friend bool operator==(const BalanceSheet&, const BalanceSheet&) = default;
};

/// The trial balance on `asOf`: every account's net debit through the day as a debit or a
/// credit, income and expense accounts counting only the fiscal year that contains `asOf`.
/// When every posted entry balances, debits less credits equal `earlierYearsEarnings(asOf)`.
[[nodiscard]] std::vector<TrialBalanceRow> trialBalance(const Ledger& ledger, LocalDate asOf);

/// Income (credit-positive) and expenses (debit-positive) from `from` through `to`, both
/// included, taken as given even across fiscal years.
[[nodiscard]] ProfitAndLoss profitAndLoss(const Ledger& ledger, LocalDate from, LocalDate to);

/// Assets, liabilities and equity on `asOf` (all-time balances, natural sign) and the
/// earnings to date.
[[nodiscard]] BalanceSheet balanceSheet(const Ledger& ledger, LocalDate asOf);

/// Income less expenses of every posted entry dated before the fiscal year that contains
/// `asOf`: the earnings of earlier years that no closing entry ever moved into equity.
[[nodiscard]] Decimal earlierYearsEarnings(const Ledger& ledger, LocalDate asOf);

/// The income-tax reserve figures: the profit from `yearStart` through `asOf` (the net income
/// of that profit and loss, whatever the fiscal-year setting), with `rate` and `alreadyPaid`
/// as given.
[[nodiscard]] IncomeTaxReserve incomeTaxReserve(const Ledger& ledger, LocalDate yearStart, LocalDate asOf, Decimal rate,
                                                Decimal alreadyPaid);

} // namespace kelvo
