/*
 * Reports what the sales of a period brought and cost, and separates investment results from those
 * of the business. `realizedSales` finds the holdings sold, replays each one to collect the cost
 * of its sales, then walks the trades again to work out proceeds and sort the rows.
 * `businessResults` takes the ledger's profit and loss and removes the lines of the investment
 * result accounts, while `investmentEntryIDs` gathers the entries that trades and revaluations
 * point to. The books are only read.
 */
#include "core/investments/RealizedSales.h"

#include <algorithm>
#include <unordered_map>

#include "core/books/BooksStart.h"
#include "core/investments/HoldingReplay.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/investments/InvestmentOrdering.h"
#include "core/ledger/Ledger.h"

namespace kelvo {

std::vector<RealizedSale> realizedSales(const Workspace& books, LocalDate from, LocalDate to) {
    const auto inPeriod = [&](const InvestmentTrade& t) {
        return t.kind == TradeKind::sell && from <= t.date && t.date <= to;
    };
    std::unordered_map<Uuid, const Holding*> holdings;
    // The map points into `books.holdings` and copies nothing; should an id occur twice, the first
    // holding is used.
    for (const Holding& holding : books.holdings) holdings.try_emplace(holding.id, &holding);
    std::unordered_set<Uuid> sold;
    for (const InvestmentTrade& trade : books.trades) {
        // Sales whose holding is not in the books are dropped here, which is why the `at` lookups
        // further down cannot throw.
        if (inPeriod(trade) && holdings.contains(trade.holdingID)) sold.insert(trade.holdingID);
    }
    if (sold.empty()) return {};

    // One replay per holding sold, through the period's end: each sale's cost as it is applied,
    // keyed by the stored trade (the replay walks the books' own trade records).
    const InvestmentIndex index(books);
    // The keys are addresses of records in `books.trades`, so a copy of a trade, even an equal
    // one, would not be found in the lookup below.
    std::unordered_map<const InvestmentTrade*, Decimal> costs;
    for (const Uuid& holdingID : sold) {
        const Holding& holding = *holdings.at(holdingID);
        (void)replay(ReplayTerms::of(books, holding), index.history(holdingID), to, std::nullopt, std::nullopt,
                     [&](const InvestmentTrade& sale, const Decimal&, const RemovedCost& taken) {
                         // Nothing passed to the replay names `from`, so sales before the period
                         // are filtered out here.
                         if (inPeriod(sale)) costs[&sale] = taken.cost;
                     });
    }

    const int scale = books.reporting.minorUnits();
    std::vector<std::pair<std::string, RealizedSale>> keyed;
    std::unordered_map<Uuid, std::string> names;
    for (const InvestmentTrade& trade : books.trades) {
        // Buys, sales outside the period and sales the replay reported no cost for have no entry,
        // and so give no row.
        const auto cost = costs.find(&trade);
        if (cost == costs.end()) continue;
        const Holding& holding = *holdings.at(trade.holdingID);
        // The trade's own rate counts only for a foreign holding and only when above zero;
        // otherwise the amount is taken one to one.
        const Decimal rate = trade.rate > Decimal(0) && holding.currency != books.reporting ? trade.rate : Decimal(1);
        // Fees come off in the holding's currency, before conversion: 10 units at a unit price of
        // 55 less fees of 11 is 539, which at a rate of 1.1 makes proceeds of 490.
        const Decimal native = trade.quantity * unitPrice(trade, properties(holding.type).pricedInPercent) - trade.fees;
        // The name is composed once per holding and copied out of the cache, so moving it into the
        // row leaves the cached text intact for the next sale.
        auto name = names.try_emplace(holding.id, composed(holding.name)).first->second;
        keyed.emplace_back(
            std::move(name),
            RealizedSale{trade, holding, (native / rate).rounded(scale, RoundingMode::plain), cost->second});
    }
    // Two holdings with the same composed name are not kept apart: their sales mix by date, and
    // those of one day stay in the order of the trades.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second.trade.date < b.second.trade.date;
    });
    std::vector<RealizedSale> result;
    result.reserve(keyed.size());
    for (auto& [name, sale] : keyed) result.push_back(std::move(sale));
    return result;
}

ProfitAndLoss businessResults(const Workspace& books, LocalDate from, LocalDate to) {
    return businessResults(books, ledgerOf(books), from, to);
}

ProfitAndLoss businessResults(const Workspace& books, const Ledger& ledger, LocalDate from, LocalDate to) {
    // From the books' first day, as every report of a period counts: what is dated before it
    // is the opening position, never the period's revenue or profit.
    ProfitAndLoss result = profitAndLoss(ledger, countedFrom(books, from), to);
    const std::unordered_set<Uuid> results = investmentResultAccountIDs(books);
    if (results.empty()) return result;
    const auto isResult = [&](const StatementLine& line) { return results.contains(line.account.id); };
    // Lines are matched by account alone, so whatever else was posted to these accounts, by hand
    // for instance, leaves the business results too.
    std::erase_if(result.income, isResult);
    std::erase_if(result.expenses, isResult);
    return result;
}

std::unordered_set<Uuid> investmentEntryIDs(const Workspace& books) {
    std::unordered_set<Uuid> ids;
    for (const InvestmentTrade& trade : books.trades) {
        // A trade need not have an entry; those without one add nothing, and an id named more than
        // once is kept once.
        if (trade.entryID) ids.insert(*trade.entryID);
    }
    for (const InvestmentRevaluation& revaluation : books.revaluations) {
        if (revaluation.entryID) ids.insert(*revaluation.entryID);
    }
    return ids;
}

} // namespace kelvo
