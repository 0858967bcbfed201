/*
 * Turns replayed ledgers into positions and totals. `positionOn` adds price, valuation and
 * staleness to a ledger, and the `position` overloads replay first and then call it. The functions
 * that go through all holdings build one `InvestmentIndex` up front, so the trades are sorted into
 * histories once instead of being searched again for each holding. Nothing is cached between
 * calls.
 */
#include "core/investments/HoldingPositions.h"

#include <algorithm>

#include "core/dates/FiscalYear.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/Holdings.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/ledger/Ledger.h"

namespace kelvo {
namespace {

// A cost of zero would divide by zero, so it gives no percentage. A value of 100 against a cost of
// 80 gives 25.
std::optional<Decimal> percentOf(const Decimal& value, const Decimal& cost) {
    if (!(cost > Decimal(0))) return std::nullopt;
    return ((value - cost) / cost * Decimal(100)).rounded(1, RoundingMode::plain);
}

} // namespace

std::optional<Decimal> HoldingPosition::unrealizedPercent() const { return percentOf(value, cost); }

std::optional<Decimal> HoldingPosition::averageCost() const {
    if (!isOpen()) return std::nullopt;
    return costNative / quantity;
}

std::optional<Decimal> InvestmentSummary::unrealizedPercent() const { return percentOf(value, cost); }

HoldingPosition position(const Workspace& books, const Holding& holding, const HoldingHistory& history, LocalDate asOf,
                         std::optional<LocalDate> from) {
    return positionOn(books, holding, replay(ReplayTerms::of(books, holding), history, asOf, std::nullopt, from), asOf);
}

HoldingPosition positionOn(const Workspace& books, const Holding& holding, const HoldingLedger& ledger, LocalDate asOf) {
    HoldingPosition result;
    result.holding = holding;
    // `price` below points into this copy of the holding, which lives as long as the result is
    // being filled.
    const Holding& h = result.holding;
    result.quantity = ledger.quantity;
    result.costNative = ledger.costNative;
    result.cost = ledger.cost;
    result.revaluation = ledger.revaluation;
    result.realized = ledger.realized;
    result.income = ledger.income;
    const PricePoint* price = priceOn(h, asOf);
    if (price) result.price = *price;
    result.valuation = valuationOf(books, h);
    // The starting value, kept by deposits and by holdings without a usable price. For a foreign
    // currency it is the native cost at the day's rate, so it can differ from `cost`: 1000 booked
    // at 1.25 cost 800, but is worth 1000 at a rate of 1. In the reporting currency, or without a
    // rate, the booked cost stands.
    result.value = costAtRate(books, h, ledger.costNative, asOf).value_or(ledger.cost);
    const bool deposit = h.type == InvestmentType::deposits;
    if (price && !deposit) {
        // A price in another currency converts only at a rate above zero (the only ones the
        // table gives): without one it is never taken one to one, and the value stays at cost.
        const std::optional<Decimal> rate =
            h.currency == books.reporting ? std::optional(Decimal(1)) : books.rates.rate(h.currency, asOf);
        if (rate) {
            // 10 units worth 50 each at a rate of 1.25 give 400. Rounding comes last, so the unit
            // value and the conversion keep their full precision.
            result.value = (ledger.quantity * unitValue(h, price->price) / *rate)
                               .rounded(books.reporting.minorUnits(), RoundingMode::plain);
        } else {
            result.lacksRate = true;
        }
    }
    // A price exactly 30 days old still counts as fresh, one of 31 days does not. The null test
    // must stay ahead of the date test, which reads through the pointer.
    result.isStale = !deposit && result.isOpen() && (!price || asOf.daysSince(price->date) > 30);
    return result;
}

HoldingPosition position(const Workspace& books, const Holding& holding, LocalDate asOf,
                         std::optional<LocalDate> from) {
    // The stored record wins over the one passed in, so unsaved changes to the price list or
    // valuation of `holding` have no effect here. The namespace is spelled out because the
    // parameter hides the function of the same name.
    const Holding* stored = kelvo::holding(books, holding.id);
    const Holding& h = stored ? *stored : holding;
    return position(books, h, holdingHistory(books, h.id), asOf, from);
}

std::vector<HoldingPosition> positions(const Workspace& books, LocalDate asOf, std::optional<LocalDate> from,
                                       bool includeClosed) {
    const InvestmentIndex index(books);
    std::vector<HoldingPosition> result;
    for (const Holding& holding : books.holdings) {
        if (holding.isArchived) continue;
        // `from` limits only the realized gains and income; the quantity and costs still come from
        // the whole history.
        HoldingPosition p = position(books, holding, index.history(holding.id), asOf, from);
        if (includeClosed || p.isOpen()) result.push_back(std::move(p));
    }
    return result;
}

Decimal investmentsValue(const Workspace& books, LocalDate asOf) {
    Decimal total;
    for (const HoldingPosition& p : positions(books, asOf, std::nullopt, false)) total += p.value;
    return total;
}

InvestmentSummary investmentSummary(const Workspace& books, LocalDate asOf, const std::optional<Uuid>& accountID) {
    const int month = books.tax.fiscalYearStartMonth;
    // A start month outside 1 to 12 falls back to 1 rather than reaching the date arithmetic.
    const LocalDate start = FiscalYear::start(asOf, month >= 1 && month <= 12 ? month : 1);
    InvestmentSummary summary;
    // An archived holding was sold or paid out in its time: its gains and income of the year
    // count as the profit and loss counts them, while its position is no longer listed.
    const InvestmentIndex index(books);
    for (const Holding& holding : books.holdings) {
        if (accountID && holding.accountID != *accountID) continue;
        const HoldingPosition p = position(books, holding, index.history(holding.id), asOf, start);
        // Added ahead of the filter below, so a holding sold out during the year still brings in
        // its gains although it no longer adds to value or cost.
        summary.realized += p.realized;
        summary.income += p.income;
        if (holding.isArchived || !p.isOpen()) continue;
        summary.value += p.value;
        summary.cost += p.cost;
        summary.booked += p.booked();
        ++summary.openCount;
        if (p.isStale && p.valuation == InvestmentValuation::market) ++summary.staleCount;
        if (p.price && (!summary.latestPriceDate || *summary.latestPriceDate < p.price->date)) {
            summary.latestPriceDate = p.price->date;
        }
        std::vector<CurrencyCode>& missing = summary.missingRates;
        if (p.lacksRate && std::find(missing.begin(), missing.end(), holding.currency) == missing.end()) {
            // The search above keeps out duplicates, and inserting at the upper bound keeps the
            // list sorted as it grows.
            missing.insert(std::upper_bound(missing.begin(), missing.end(), holding.currency), holding.currency);
        }
    }
    return summary;
}

std::optional<InvestmentCheck> investmentCheck(const Workspace& books, LocalDate asOf) {
    if (books.holdings.empty()) return std::nullopt;
    InvestmentCheck check;
    const std::unordered_set<Uuid> managed = investmentAccountIDs(books);
    const std::unordered_map<Uuid, Decimal> netDebits = ledgerOf(books).netDebits(std::nullopt, asOf);
    for (const Account& account : books.accounts) {
        const auto net = netDebits.find(account.id);
        // An account without a net debit through `asOf` adds nothing.
        if (managed.contains(account.id) && net != netDebits.end()) {
            check.ledger += Ledger::naturalSign(account.type, net->second);
        }
    }
    const InvestmentIndex index(books);
    for (const Holding& holding : books.holdings) {
        // Archived holdings stay in because the account balances are not split by holding: leaving
        // out one that still carries a book value would show up as a difference.
        check.holdings += position(books, holding, index.history(holding.id), asOf, std::nullopt).booked();
    }
    return check;
}

} // namespace kelvo
