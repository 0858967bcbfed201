/*
 * Turns the per-account sums kept with the posted lines into a trial balance, a profit and loss
 * and a balance sheet. Each statement first builds a `ChartNetDebits` for the days it counts, then
 * walks the chart once, picks accounts by type, converts net debits to the sign it reports and
 * drops zeros. Income and expense accounts can be summed over a different range from the rest,
 * which is how a fiscal year restarts without a closing entry. Earnings are derived from the same
 * net debits, so they agree with the accounts listed beside them.
 */
#include "core/ledger/LedgerStatements.h"

#include <cstddef>
#include <optional>
#include <unordered_map>

#include "core/dates/FiscalYear.h"

namespace kelvo {
namespace {

// The days an account's figure counts: from `from` (when given) through `through`.
struct CountedDays {
    std::optional<LocalDate> from;
    LocalDate through;
};

// Net debits of the chart's accounts from the sums kept with the posted lines: an account
// that restarts each year over `restarting`, the others over `steady`. Lines of ids outside
// the chart are left out.
class ChartNetDebits {
public:
    // Two numberings meet here: `sums_` follows the chart, while the vectors from `posted.sums`
    // follow `posted.accounts()`. `index_` translates between them by account id. A chart account
    // without posted lines keeps the default 0, and a repeated id shares the first one's place.
    ChartNetDebits(const Ledger& ledger, const CountedDays& steady, const CountedDays& restarting) {
        const auto& accounts = ledger.accounts();
        index_.reserve(accounts.size());
        std::vector<char> restarts;
        // `restarts` grows only together with `sums_`, so one place is valid in both.
        for (const Account& account : accounts) {
            if (index_.emplace(account.id, sums_.size()).second) {
                sums_.emplace_back();
                restarts.push_back(Ledger::restartsEachYear(account) ? 1 : 0);
            }
        }
        const PostedAmounts& posted = ledger.postedAmounts();
        const std::vector<PostedAmounts::Sum> steadySums = posted.sums(steady.from, steady.through);
        // With equal ranges the second summation is skipped and `restartingSums` stays empty, so
        // the `!same` test below must guard every index into it.
        const bool same = steady.from == restarting.from && steady.through == restarting.through;
        const std::vector<PostedAmounts::Sum> restartingSums =
            same ? std::vector<PostedAmounts::Sum>() : posted.sums(restarting.from, restarting.through);
        for (std::size_t i = 0; i < posted.accounts().size(); ++i) {
            const auto found = index_.find(posted.accounts()[i]);
            if (found == index_.end()) continue;
            const std::size_t place = found->second;
            sums_[place] = (restarts[place] != 0 && !same ? restartingSums : steadySums)[i].amount;
        }
    }
    // One range for every account.
    ChartNetDebits(const Ledger& ledger, const CountedDays& all) : ChartNetDebits(ledger, all, all) {}

    /// The net debit of an account of the chart.
    [[nodiscard]] const Decimal& of(const Account& account) const { return sums_[index_.at(account.id)]; }

private:
    // Place of each chart account in `sums_`; `of` reads it with `at`, which throws
    // `std::out_of_range` for an id outside the chart.
    std::unordered_map<Uuid, std::size_t> index_;
    std::vector<Decimal> sums_;
};

Decimal sum(const std::vector<StatementLine>& lines) {
    Decimal total;
    for (const StatementLine& line : lines) total += line.amount;
    return total;
}

// Income less expenses of the chart's income and expense accounts.
Decimal earnings(const Ledger& ledger, const ChartNetDebits& netDebits) {
    Decimal netDebit;
    for (const Account& account : ledger.accounts()) {
        if (Ledger::restartsEachYear(account)) netDebit += netDebits.of(account);
    }
    // Net debits count credits as negative: income of 1000 and expenses of 400 add up to -600,
    // which negates to a profit of 600.
    return -netDebit;
}

} // namespace

Decimal ProfitAndLoss::totalIncome() const { return sum(income); }
Decimal ProfitAndLoss::totalExpenses() const { return sum(expenses); }

Decimal BalanceSheet::totalAssets() const { return sum(assets); }
Decimal BalanceSheet::totalLiabilities() const { return sum(liabilities); }
// Earnings belong to no equity account, so they are added here for `isBalanced` to hold.
Decimal BalanceSheet::totalEquity() const { return sum(equity) + currentEarnings; }

std::vector<TrialBalanceRow> trialBalance(const Ledger& ledger, LocalDate asOf) {
    const LocalDate yearStart = FiscalYear::start(asOf, ledger.fiscalYearStartMonth());
    const ChartNetDebits netDebits(ledger, CountedDays{std::nullopt, asOf}, CountedDays{yearStart, asOf});
    std::vector<TrialBalanceRow> rows;
    for (const Account& account : ledger.accounts()) {
        const Decimal& n = netDebits.of(account);
        if (n.isZero()) continue;
        // A net debit of -250 becomes debit 0 and credit 250.
        rows.push_back(TrialBalanceRow{account, n.signum() > 0 ? n : Decimal(), n.signum() < 0 ? -n : Decimal()});
    }
    return rows;
}

ProfitAndLoss profitAndLoss(const Ledger& ledger, LocalDate from, LocalDate to) {
    const ChartNetDebits netDebits(ledger, CountedDays{from, to});
    ProfitAndLoss result{from, to, {}, {}};
    for (const Account& account : ledger.accounts()) {
        if (!Ledger::restartsEachYear(account)) continue;
        const Decimal amount = Ledger::naturalSign(account.type, netDebits.of(account));
        if (amount.isZero()) continue;
        (account.type == AccountType::income ? result.income : result.expenses).push_back({account, amount});
    }
    return result;
}

BalanceSheet balanceSheet(const Ledger& ledger, LocalDate asOf) {
    const ChartNetDebits netDebits(ledger, CountedDays{std::nullopt, asOf});
    // The range has no first day, so these earnings span all fiscal years through `asOf`.
    BalanceSheet sheet{asOf, {}, {}, {}, earnings(ledger, netDebits)};
    for (const Account& account : ledger.accounts()) {
        std::vector<StatementLine>* lines = nullptr;
        switch (account.type) {
        case AccountType::asset: lines = &sheet.assets; break;
        case AccountType::liability: lines = &sheet.liabilities; break;
        case AccountType::equity: lines = &sheet.equity; break;
        case AccountType::income:
        // `continue` moves the account loop on, so `lines` is not dereferenced while null; these
        // accounts are already in `currentEarnings`.
        case AccountType::expense: continue;
        }
        const Decimal amount = Ledger::naturalSign(account.type, netDebits.of(account));
        if (!amount.isZero()) lines->push_back({account, amount});
    }
    return sheet;
}

Decimal earlierYearsEarnings(const Ledger& ledger, LocalDate asOf) {
    const LocalDate yearStart = FiscalYear::start(asOf, ledger.fiscalYearStartMonth());
    // No day comes before the first a date can hold.
    if (yearStart == LocalDate(LocalDate::minYear, 1, 1)) return Decimal();
    // Ends on the last day of the previous fiscal year: a start of 1 January 2024 counts through
    // 31 December 2023.
    const ChartNetDebits netDebits(ledger, CountedDays{std::nullopt, yearStart.addingDays(-1)});
    return earnings(ledger, netDebits);
}

IncomeTaxReserve incomeTaxReserve(const Ledger& ledger, LocalDate yearStart, LocalDate asOf, Decimal rate,
                                  Decimal alreadyPaid) {
    // A loss is passed on as a negative profit, not raised to 0 here.
    return IncomeTaxReserve{profitAndLoss(ledger, yearStart, asOf).netIncome(), rate, alreadyPaid};
}

} // namespace kelvo
