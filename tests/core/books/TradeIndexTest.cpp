/*
 * Checks that TradeIndex gives current answers about a list of trades: a trade's position, the
 * positions of a holding and whether an entry is named. One test changes the list through the
 * index, the other behind its back and then asks an older copy.
 */
#include <gtest/gtest.h>

#include "core/books/TradeIndex.h"

namespace kelvo {
namespace {

InvestmentTrade indexedTrade(const Uuid& holdingID, std::optional<Uuid> entryID = std::nullopt) {
    InvestmentTrade t;
    t.id = Uuid::random();
    t.holdingID = holdingID;
    t.entryID = entryID;
    return t;
}

TEST(TradeIndexTest, AppendsAndReplacementsKeepTheAnswersCurrent) {
    const Uuid a = Uuid::random();
    const Uuid b = Uuid::random();
    const Uuid entry = Uuid::random();
    RecordList<InvestmentTrade> trades{indexedTrade(a), indexedTrade(b)};
    EXPECT_EQ(TradeIndex::positionsOf(trades, a), (std::vector<std::size_t>{0}));

    const InvestmentTrade added = indexedTrade(a, entry);
    TradeIndex::append(trades, added);
    EXPECT_EQ(TradeIndex::position(trades, added.id), 2u);
    EXPECT_EQ(TradeIndex::positionsOf(trades, a), (std::vector<std::size_t>{0, 2}));
    EXPECT_TRUE(TradeIndex::namesEntry(trades, entry));

    // This trade alone named the entry, so clearing the field must turn the answer back to false.
    InvestmentTrade unnamed = added;
    unnamed.entryID.reset();
    TradeIndex::replace(trades, 2, unnamed);
    EXPECT_FALSE(TradeIndex::namesEntry(trades, entry));

    // Moving the trade from a to b must add position 2 to b's own 1, in ascending order.
    InvestmentTrade moved = unnamed;
    moved.holdingID = b;
    TradeIndex::replace(trades, 2, moved);
    EXPECT_EQ(TradeIndex::positionsOf(trades, b), (std::vector<std::size_t>{1, 2}));
}

TEST(TradeIndexTest, AListChangedElsewhereOrAnEarlierStateIsIndexedAgain) {
    const Uuid a = Uuid::random();
    RecordList<InvestmentTrade> trades{indexedTrade(a), indexedTrade(a)};
    const RecordList<InvestmentTrade> earlier = trades;
    const InvestmentTrade first = trades[0];
    // Asked before the erase, so that an answer remembered for two trades would be caught below.
    EXPECT_EQ(TradeIndex::position(trades, first.id), 0u);

    trades.erase(0); // not through the index
    EXPECT_EQ(TradeIndex::position(trades, first.id), std::nullopt);
    EXPECT_EQ(TradeIndex::positionsOf(trades, a), (std::vector<std::size_t>{0}));
    // Going back to the state before (an undo) answers for that state.
    EXPECT_EQ(TradeIndex::position(earlier, first.id), 0u);
    EXPECT_EQ(TradeIndex::positionsOf(earlier, a), (std::vector<std::size_t>{0, 1}));
}

} // namespace
} // namespace kelvo
