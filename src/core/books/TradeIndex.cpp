#include "core/books/TradeIndex.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace kelvo {
namespace {

// The index of one state of the trade list, attached to that state. Built whole when first
// asked for and never changed while attached to a state another list holds, so readers need
// no lock.
struct TradeLookups {
    std::unordered_map<Uuid, std::size_t> firstPosition;
    std::unordered_map<Uuid, std::vector<std::size_t>> byHolding;
    // How many trades name each entry.
    std::unordered_map<Uuid, std::size_t> entryNames;

    void add(const InvestmentTrade& trade, std::size_t at) {
        firstPosition.try_emplace(trade.id, at);
        byHolding[trade.holdingID].push_back(at);
        if (trade.entryID) ++entryNames[*trade.entryID];
    }
};

std::shared_ptr<TradeLookups> lookupsOf(const RecordList<InvestmentTrade>& trades) {
    return trades.attachment<TradeLookups>([](const RecordList<InvestmentTrade>& list) {
        auto made = std::make_shared<TradeLookups>();
        made->firstPosition.reserve(list.size());
        std::size_t i = 0;
        for (const InvestmentTrade& trade : list) made->add(trade, i++);
        return made;
    });
}

} // namespace

std::optional<std::size_t> TradeIndex::position(const RecordList<InvestmentTrade>& trades, const Uuid& tradeID) {
    const auto state = lookupsOf(trades);
    const auto found = state->firstPosition.find(tradeID);
    if (found == state->firstPosition.end()) return std::nullopt;
    return found->second;
}

std::vector<std::size_t> TradeIndex::positionsOf(const RecordList<InvestmentTrade>& trades, const Uuid& holdingID) {
    const auto state = lookupsOf(trades);
    const auto found = state->byHolding.find(holdingID);
    if (found == state->byHolding.end()) return {};
    return found->second;
}

bool TradeIndex::namesEntry(const RecordList<InvestmentTrade>& trades, const Uuid& entryID) {
    return lookupsOf(trades)->entryNames.contains(entryID);
}

void TradeIndex::append(RecordList<InvestmentTrade>& trades, InvestmentTrade trade) {
    // Held by this list alone, the index follows the list; otherwise the new state is indexed
    // when first asked about.
    const std::shared_ptr<TradeLookups> state = trades.takeAttachment<TradeLookups>();
    trades.append(std::move(trade));
    if (!state) return;
    state->add(trades.back(), trades.size() - 1);
    trades.attach(state);
}

void TradeIndex::replace(RecordList<InvestmentTrade>& trades, std::size_t at, InvestmentTrade trade) {
    const InvestmentTrade& stored = trades[at];
    // A new id or holding moves the trade between index slots: the new state is indexed again.
    const bool sameSlots = stored.id == trade.id && stored.holdingID == trade.holdingID;
    const std::optional<Uuid> oldEntry = stored.entryID;
    const std::optional<Uuid> newEntry = trade.entryID;
    if (sameSlots && oldEntry == newEntry) {
        // Nothing indexed changes: both states share the index.
        const std::shared_ptr<TradeLookups> state = trades.attachment<TradeLookups>();
        trades.replace(at, std::move(trade));
        if (state) trades.attach(state);
        return;
    }
    const std::shared_ptr<TradeLookups> state = trades.takeAttachment<TradeLookups>();
    trades.replace(at, std::move(trade));
    if (!state || !sameSlots) return;
    if (oldEntry) {
        const auto named = state->entryNames.find(*oldEntry);
        if (named != state->entryNames.end() && --named->second == 0) state->entryNames.erase(named);
    }
    if (newEntry) ++state->entryNames[*newEntry];
    trades.attach(state);
}

} // namespace kelvo
