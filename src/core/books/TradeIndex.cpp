#include "core/books/TradeIndex.h"

#include <unordered_map>
#include <utility>

namespace kelvo {
namespace {

struct Memo {
    // The list the memo answers for; holding it keeps its storage from changing unseen.
    RecordList<InvestmentTrade> trades;
    bool indexed = false;
    std::unordered_map<Uuid, std::size_t> firstPosition;
    std::unordered_map<Uuid, std::vector<std::size_t>> byHolding;
    // How many trades name each entry.
    std::unordered_map<Uuid, std::size_t> entryNames;

    void add(const InvestmentTrade& trade, std::size_t at) {
        firstPosition.try_emplace(trade.id, at);
        byHolding[trade.holdingID].push_back(at);
        if (trade.entryID) ++entryNames[*trade.entryID];
    }

    // Brings the memo to `list`, indexing it when it is not the list indexed.
    void follow(const RecordList<InvestmentTrade>& list) {
        if (indexed && trades.sharesStorageWith(list)) return;
        trades = list;
        firstPosition.clear();
        byHolding.clear();
        entryNames.clear();
        firstPosition.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) add(list[i], i);
        indexed = true;
    }
};

Memo& memo() {
    thread_local Memo state;
    return state;
}

} // namespace

std::optional<std::size_t> TradeIndex::position(const RecordList<InvestmentTrade>& trades, const Uuid& tradeID) {
    Memo& state = memo();
    state.follow(trades);
    const auto found = state.firstPosition.find(tradeID);
    if (found == state.firstPosition.end()) return std::nullopt;
    return found->second;
}

std::vector<std::size_t> TradeIndex::positionsOf(const RecordList<InvestmentTrade>& trades, const Uuid& holdingID) {
    Memo& state = memo();
    state.follow(trades);
    const auto found = state.byHolding.find(holdingID);
    if (found == state.byHolding.end()) return {};
    return found->second;
}

bool TradeIndex::namesEntry(const RecordList<InvestmentTrade>& trades, const Uuid& entryID) {
    Memo& state = memo();
    state.follow(trades);
    return state.entryNames.contains(entryID);
}

void TradeIndex::append(RecordList<InvestmentTrade>& trades, InvestmentTrade trade) {
    Memo& state = memo();
    const bool current = state.indexed && state.trades.sharesStorageWith(trades);
    state.trades = {}; // let an unshared list grow in place
    trades.append(std::move(trade));
    if (!current) {
        state.indexed = false;
        return;
    }
    state.trades = trades;
    state.add(trades.back(), trades.size() - 1);
}

void TradeIndex::replace(RecordList<InvestmentTrade>& trades, std::size_t at, InvestmentTrade trade) {
    Memo& state = memo();
    const bool current = state.indexed && state.trades.sharesStorageWith(trades);
    state.trades = {};
    const InvestmentTrade& stored = trades[at];
    // A new id or holding moves the trade between index slots: index again from scratch.
    const bool sameSlots = stored.id == trade.id && stored.holdingID == trade.holdingID;
    const std::optional<Uuid> oldEntry = stored.entryID;
    const std::optional<Uuid> newEntry = trade.entryID;
    trades.replace(at, std::move(trade));
    if (!current || !sameSlots) {
        state.indexed = false;
        return;
    }
    state.trades = trades;
    if (oldEntry) {
        const auto named = state.entryNames.find(*oldEntry);
        if (named != state.entryNames.end() && --named->second == 0) state.entryNames.erase(named);
    }
    if (newEntry) ++state.entryNames[*newEntry];
}

} // namespace kelvo
