#include "core/ledger/LedgerStatements.h"

#include <cstddef>
#include <optional>
#include <unordered_map>

#include "core/dates/FiscalYear.h"

namespace kelvo {
namespace {

// Net debits of the chart's accounts from one walk over the posted lines through `through`.
// `counts(restarts, date)` says whether a line of a (non-)restarting account on `date` is
// added. Lines of ids outside the chart are left out.
class ChartNetDebits {
public:
    template <typename Counts>
    ChartNetDebits(const Ledger& ledger, std::optional<LocalDate> from, LocalDate through, Counts&& counts) {
        const auto& accounts = ledger.accounts();
        index_.reserve(accounts.size());
        for (const Account& account : accounts) {
            if (index_.emplace(account.id, sums_.size()).second) {
                sums_.emplace_back();
                restarts_.push_back(Ledger::restartsEachYear(account));
            }
        }
        const PostedAmounts& posted = ledger.postedAmounts();
        const std::vector<std::size_t> places = posted.positions([&](const Uuid& id) {
            const auto found = index_.find(id);
            return found == index_.end() ? PostedAmounts::none : found->second;
        });
        posted.forEach(from, through, [&](const PostedAmounts::Row& row) {
            const std::size_t place = places[row.account];
            if (place == PostedAmounts::none) return;
            if (counts(restarts_[place] != 0, row.date)) sums_[place] += row.amount;
        });
    }

    /// The net debit of an account of the chart.
    [[nodiscard]] const Decimal& of(const Account& account) const { return sums_[index_.at(account.id)]; }

private:
    std::unordered_map<Uuid, std::size_t> index_;
    std::vector<Decimal> sums_;
    std::vector<char> restarts_;
};

bool countsAll(bool, LocalDate) { return true; }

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
    return -netDebit;
}

} // namespace

Decimal ProfitAndLoss::totalIncome() const { return sum(income); }
Decimal ProfitAndLoss::totalExpenses() const { return sum(expenses); }

Decimal BalanceSheet::totalAssets() const { return sum(assets); }
Decimal BalanceSheet::totalLiabilities() const { return sum(liabilities); }
Decimal BalanceSheet::totalEquity() const { return sum(equity) + currentEarnings; }

std::vector<TrialBalanceRow> trialBalance(const Ledger& ledger, LocalDate asOf) {
    const LocalDate yearStart = FiscalYear::start(asOf, ledger.fiscalYearStartMonth());
    const ChartNetDebits netDebits(ledger, std::nullopt, asOf,
                                   [&](bool restarts, LocalDate date) { return !restarts || date >= yearStart; });
    std::vector<TrialBalanceRow> rows;
    for (const Account& account : ledger.accounts()) {
        const Decimal& n = netDebits.of(account);
        if (n.isZero()) continue;
        rows.push_back(TrialBalanceRow{account, n.signum() > 0 ? n : Decimal(), n.signum() < 0 ? -n : Decimal()});
    }
    return rows;
}

ProfitAndLoss profitAndLoss(const Ledger& ledger, LocalDate from, LocalDate to) {
    const ChartNetDebits netDebits(ledger, from, to, countsAll);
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
    const ChartNetDebits netDebits(ledger, std::nullopt, asOf, countsAll);
    BalanceSheet sheet{asOf, {}, {}, {}, earnings(ledger, netDebits)};
    for (const Account& account : ledger.accounts()) {
        std::vector<StatementLine>* lines = nullptr;
        switch (account.type) {
        case AccountType::asset: lines = &sheet.assets; break;
        case AccountType::liability: lines = &sheet.liabilities; break;
        case AccountType::equity: lines = &sheet.equity; break;
        case AccountType::income:
        case AccountType::expense: continue;
        }
        const Decimal amount = Ledger::naturalSign(account.type, netDebits.of(account));
        if (!amount.isZero()) lines->push_back({account, amount});
    }
    return sheet;
}

Decimal earlierYearsEarnings(const Ledger& ledger, LocalDate asOf) {
    const LocalDate yearStart = FiscalYear::start(asOf, ledger.fiscalYearStartMonth());
    const ChartNetDebits netDebits(ledger, std::nullopt, asOf, [&](bool, LocalDate date) { return date < yearStart; });
    return earnings(ledger, netDebits);
}

IncomeTaxReserve incomeTaxReserve(const Ledger& ledger, LocalDate yearStart, LocalDate asOf, Decimal rate,
                                  Decimal alreadyPaid) {
    return IncomeTaxReserve{profitAndLoss(ledger, yearStart, asOf).netIncome(), rate, alreadyPaid};
}

} // namespace kelvo
