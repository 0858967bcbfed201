/*
 * Checks how a holding's quantity, cost, revaluation, realized gain and income come out of its
 * trades. The first tests call remove on ledgers built by hand, so the arithmetic of average and
 * first-in-first-out cost is tested apart from any trades. The fixture tests queue trades with
 * add, move them into the books with store and read the outcome through upTo; a queued trade has
 * no effect on a replay until store has run. Where there is a second way to replay, over an index
 * or a list of days, its figures are compared with those of a single replay.
 */
#include <gtest/gtest.h>

#include "core/investments/HoldingLedger.h"
#include "core/investments/HoldingReplay.h"
#include "core/records/InvestmentRevaluation.h"
#include "support/InvestmentBooks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// Keeps the ledger's totals equal to the sums of its lots, as a replay of buys would leave them.
// The order of the list matters: first-in-first-out sales take the lots from the front.
HoldingLedger ledgerOfLots(std::initializer_list<HoldingLedger::Lot> lots) {
    HoldingLedger ledger;
    for (const auto& lot : lots) {
        ledger.quantity += lot.quantity;
        ledger.costNative += lot.costNative;
        ledger.cost += lot.cost;
        ledger.lots.push_back(lot);
    }
    return ledger;
}

TEST(HoldingLedgerTest, AverageCostTakesTheSoldShareRoundedOnlyInTheReportingCurrency) {
    HoldingLedger ledger = ledgerOfLots({{dec("10"), dec("51"), dec("51")}});
    // The sold share is 4/10 of 51, so 20.40 goes out and 30.60 stays with the other 6 units. The
    // lot shrinks along with the totals, so a later first-in-first-out sale finds the right units
    // in it.
    const RemovedCost taken = ledger.remove(dec("4"), CostMethod::average, 2);
    EXPECT_EQ(taken.cost, dec("20.40"));
    EXPECT_EQ(ledger.quantity, dec("6"));
    EXPECT_EQ(ledger.cost, dec("30.60"));
    ASSERT_EQ(ledger.lots.size(), 1u);
    EXPECT_EQ(ledger.lots[0].quantity, dec("6"));

    HoldingLedger thirds = ledgerOfLots({{dec("3"), dec("10"), dec("10")}});
    // A third of 10 is 3.333..., which becomes 3.33 at two places. The 6.67 left behind makes up
    // the difference, so the two parts still add up to 10.
    const RemovedCost third = thirds.remove(dec("1"), CostMethod::average, 2);
    EXPECT_EQ(third.cost, dec("3.33"));
    EXPECT_NE(third.native, dec("3.33")); // the native cost is not rounded
    EXPECT_EQ(thirds.cost, dec("6.67"));
}

TEST(HoldingLedgerTest, FifoEmptiesTheOldestLotsFirst) {
    HoldingLedger ledger = ledgerOfLots({{dec("10"), dec("50"), dec("50")}, {dec("10"), dec("70"), dec("70")}});
    // Fifteen units use up the first lot for 50 and half of the second for 35, together 85. The
    // average method would have taken 15/20 of 120, which is 90.
    const RemovedCost taken = ledger.remove(dec("15"), CostMethod::fifo, 2);
    EXPECT_EQ(taken.cost, dec("85"));
    ASSERT_EQ(ledger.lots.size(), 1u);
    EXPECT_EQ(ledger.lots[0], (HoldingLedger::Lot{dec("5"), dec("35"), dec("35")}));
    EXPECT_EQ(ledger.quantity, dec("5"));
    EXPECT_EQ(ledger.cost, dec("35"));
}

TEST(HoldingLedgerTest, SellingAllOrMoreTakesEverythingAndNothingHeldTakesNothing) {
    // Both sales empty the ledger: 10 is exactly what is held and 12 is more. The remaining
    // amounts go out as they stand, even 7.777 with two places asked for, so no residue keeps the
    // ledger from equalling a fresh one.
    for (const char* sold : {"10", "12"}) {
        HoldingLedger ledger = ledgerOfLots({{dec("10"), dec("33.333"), dec("33.33")}});
        ledger.revaluation = dec("7.777");
        const RemovedCost taken = ledger.remove(dec(sold), CostMethod::average, 2);
        EXPECT_EQ(taken, (RemovedCost{dec("33.333"), dec("33.33"), dec("7.777")})) << sold;
        EXPECT_EQ(ledger, HoldingLedger()) << sold;
    }
    HoldingLedger empty;
    EXPECT_EQ(empty.remove(dec("3"), CostMethod::fifo, 2), RemovedCost());
}

TEST(HoldingLedgerTest, FifoTakesALotOfNoUnitsWholeInsteadOfDividingByZero) {
    // Reinvested income makes such lots, adding cost without units. Here the 5 of the empty lot
    // goes out first, then 5 of the next lot's 10 units take 25 of its 50: 30 taken, 25 left.
    HoldingLedger ledger = ledgerOfLots({{dec("0"), dec("5"), dec("5")}, {dec("10"), dec("50"), dec("50")}});
    const RemovedCost taken = ledger.remove(dec("5"), CostMethod::fifo, 2);
    EXPECT_EQ(taken.cost, dec("30"));
    EXPECT_EQ(ledger.cost, dec("25"));
}

class HoldingReplayTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    /// Appends a trade without posting it: replay reads only the trades.
    InvestmentTrade& add(TradeKind kind, const char* date, const char* quantity = "0", const char* price = "0") {
        // The reference points into the vector, so it is good only until the next add or store.
        // Set further fields through it, or copy its id, before then.
        added.push_back(trade(kind, stock, date, quantity, price));
        return added.back();
    }
    void store() {
        // Trades go in by the order of the add calls, which decides how those of one day replay.
        // Emptying the queue afterwards lets a test store a second batch without repeating the
        // first.
        for (const auto& t : added) books.trades.append(t);
        added.clear();
    }
    // The day is included. A stop id ends the replay just before that trade, while a from date
    // leaves earlier gains and income out of the results without leaving out the trades.
    HoldingLedger upTo(const char* through, std::optional<Uuid> stop = std::nullopt,
                       std::optional<LocalDate> from = std::nullopt) {
        return replay(books, stock, day(through), stop, from);
    }

    // The inherited helper can be called here because base classes are constructed before members.
    Holding stock = holding("Acme");
    std::vector<InvestmentTrade> added;
};

TEST_F(HoldingReplayTest, ABuyAddsItsCostWithFeesAsOneLot) {
    // The lot costs 10 × 5.00 + 1.00 = 51. With the fee in the cost, it reduces the gain when the
    // units are sold.
    add(TradeKind::buy, "2025-01-02", "10", "5.00").fees = dec("1.00");
    store();
    const HoldingLedger ledger = upTo("2025-12-31");
    EXPECT_EQ(ledger.quantity, dec("10"));
    EXPECT_EQ(ledger.costNative, dec("51"));
    EXPECT_EQ(ledger.cost, dec("51"));
    EXPECT_EQ(ledger.lots, (std::vector<HoldingLedger::Lot>{{dec("10"), dec("51"), dec("51")}}));
}

TEST_F(HoldingReplayTest, SameDayTradesReplayInStoredOrder) {
    add(TradeKind::buy, "2025-01-02", "10", "5");
    const Uuid sale = add(TradeKind::sell, "2025-02-01", "10", "6").id;
    add(TradeKind::buy, "2025-02-01", "4", "7");
    store();
    // Stopping at the sale also leaves out the buy stored after it on the same day. If that buy
    // sorted first, this would be 14.
    EXPECT_EQ(upTo("2025-02-01", sale).quantity, dec("10"));
    const HoldingLedger ledger = upTo("2025-02-01");
    EXPECT_EQ(ledger.quantity, dec("4"));
    // The sale brings 10 × 6 = 60 against a cost of 50. The 4 units bought at 7 come later and do
    // not affect the gain.
    EXPECT_EQ(ledger.realized, dec("10"));
}

TEST_F(HoldingReplayTest, ARevaluationOfATradesDayComesAfterIt) {
    add(TradeKind::buy, "2025-01-02", "10", "5");
    const Uuid sale = add(TradeKind::sell, "2025-03-01", "5", "6").id;
    store();
    books.revaluations.append(InvestmentRevaluation{Uuid::random(), day("2025-03-01"), {{stock.id, dec("20")}}, {}});
    // The stop cuts off the revaluation too, since it follows the trades of its day. Applied
    // before the sale, half of the 20 would have left with 5 of the 10 units.
    const HoldingLedger stopped = upTo("2025-12-31", sale);
    EXPECT_EQ(stopped.revaluation, dec("0"));
    const HoldingLedger all = upTo("2025-12-31");
    EXPECT_EQ(all.revaluation, dec("20")); // applied after the sale: nothing of it was sold
    // An id that belongs to no trade stops nothing, so the replay runs to its last day.
    EXPECT_EQ(upTo("2025-12-31", Uuid::random()), all);
}

TEST_F(HoldingReplayTest, FromCountsOnlyLaterResultsButEverythingElse) {
    add(TradeKind::buy, "2025-01-02", "10", "5");
    add(TradeKind::sell, "2025-02-01", "5", "6");
    InvestmentTrade& income = add(TradeKind::income, "2025-02-03");
    income.amount = dec("3");
    store();
    const HoldingLedger all = upTo("2025-12-31");
    EXPECT_EQ(all.realized, dec("5"));
    EXPECT_EQ(all.income, dec("3"));
    // The February sale realized 5 × 6 − 25 = 5, but it lies before the from date and drops out of
    // the results. It must still reduce the holding, so 5 units costing 25 remain either way.
    const HoldingLedger later = upTo("2025-12-31", std::nullopt, day("2025-06-01"));
    EXPECT_EQ(later.realized, dec("0"));
    EXPECT_EQ(later.income, dec("0"));
    EXPECT_EQ(later.quantity, all.quantity);
    EXPECT_EQ(later.cost, all.cost);
}

TEST_F(HoldingReplayTest, SalesUseTheirOwnMethodOnLotsScaledByEarlierOnes) {
    add(TradeKind::buy, "2025-01-02", "10", "5");
    add(TradeKind::buy, "2025-01-03", "10", "7");
    add(TradeKind::sell, "2025-02-01", "10", "8").costMethod = CostMethod::average;
    add(TradeKind::sell, "2025-02-02", "5", "8").costMethod = CostMethod::fifo;
    store();
    const HoldingLedger ledger = upTo("2025-12-31");
    // Average leaves (5, 25) and (5, 35); FIFO then takes the first of them.
    EXPECT_EQ(ledger.lots, (std::vector<HoldingLedger::Lot>{{dec("5"), dec("35"), dec("35")}}));
    // The average sale takes 10 of 20 units and so 60 of 120, a gain of 20. The second sale gives
    // up the lot of 25 for 40, a gain of 15.
    EXPECT_EQ(ledger.realized, dec("80") - dec("60") + dec("40") - dec("25"));

    // Replays of the whole books drop the lots after the last first-in-first-out sale; the
    // figures stay those of the full replay.
    add(TradeKind::buy, "2025-03-01", "10", "9");
    // The buy before this brings the holding to 15 units costing 125. This sale takes 3/15 of
    // that, 25, and leaves 12 units costing 100, which needs the totals but not the lots.
    add(TradeKind::sell, "2025-03-02", "3", "8").costMethod = CostMethod::average;
    store();
    const InvestmentIndex index(books);
    const HoldingLedger lean =
        replay(ReplayTerms::of(books, stock), index.history(stock.id), day("2025-12-31"), std::nullopt, std::nullopt);
    const HoldingLedger full = upTo("2025-12-31");
    EXPECT_TRUE(lean.lots.empty());
    EXPECT_EQ(std::tie(lean.quantity, lean.costNative, lean.cost, lean.realized),
              std::tie(full.quantity, full.costNative, full.cost, full.realized));
}

// One walk over many days gives each day the figures of a replay through that day: buys, sales
// of either method, a split and revaluations on a trade's day and between trades.
TEST_F(HoldingReplayTest, OneWalkOverManyDaysGivesEachDaysReplay) {
    add(TradeKind::buy, "2025-01-02", "10", "5");
    add(TradeKind::buy, "2025-01-03", "10", "7");
    add(TradeKind::sell, "2025-02-01", "10", "8").costMethod = CostMethod::average;
    add(TradeKind::sell, "2025-02-02", "5", "8").costMethod = CostMethod::fifo;
    // Stored ahead of the buy on the same day, so the split doubles just the 5 units held by then:
    // 5 × 2 + 4 = 14 units, not 18.
    InvestmentTrade& split = add(TradeKind::split, "2025-03-01");
    split.splitRatio = dec("2");
    add(TradeKind::buy, "2025-03-01", "4", "4");
    add(TradeKind::sell, "2025-04-10", "3", "6");
    store();
    books.revaluations.append(InvestmentRevaluation{Uuid::random(), day("2025-02-01"), {{stock.id, dec("12")}}, {}});
    books.revaluations.append(InvestmentRevaluation{Uuid::random(), day("2025-03-15"), {{stock.id, dec("-4")}}, {}});
    const InvestmentIndex index(books);
    const ReplayTerms terms = ReplayTerms::of(books, stock);
    const HoldingHistory& history = index.history(stock.id);
    std::vector<LocalDate> days;
    // The days run in ascending order from before the first trade to after the last, so the walk
    // also meets days with nothing held and days on which nothing happens.
    for (LocalDate each = day("2024-12-31"); each <= day("2025-05-01"); each = each.addingDays(1)) days.push_back(each);
    const std::vector<HoldingLedger> walked = replayThrough(terms, history, days);
    ASSERT_EQ(walked.size(), days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(days[i].toString());
        const HoldingLedger once = replay(terms, history, days[i], std::nullopt, std::nullopt);
        EXPECT_EQ(std::tie(walked[i].quantity, walked[i].costNative, walked[i].cost, walked[i].revaluation,
                           walked[i].realized, walked[i].income),
                  std::tie(once.quantity, once.costNative, once.cost, once.revaluation, once.realized, once.income));
    }
    EXPECT_TRUE(replayThrough(terms, history, {}).empty());
}

TEST_F(HoldingReplayTest, SplitsOpeningsAndReinvestedIncome) {
    // The cost is 100 × 1.00 = 100. The opening value of 130 does not raise it; the 30 above cost
    // becomes revaluation.
    add(TradeKind::opening, "2025-01-01", "100", "1.00").openingValue = dec("130");
    add(TradeKind::split, "2025-02-01").splitRatio = dec("2");
    // A ratio of zero, like the unset one in the next split, leaves the holding unchanged.
    // Multiplying by it would wipe out the units while their cost stayed.
    add(TradeKind::split, "2025-02-02").splitRatio = dec("0");
    add(TradeKind::split, "2025-02-03");
    InvestmentTrade& reinvested = add(TradeKind::income, "2025-03-01");
    reinvested.amount = dec("12");
    reinvested.taxWithheld = dec("2");
    // Income counts after tax, 12 − 2 = 10. Reinvested without a quantity, it becomes a lot of no
    // units and lifts the cost from 100 to 110.
    reinvested.reinvested = true;
    store();
    const HoldingLedger ledger = upTo("2025-12-31");
    EXPECT_EQ(ledger.quantity, dec("200"));
    EXPECT_EQ(ledger.cost, dec("110"));
    EXPECT_EQ(ledger.revaluation, dec("30"));
    EXPECT_EQ(ledger.income, dec("10"));
    ASSERT_EQ(ledger.lots.size(), 2u);
    EXPECT_EQ(ledger.lots[0].quantity, dec("200"));
    EXPECT_EQ(ledger.lots[1], (HoldingLedger::Lot{dec("0"), dec("10"), dec("10")}));
}

TEST_F(HoldingReplayTest, ForeignTradesConvertAtTheirRateAndBondsArePricedPerHundred) {
    const Holding bond = holding("Note", InvestmentType::bonds, CurrencyCode::eur());
    InvestmentTrade buy = trade(TradeKind::buy, bond, "2025-01-02", "1000", "98.50");
    // The price is per hundred of face value: 1000 × 98.50 / 100 = 985 euros. The rate counts
    // euros per unit of the reporting currency, so it divides: 985 / 0.9 = 1094.44 after rounding.
    buy.rate = dec("0.9");
    books.trades.append(buy);
    const HoldingLedger ledger = replay(books, bond, day("2025-12-31"));
    EXPECT_EQ(ledger.costNative, dec("985"));
    EXPECT_EQ(ledger.cost, dec("1094.44"));
}

TEST_F(HoldingReplayTest, CostAtRateNeedsAForeignCurrencyAndAPositiveRate) {
    EXPECT_EQ(costAtRate(books, stock, dec("100"), day("2025-01-01")), std::nullopt);
    const Holding foreign = holding("Euro fund", InvestmentType::funds, CurrencyCode::eur());
    // Without a stored rate there is no result, rather than a conversion at one to one. Once 0.8
    // is set below, 100 / 0.8 gives 125.
    EXPECT_EQ(costAtRate(books, foreign, dec("100"), day("2025-01-01")), std::nullopt);
    books.rates.set(ExchangeRate{CurrencyCode::eur(), day("2025-01-01"), dec("0.8")});
    EXPECT_EQ(costAtRate(books, foreign, dec("100"), day("2025-01-01")), dec("125"));
}

} // namespace
} // namespace kelvo
