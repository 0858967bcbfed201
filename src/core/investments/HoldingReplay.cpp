#include "core/investments/HoldingReplay.h"

#include <algorithm>

#include "core/investments/HoldingFacts.h"

namespace kelvo {
namespace {

using TradeElement = std::shared_ptr<const InvestmentTrade>;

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
    const auto addLot = [&](const Decimal& quantity, const Decimal& native) {
        const Decimal converted = tradeConversion(native, trade.rate, terms.scale);
        ledger.quantity += quantity;
        ledger.costNative += native;
        ledger.cost += converted;
        ledger.lots.push_back({quantity, native, converted});
        return converted;
    };
    switch (trade.kind) {
    case TradeKind::buy: addLot(trade.quantity, trade.quantity * price + trade.fees); break;
    case TradeKind::sell: {
        const RemovedCost taken = ledger.remove(trade.quantity, trade.costMethod.value_or(terms.method), terms.scale);
        if (counted) {
            ledger.realized += tradeConversion(trade.quantity * price - trade.fees, trade.rate, terms.scale) - taken.cost;
        }
        return taken;
    }
    case TradeKind::income: {
        const Decimal net = trade.amount - trade.taxWithheld;
        if (counted) ledger.income += tradeConversion(net, trade.rate, terms.scale);
        if (trade.reinvested) addLot(trade.quantity, net);
        break;
    }
    case TradeKind::fee:
        if (counted) ledger.income -= tradeConversion(trade.amount, trade.rate, terms.scale);
        break;
    case TradeKind::opening: {
        const Decimal converted = addLot(trade.quantity, trade.quantity * price);
        if (trade.openingValue) ledger.revaluation += *trade.openingValue - converted;
        break;
    }
    case TradeKind::split: {
        const Decimal ratio = trade.splitRatio.value_or(Decimal(1));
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
    for (const TradeElement& trade : books.trades.elements()) {
        if (trade->holdingID == holdingID) history.trades.push_back(trade);
    }
    for (const InvestmentRevaluation& revaluation : books.revaluations) {
        const auto change = revaluation.changes.find(holdingID);
        if (change != revaluation.changes.end()) history.revaluations.emplace_back(revaluation.date, change->second);
    }
    sortHistory(history);
    return history;
}

InvestmentIndex::InvestmentIndex(const Workspace& books) : trades_(books.trades), revaluations_(books.revaluations) {
    for (const TradeElement& trade : trades_.elements()) {
        histories_[trade->holdingID].trades.push_back(trade);
        if (trade->entryID) tradeOwners_.try_emplace(*trade->entryID, trade.get());
    }
    for (const InvestmentRevaluation& revaluation : revaluations_) {
        for (const auto& [holdingID, change] : revaluation.changes) {
            histories_[holdingID].revaluations.emplace_back(revaluation.date, change);
        }
        if (revaluation.entryID) revaluationOwners_.try_emplace(*revaluation.entryID, &revaluation);
    }
    for (auto& [holdingID, history] : histories_) sortHistory(history);
}

const HoldingHistory& InvestmentIndex::history(const Uuid& holdingID) const {
    static const HoldingHistory none;
    const auto found = histories_.find(holdingID);
    return found == histories_.end() ? none : found->second;
}

std::pair<const InvestmentTrade*, const InvestmentRevaluation*> InvestmentIndex::owner(const Uuid& entryID) const {
    if (const auto trade = tradeOwners_.find(entryID); trade != tradeOwners_.end()) return {trade->second, nullptr};
    if (const auto revaluation = revaluationOwners_.find(entryID); revaluation != revaluationOwners_.end()) {
        return {nullptr, revaluation->second};
    }
    return {nullptr, nullptr};
}

ReplayTerms ReplayTerms::of(const Workspace& books, const Holding& holding) {
    return {books.reporting.minorUnits(), books.investmentSettings.costMethod, properties(holding.type).pricedInPercent};
}

HoldingLedger replay(const ReplayTerms& terms, const HoldingHistory& history, LocalDate through,
                     const std::optional<Uuid>& stopBefore, std::optional<LocalDate> from, const SaleVisitor& onSale) {
    HoldingLedger ledger;
    auto revaluation = history.revaluations.begin();
    const auto revaluationsEnd = std::find_if(history.revaluations.begin(), history.revaluations.end(),
                                              [&](const auto& r) { return through < r.first; });
    for (const TradeElement& element : history.trades) {
        const InvestmentTrade& trade = *element;
        if (through < trade.date) break;
        for (; revaluation != revaluationsEnd && revaluation->first < trade.date; ++revaluation) {
            ledger.revaluation += revaluation->second;
        }
        if (stopBefore && *stopBefore == trade.id) return ledger;
        const bool counted = !from || *from <= trade.date;
        const Decimal heldBefore = ledger.quantity;
        const std::optional<RemovedCost> taken = apply(ledger, trade, terms, counted);
        if (taken && onSale) onSale(trade, heldBefore, *taken);
    }
    for (; revaluation != revaluationsEnd; ++revaluation) ledger.revaluation += revaluation->second;
    return ledger;
}

HoldingLedger replay(const Workspace& books, const Holding& holding, LocalDate through,
                     const std::optional<Uuid>& stopBefore, std::optional<LocalDate> from) {
    return replay(ReplayTerms::of(books, holding), holdingHistory(books, holding.id), through, stopBefore, from);
}

Decimal unitPrice(const InvestmentTrade& trade, bool pricedInPercent) {
    return pricedInPercent ? trade.price / Decimal(100) : trade.price;
}

Decimal tradeConversion(const Decimal& native, const Decimal& rate, int scale) {
    const Decimal converted = rate > Decimal(0) && rate != Decimal(1) ? native / rate : native;
    return converted.rounded(scale, RoundingMode::plain);
}

std::optional<Decimal> costAtRate(const Workspace& books, const Holding& holding, const Decimal& native, LocalDate day) {
    if (holding.currency == books.reporting) return std::nullopt;
    const std::optional<Decimal> rate = books.rates.rate(holding.currency, day);
    if (!rate || *rate <= Decimal(0)) return std::nullopt;
    return (native / *rate).rounded(books.reporting.minorUnits(), RoundingMode::plain);
}

InvestmentValuation valuationOf(const Workspace& books, const Holding& holding) {
    return holding.valuation.value_or(valuationOf(books.investmentSettings, holding.type));
}

} // namespace kelvo
