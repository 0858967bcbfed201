/*
 * Works out what the company is worth under the books' valuation rule, and the revenue and profit
 * growth beside it, as of one day. A date range is chosen first, the profit and loss for it is
 * read through businessResults, and the sums then feed either the rule's basis or the growth
 * figures. Ratios are not stored with the figures but computed on request, and come back as none
 * where there is nothing sound to divide by. No state is kept between calls.
 */
#include "core/analytics/CompanyValue.h"

#include "core/analytics/RecurringRevenue.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/RealizedSales.h"
#include "core/ledger/LedgerStatements.h"

namespace kelvo {
namespace {

// Answers none when the whole is missing, zero or negative, so that a caller can tell "no
// comparison" from "no change": 30 of 120 gives 0.25, 30 of 0 gives none.
std::optional<Decimal> fraction(const Decimal& part, const std::optional<Decimal>& whole) {
    if (!whole || !(*whole > Decimal(0))) return std::nullopt;
    return part / *whole;
}

Decimal revenue(const AnalyticsBooks& books, LocalDate from, LocalDate to) {
    return businessResults(books.books(), books.ledger(), from, to).totalIncome();
}

} // namespace

// The prior figure is tested here because it is dereferenced before fraction can check it. Revenue
// of 150 after 120 gives 0.25.
std::optional<Decimal> GrowthFigures::ttmGrowth() const {
    return revenuePriorTTM ? fraction(revenueTTM - *revenuePriorTTM, revenuePriorTTM) : std::nullopt;
}

std::optional<Decimal> GrowthFigures::yearOnYear() const {
    return lastYearMonthRevenue ? fraction(monthRevenue - *lastYearMonthRevenue, lastYearMonthRevenue) : std::nullopt;
}

std::optional<Decimal> GrowthFigures::ttmMargin() const { return fraction(profitTTM, revenueTTM); }

std::pair<LocalDate, LocalDate> trailingTwelveMonths(LocalDate today) {
    // Both ends count, so the extra day keeps the same date from being counted twice. For
    // 2024-02-29, twelve months back clamps to 2023-02-28 and the range starts on 2023-03-01.
    return {today.addingMonths(-12).addingDays(1), today};
}

std::pair<Decimal, Decimal> trailingTwelveMonthsResult(const AnalyticsBooks& books, LocalDate today) {
    const auto [from, to] = trailingTwelveMonths(today);
    const ProfitAndLoss result = businessResults(books.books(), books.ledger(), from, to);
    return {result.totalIncome(), result.netIncome()};
}

Decimal basisAmount(const AnalyticsBooks& books, CompanyValuation::Basis basis, LocalDate today) {
    using B = CompanyValuation::Basis;
    switch (basis) {
    case B::revenueTTM: return trailingTwelveMonthsResult(books, today).first;
    case B::profitTTM: return trailingTwelveMonthsResult(books, today).second;
    case B::mrr: return monthlyRecurringRevenue(books, today, today);
    case B::arr: return monthlyRecurringRevenue(books, today, today) * Decimal(12);
    // A fixed valuation has no basis; it leaves the switch for the zero below, and companyValue
    // takes the rule's own amount instead.
    case B::fixed: break;
    }
    return Decimal(0);
}

std::optional<ValuationResult> companyValue(const AnalyticsBooks& books, LocalDate today) {
    const std::optional<CompanyValuation>& rule = books.books().valuation;
    if (!rule) return std::nullopt;
    ValuationResult result;
    result.basisAmount = basisAmount(books, rule->basis, today);
    // A fixed amount is taken as entered, with neither multiple nor rounding. Otherwise the
    // unrounded basis is multiplied first and rounded once: 1234.567 × 3 = 3703.701 becomes
    // 3703.70 at 2 places.
    result.base = rule->basis == CompanyValuation::Basis::fixed
                      ? rule->amount
                      : (result.basisAmount * rule->multiple).rounded(books.scale(), RoundingMode::plain);
    // One switch governs both figures, so cash is not added without the liabilities being taken
    // off.
    if (rule->cashLessOwed) {
        result.cash = books.ledger().cash(today);
        for (const StatementLine& line : balanceSheet(books.ledger(), today).liabilities) result.owed += line.amount;
    }
    if (rule->includeInvestments && !books.books().holdings.empty()) {
        result.investments = investmentsValue(books.books(), today);
    }
    result.value = result.base + result.cash - result.owed + result.investments;
    return result;
}

GrowthFigures growthFigures(const AnalyticsBooks& books, LocalDate asOf) {
    GrowthFigures figures;
    figures.since = books.analyticsStart();
    const auto [from, to] = trailingTwelveMonths(asOf);
    std::tie(figures.revenueTTM, figures.profitTTM) = trailingTwelveMonthsResult(books, asOf);
    figures.allTimeRevenue = revenue(books, figures.since.value_or(LocalDate(1900, 1, 1)), asOf);
    const LocalDate priorStart = from.addingMonths(-12);
    // The earlier year is compared only if the books reach back to its first day, since a part
    // year would overstate growth. For 2024-06-30 that day is 2022-07-01; books starting on
    // 2022-07-02 leave it none.
    if (figures.since && !(priorStart < *figures.since)) {
        figures.revenuePriorTTM = revenue(books, priorStart, from.addingDays(-1));
    }
    const LocalDate monthStart = asOf.startOfMonth();
    // Runs to the month's end even when asOf falls earlier, so that it spans the same whole month
    // as last year's figure.
    figures.monthRevenue = revenue(books, monthStart, asOf.endOfMonth());
    const LocalDate lastYear = monthStart.addingMonths(-12);
    if (figures.since && !(lastYear < *figures.since)) {
        figures.lastYearMonthRevenue = revenue(books, lastYear, lastYear.endOfMonth());
    }
    return figures;
}

} // namespace kelvo
