/*
 * Compares expense accounts across three ledger ranges and supplies the texts and bar shares for
 * the resulting table. table() sums each range once, looks the accounts up in those sums, filters
 * and sorts the rows, and totals what is left. The other functions are stateless and work on the
 * figures they are handed, such as a row's amount and a total.
 */
#include "app/views/analytics/model/OperatingCostModel.h"

#include <algorithm>
#include <unordered_map>

#include "app/l10n/Tr.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/analytics/Margins.h"

namespace kelvo::OperatingCostModel {

namespace {

// An account absent from the sums had no entry there and counts as zero, so callers need no check
// of their own.
Decimal valueOf(const std::unordered_map<Uuid, Decimal>& sums, const Uuid& id) {
    const auto found = sums.find(id);
    return found == sums.end() ? Decimal() : found->second;
}

} // namespace

Table table(const AnalyticsModel& m) {
    Table result;
    const LocalDate previous = m.month.addingMonths(-1);
    const LocalDate rangeStart = m.rangeFrom();
    result.bookedMonths = static_cast<std::int64_t>(m.booked().size());
    // At least 1, so a range without booked months does not divide by zero. With 3 booked months,
    // a range sum of 900 averages 300.
    const Decimal divisor(std::max<std::int64_t>(result.bookedMonths, 1));
    // One pass of the ledger per range, not one per account.
    const auto now = m.books->netDebits(m.month, m.asOf);
    // The earlier month is summed to its last day, whereas the current one stops at the as-of day.
    const auto before = m.books->netDebits(previous, previous.endOfMonth());
    const auto range = m.books->netDebits(rangeStart, m.asOf);

    std::unordered_map<Uuid, BudgetStatus> budgets;
    for (BudgetStatus& status : budgetStatus(*m.books, m.month)) budgets.try_emplace(status.account.id, std::move(status));

    // Holds until a cost of revenue account with a non-zero sum in the range turns up; those
    // accounts get no row either way.
    result.showsCostOfRevenueNote = true;
    for (const Account& account : m.workspace().accounts) {
        if (account.type != AccountType::expense) continue;
        if (isCostOfRevenue(account)) {
            if (!valueOf(range, account.id).isZero()) result.showsCostOfRevenueNote = false;
            continue;
        }
        if (m.books->isInvestmentResult(account.id)) continue;
        Row row{account, valueOf(now, account.id), valueOf(before, account.id),
                (valueOf(range, account.id) / divisor).rounded(m.books->scale(), RoundingMode::plain), std::nullopt};
        // Drops accounts without a figure in both months, even if the range has one. The totals
        // add up the remaining rows, so they match what the table lists.
        if (row.now.isZero() && row.before.isZero()) continue;
        if (const auto found = budgets.find(account.id); found != budgets.end()) row.budget = found->second;
        result.rows.push_back(std::move(row));
    }
    // The stable sort is what keeps accounts with equal amounts in workspace order.
    std::stable_sort(result.rows.begin(), result.rows.end(), [](const Row& a, const Row& b) { return a.now > b.now; });
    for (const Row& row : result.rows) {
        result.totalNow = result.totalNow + row.now;
        result.totalBefore = result.totalBefore + row.before;
        result.totalAverage = result.totalAverage + row.average;
    }
    return result;
}

// Rising costs take the negative tone: 120 after 100 is a 20% rise with an arrow, 80 after 100 a
// neutral 20% fall. A cost after a zero month is "new", as no percentage exists. Other bases of
// zero or less, and equal amounts, give no chip.
Change changeChip(const Decimal& now, const Decimal& before) {
    if (before.isZero() && now.signum() > 0) return {CardChip{kelvo::tr("new"), CardChip::Tone::negative, {}}};
    if (before.signum() <= 0 || now == before) return {};
    const Decimal change = (now - before) / before;
    const QString text = AnalyticsText::signedPercent(change * Decimal(100));
    if (change.signum() > 0) return {CardChip{text, CardChip::Tone::negative, QStringLiteral("arrow.up.right")}};
    return {CardChip{text, CardChip::Tone::neutral, {}}};
}

QString shareText(const Decimal& now, const Decimal& total) {
    if (total.signum() <= 0) return QStringLiteral("\u2014");
    return AnalyticsText::percent(now / total);
}

// An amount below zero draws an empty bar, while shareText() still prints its negative share.
double barShare(const Decimal& now, const Decimal& total) {
    if (total.signum() <= 0) return 0;
    return (std::max(now, Decimal()) / total).toDouble();
}

QString tableNumber(const Decimal& value, int scale) { return AnalyticsText::number(value, scale); }

QString overBudgetTip(const BudgetStatus& status, const CurrencyCode& currency) {
    return kelvo::tr("%@ of %@ · Planner", FigureText::piece(AnalyticsText::money(status.actual, currency)),
                     FigureText::piece(AnalyticsText::money(status.budget.monthly, currency)));
}

} // namespace kelvo::OperatingCostModel
