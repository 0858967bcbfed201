/*
 * Rebuilds the units, costs, gains and income of a holding by applying its trades one by one to a
 * `HoldingLedger`. A history comes from `holdingHistory` for one holding or from `InvestmentIndex`
 * for all of them, and `ReplayTerms` supplies the scales, cost method and pricing. `replay` runs
 * to one date, `replayThrough` records the ledger on several, and `HeldQuantities` follows the
 * units alone. The walks stop at the first trade past their date, so they depend on the history
 * being sorted. The conversion functions at the end give trades their booked amounts.
 */
#include "core/investments/HoldingReplay.h"

#include <algorithm>

#include "core/books/TradeIndex.h"
#include "core/investments/HoldingFacts.h"
#include "core/records/InvestmentRevaluation.h"

namespace kelvo {
namespace {

using TradeElement = std::shared_ptr<const InvestmentTrade>;

// The sort must be stable: trades of one day keep their stored order, which decides whether a sale
// finds the units bought that same day.
void sortHistory(HoldingHistory& history) {
    std::stable_sort(history.trades.begin(), history.trades.end(),
                     [](const TradeElement& a, const TradeElement& b) { return a->date < b->date; });
    std::stable_sort(history.revaluations.begin(), history.revaluations.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

/// Applies one trade to `ledger`; for a sale returns what it took out.
std::optional<RemovedCost> apply(HoldingLedger& ledger, const InvestmentTrade& trade, const ReplayTerms& terms,
                                 bool counted) {
    const Decimal price = unitPrice(trade, terms.pricedInPercent);
    // Converted as the trade's entry books it, so that a holding sold out leaves nothing on its
    // account and the gains are the ones booked.
    const auto booked = [&](const Decimal& native) {
        return bookedConversion(native, trade.rate, terms.nativeScale, terms.scale);
    };
    // Units, costs and lot are added together, because `remove` works from the totals and the lots
    // side by side. The converted amount is returned for the opening case, which compares it with
    // the opening value.
    const auto addLot = [&](const Decimal& quantity, const Decimal& native, const Decimal& converted) {
        ledger.quantity += quantity;
        ledger.costNative += native;
        ledger.cost += converted;
        if (ledger.tracksLots) ledger.lots.push_back({quantity, native, converted});
        return converted;
    };
    switch (trade.kind) {
    case TradeKind::buy: {
        // Fees become part of the cost: 10 units at 20 with fees of 5 cost 205.
        const Decimal native = trade.quantity * price + trade.fees;
        addLot(trade.quantity, native, booked(native));
        break;
    }
    case TradeKind::sell: {
        const RemovedCost taken = ledger.remove(trade.quantity, trade.costMethod.value_or(terms.method), terms.scale);
        // `counted` holds back only gains and income. A trade before the start date must still
        // change units, costs and lots, or later sales would be costed wrongly.
        if (counted) {
            // Fees lower the proceeds: 4 units at 30 with fees of 2 bring 118, and against a cost
            // of 82 the gain is 36.
            ledger.realized += booked(trade.quantity * price - trade.fees) - taken.cost;
        }
        return taken;
    }
    case TradeKind::income: {
        // The entry rounds the amount and the tax withheld apart and books their difference.
        const Decimal net = trade.amount - trade.taxWithheld;
        // At two places, 10.005 less 1.004 withheld gives 10.01 - 1.00 = 9.01, where rounding the
        // difference would give 9.00.
        const Decimal converted = booked(trade.amount.rounded(terms.nativeScale, RoundingMode::plain) -
                                         trade.taxWithheld.rounded(terms.nativeScale, RoundingMode::plain));
        if (counted) ledger.income += converted;
        // Reinvested income counts as income and also becomes a lot that costs the net amount.
        // With a quantity of zero, that lot carries cost but no units.
        if (trade.reinvested) addLot(trade.quantity, net, converted);
        break;
    }
    case TradeKind::fee:
        if (counted) ledger.income -= booked(trade.amount);
        break;
    case TradeKind::opening: {
        const Decimal native = trade.quantity * price;
        const Decimal converted = addLot(trade.quantity, native, booked(native));
        // A cost of 1000 with an opening value of 1200 puts 200 into the revaluation, so that cost
        // and revaluation together give the opening value.
        if (trade.openingValue) ledger.revaluation += *trade.openingValue - converted;
        break;
    }
    case TradeKind::split: {
        const Decimal ratio = trade.splitRatio.value_or(Decimal(1));
        // A split changes units, never cost: 10 units costing 200 become 20 at a ratio of 2, still
        // costing 200. A missing ratio counts as 1, and one of zero or below changes nothing.
        if (ratio > Decimal(0)) {
            ledger.quantity *= ratio;
            for (HoldingLedger::Lot& lot : ledger.lots) lot.quantity *= ratio;
        }
        break;
    }
    }
    return std::nullopt;
}

} // namespace

HoldingHistory holdingHistory(const Workspace& books, const Uuid& holdingID) {
    HoldingHistory history;
    for (const std::size_t at : TradeIndex::positionsOf(books.trades, holdingID)) {
        history.trades.push_back(books.trades.element(at));
    }
    for (const InvestmentRevaluation& revaluation : books.revaluations) {
        const auto change = revaluation.changes.find(holdingID);
        if (change != revaluation.changes.end()) history.revaluations.emplace_back(revaluation.date, change->second);
    }
    sortHistory(history);
    return history;
}

InvestmentIndex::InvestmentIndex(const Workspace& books) {
    histories_.reserve(books.holdings.size());
    // One pass files every trade under its holding; calling `holdingHistory` for each holding
    // would go through all the revaluations each time.
    for (const TradeElement& trade : books.trades.elements()) histories_[trade->holdingID].trades.push_back(trade);
    for (const InvestmentRevaluation& revaluation : books.revaluations) {
        for (const auto& [holdingID, change] : revaluation.changes) {
            histories_[holdingID].revaluations.emplace_back(revaluation.date, change);
        }
    }
    for (auto& [holdingID, history] : histories_) sortHistory(history);
}

const HoldingHistory& InvestmentIndex::history(const Uuid& holdingID) const {
    // A holding without trades or revaluations gets this one empty history, which outlives the
    // index. A reference to a history that was found is valid only while the index lives.
    static const HoldingHistory none;
    const auto found = histories_.find(holdingID);
    return found == histories_.end() ? none : found->second;
}

ReplayTerms ReplayTerms::of(const Workspace& books, const Holding& holding) {
    ReplayTerms terms;
    terms.scale = books.reporting.minorUnits();
    terms.method = books.investmentSettings.costMethod;
    terms.nativeScale = holding.currency.minorUnits();
    terms.pricedInPercent = properties(holding.type).pricedInPercent;
    return terms;
}

namespace {

// Where a replay through `through` may drop the lots: after the trade at the index given, the
// last first-in-first-out sale, no sale reads them. The count of trades (never reached) while
// the terms keep the lots; `ledger` then tracks lots only when some sale reads them.
std::size_t lotsNeededThrough(const ReplayTerms& terms, const HoldingHistory& history, LocalDate through,
                              HoldingLedger& ledger) {
    std::size_t last = history.trades.size();
    if (terms.keepLots) return last;
    ledger.tracksLots = false;
    for (std::size_t i = 0; i < history.trades.size() && !(through < history.trades[i]->date); ++i) {
        const InvestmentTrade& trade = *history.trades[i];
        if (trade.kind == TradeKind::sell && trade.costMethod.value_or(terms.method) == CostMethod::fifo) {
            // There is no early exit, so the last match wins. For a purchase, a first-in-first-out
            // sale, a purchase and an average cost sale the result is 1, and the lots are dropped
            // after the second trade.
            last = i;
            ledger.tracksLots = true;
        }
    }
    return last;
}

} // namespace

HoldingLedger replay(const ReplayTerms& terms, const HoldingHistory& history, LocalDate through,
                     const std::optional<Uuid>& stopBefore, std::optional<LocalDate> from, const SaleVisitor& onSale) {
    HoldingLedger ledger;
    // This must run before the first trade is applied, since it sets whether the ledger tracks
    // lots at all.
    const std::size_t lotsNeededThrough = kelvo::lotsNeededThrough(terms, history, through, ledger);
    std::size_t at = 0;
    auto revaluation = history.revaluations.begin();
    const auto revaluationsEnd = std::find_if(history.revaluations.begin(), history.revaluations.end(),
                                              [&](const auto& r) { return through < r.first; });
    for (const TradeElement& element : history.trades) {
        const InvestmentTrade& trade = *element;
        if (through < trade.date) break;
        // Revaluations of earlier days go in before the trade, because a sale takes out its share
        // of what is booked by then. One dated on the trade's own day waits until the trades of
        // that day are done.
        for (; revaluation != revaluationsEnd && revaluation->first < trade.date; ++revaluation) {
            ledger.revaluation += revaluation->second;
        }
        // The ledger returned here holds the revaluations of earlier days but not those of the
        // trade's own day. An id that is not met lets the replay run on to `through`.
        if (stopBefore && *stopBefore == trade.id) return ledger;
        const bool counted = !from || *from <= trade.date;
        // Read before `apply`, which changes the quantity.
        const Decimal heldBefore = ledger.quantity;
        const std::optional<RemovedCost> taken = apply(ledger, trade, terms, counted);
        if (taken && onSale) onSale(trade, heldBefore, *taken);
        // The index is that of the trade just applied, so the lots go only once the last sale that
        // needs them has read them.
        if (at++ == lotsNeededThrough) {
            ledger.tracksLots = false;
            ledger.lots.clear();
        }
    }
    // Adds what is left after the last trade, including revaluations on that trade's own day.
    for (; revaluation != revaluationsEnd; ++revaluation) ledger.revaluation += revaluation->second;
    return ledger;
}

// `days` must be in ascending order. The trades and revaluations are walked once and never
// rewound, so an earlier day after a later one would get the later day's ledger, and `days.back()`
// sets how far sales are searched for.
std::vector<HoldingLedger> replayThrough(const ReplayTerms& terms, const HoldingHistory& history,
                                         const std::vector<LocalDate>& days) {
    std::vector<HoldingLedger> ledgers;
    if (days.empty()) return ledgers;
    ledgers.reserve(days.size());
    HoldingLedger ledger;
    // The lots are kept through the last first-in-first-out sale of the whole walk: kept longer
    // for an earlier day, they change none of its figures.
    const std::size_t lotsNeededThrough = kelvo::lotsNeededThrough(terms, history, days.back(), ledger);
    std::size_t next = 0;
    auto revaluation = history.revaluations.begin();
    for (const LocalDate& day : days) {
        for (; next < history.trades.size() && !(day < history.trades[next]->date); ++next) {
            const InvestmentTrade& trade = *history.trades[next];
            for (; revaluation != history.revaluations.end() && revaluation->first < trade.date; ++revaluation)
                ledger.revaluation += revaluation->second;
            (void)apply(ledger, trade, terms, true);
            if (next == lotsNeededThrough) {
                ledger.tracksLots = false;
                ledger.lots.clear();
            }
        }
        // The day's own revaluations, after its trades; a later trade would take them first.
        for (; revaluation != history.revaluations.end() && !(day < revaluation->first); ++revaluation)
            ledger.revaluation += revaluation->second;
        // Stores a copy of the ledger as it stands on this day, while the original goes on to the
        // next.
        ledgers.push_back(ledger);
    }
    return ledgers;
}

HeldQuantities::HeldQuantities(const ReplayTerms& terms, const HoldingHistory& history)
    : terms_(terms), history_(history) {
    // Quantities do not depend on the lots: they are not kept.
    ledger_.tracksLots = false;
}

// Continues from where the last call stopped, so the dates asked for must not go backwards: an
// earlier one returns the quantity already reached. Revaluations are left out because they do not
// change units.
Decimal HeldQuantities::through(LocalDate through) {
    for (; next_ < history_.trades.size() && !(through < history_.trades[next_]->date); ++next_) {
        (void)apply(ledger_, *history_.trades[next_], terms_, false);
    }
    return ledger_.quantity;
}

HoldingLedger replay(const Workspace& books, const Holding& holding, LocalDate through,
                     const std::optional<Uuid>& stopBefore, std::optional<LocalDate> from) {
    ReplayTerms terms = ReplayTerms::of(books, holding);
    // `costMethodExample` reads the open lots from this ledger. Without this, a holding with no
    // first-in-first-out sale would come back with none.
    terms.keepLots = true;
    return replay(terms, holdingHistory(books, holding.id), through, stopBefore, from);
}

Decimal unitPrice(const InvestmentTrade& trade, bool pricedInPercent) {
    return pricedInPercent ? trade.price / Decimal(100) : trade.price;
}

Decimal tradeConversion(const Decimal& native, const Decimal& rate, int scale) {
    // The rate is the amount of native currency for one unit of the reporting currency, so 125 at
    // 1.25 gives 100. A rate of zero or below leaves the amount unconverted instead of dividing by
    // it.
    const Decimal converted = rate > Decimal(0) && rate != Decimal(1) ? native / rate : native;
    return converted.rounded(scale, RoundingMode::plain);
}

Decimal bookedConversion(const Decimal& native, const Decimal& rate, int nativeScale, int scale) {
    // Rounding in the native currency first can change the result: at two places, 10.005 at a rate
    // of 2 becomes 10.01 and then 5.01, while converting directly would give 5.00.
    return tradeConversion(native.rounded(nativeScale, RoundingMode::plain), rate, scale);
}

std::optional<Decimal> costAtRate(const Workspace& books, const Holding& holding, const Decimal& native,
                                  LocalDate day) {
    // None here means that there is nothing to convert, and `positionOn` then uses the booked
    // cost.
    if (holding.currency == books.reporting) return std::nullopt;
    const std::optional<Decimal> rate = books.rates.rate(holding.currency, day);
    if (!rate || *rate <= Decimal(0)) return std::nullopt;
    return (native / *rate).rounded(books.reporting.minorUnits(), RoundingMode::plain);
}

InvestmentValuation valuationOf(const Workspace& books, const Holding& holding) {
    return holding.valuation.value_or(valuationOf(books.investmentSettings, holding.type));
}

} // namespace kelvo
