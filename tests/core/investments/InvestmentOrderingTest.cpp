/*
 * Checks the order in which trades, prices, revaluations, accounts and holding names are listed.
 * The inputs are plain values built in place, with no books behind them. Equal dates and codes are
 * put in on purpose, and ids, sources or names tell the tied items apart, so a sort that shuffled
 * ties would fail.
 */
#include <gtest/gtest.h>

#include "core/investments/InvestmentOrdering.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::id;

InvestmentTrade trade(int n, int holding, const char* date) {
    InvestmentTrade t;
    t.id = id(n);
    t.holdingID = id(holding);
    t.date = day(date);
    return t;
}

std::vector<Uuid> ids(const std::vector<InvestmentTrade>& trades) {
    std::vector<Uuid> out;
    for (const auto& t : trades) out.push_back(t.id);
    return out;
}

TEST(InvestmentOrderingTest, TradesOfAHoldingByDateKeepStoredOrderOnTies) {
    const std::vector<InvestmentTrade> trades{trade(1, 7, "2024-03-02"), trade(2, 8, "2024-01-01"),
                                              trade(3, 7, "2024-01-05"), trade(4, 7, "2024-03-02"),
                                              trade(5, 7, "2024-01-05")};
    // Trades 3 and 5 share the earlier date and 1 and 4 the later one; each pair keeps its stored
    // order. Trade 2 belongs to holding 8 and is left out.
    EXPECT_EQ(ids(orderedTrades(trades, id(7))), (std::vector{id(3), id(5), id(1), id(4)}));
    EXPECT_TRUE(orderedTrades(trades, id(9)).empty());
}

TEST(InvestmentOrderingTest, PricesAndRevaluationsSortStablyByDate) {
    std::vector<PricePoint> prices{{day("2024-03-05"), Decimal(12), "b"},
                                   {day("2024-03-01"), Decimal(10), std::nullopt},
                                   {day("2024-03-05"), Decimal(13), "c"}};
    sortByDate(prices);
    EXPECT_EQ(prices[0].price, Decimal(10));
    // Sources "b" and "c" share March 5, so their order shows that the sort is stable.
    EXPECT_EQ(prices[1].source, "b");
    EXPECT_EQ(prices[2].source, "c");

    std::vector<InvestmentRevaluation> revaluations{
        {id(1), day("2024-12-31"), {}, {}}, {id(2), day("2024-06-30"), {}, {}}, {id(3), day("2024-06-30"), {}, {}}};
    sortByDate(revaluations);
    EXPECT_EQ(revaluations[0].id, id(2));
    EXPECT_EQ(revaluations[1].id, id(3));
    EXPECT_EQ(revaluations[2].id, id(1));
}

TEST(InvestmentOrderingTest, AccountCodesSortAsPlainText) {
    std::vector<Account> accounts(4);
    const char* codes[] = {"900", "1000", "20", "1000"};
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        accounts[i].code = codes[i];
        // The name records the starting position, which shows that the two accounts coded 1000
        // keep their order.
        accounts[i].name = std::to_string(i);
    }
    sortByCode(accounts);
    std::vector<std::string> order;
    for (const auto& a : accounts) order.push_back(a.code + "/" + a.name);
    // Codes compare character by character, not as numbers, so "1000" comes before "20" and "900"
    // comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"1000/1", "1000/3", "20/2", "900/0"}));
}

Holding named(const std::string& heldAt, std::optional<std::string> group) {
    Holding h;
    h.heldAt = heldAt;
    h.group = std::move(group);
    return h;
}

TEST(InvestmentOrderingTest, HoldingNamesSortIgnoringCaseAndCountCanonicalSpellingsOnce) {
    const std::vector<Holding> holdings{named("Zeta", "Long"),
                                        named("bank", std::nullopt),
                                        named("", "long"),
                                        named("Alpha", ""),
                                        named("bank", "Long"),
                                        named("Caf\u00E9", std::nullopt),
                                        named("Cafe\u0301", std::nullopt)};
    const Locale english("en_US");
    // Comparing raw characters would put "Zeta" before "bank", because capitals come first there.
    // The empty heldAt is left out of the list.
    EXPECT_EQ(holdingNames(holdings, HoldingNameKind::heldAt, english),
              (std::vector<std::string>{"Alpha", "bank", "Caf\u00E9", "Zeta"}));
    const auto groups = holdingNames(holdings, HoldingNameKind::group, english);
    // The three are the empty group, "Long" and "long"; holdings with no group add nothing.
    ASSERT_EQ(groups.size(), 3u) << "an empty group is a present name; names differing in case stay apart";
    EXPECT_EQ(groups[0], "");

    const auto counts = holdingNameCounts(holdings, HoldingNameKind::heldAt);
    EXPECT_EQ(counts, (std::map<std::string, std::int64_t>{{"Alpha", 1}, {"bank", 2}, {"Caf\u00E9", 2}, {"Zeta", 1}}));
}

} // namespace
} // namespace kelvo
