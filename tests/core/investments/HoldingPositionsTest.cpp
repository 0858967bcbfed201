/*
 * Checks how trades, prices and exchange rates become a holding's position on a date, and how
 * positions add up to the investment summary. The tests record trades and prices in the fixture's
 * books, then query them by date, so later records must not leak into earlier answers. The same
 * books also feed the revaluation, the check against the accounts and the history queries, whose
 * figures have to agree with the positions. Expected amounts are small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include "core/investments/HoldingHistoryQueries.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/Revaluation.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

class HoldingPositionsTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    // Computes the position anew on each call, so trades, prices and rates added between two
    // checks take effect.
    HoldingPosition at(const Holding& h, const char* date) { return position(books, h, day(date)); }

    Holding stock = holding("Acme");
};

TEST_F(HoldingPositionsTest, ValueFollowsThePriceThatCountsOnTheDate) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    // Without a price the holding counts at its cost, 10 × 5 = 50, and is marked stale.
    EXPECT_EQ(at(stock, "2025-02-01").value, dec("50"));
    EXPECT_EQ(at(stock, "2025-02-01").price, std::nullopt);
    EXPECT_TRUE(at(stock, "2025-02-01").isStale);
    setPrice(books, dec("6"), stock.id, day("2025-02-01"));
    // This price is dated after the day asked about, so the one of 1 February counts: 10 × 6 = 60,
    // a gain of 10 on a cost of 50, or 20.0 percent.
    setPrice(books, dec("9"), stock.id, day("2025-02-03"));
    const HoldingPosition p = at(stock, "2025-02-01");
    EXPECT_EQ(p.value, dec("60"));
    EXPECT_EQ(p.unrealized(), dec("10"));
    EXPECT_EQ(p.unrealizedPercent(), dec("20.0"));
    EXPECT_EQ(p.averageCost(), dec("5"));
    EXPECT_EQ(p.valuation, InvestmentValuation::market);
}

TEST_F(HoldingPositionsTest, APriceIsFreshForThirtyDays) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    setPrice(books, dec("6"), stock.id, day("2025-02-01"));
    // 3 March is exactly 30 days after 1 February and still fresh; the 31st day is stale.
    EXPECT_FALSE(at(stock, "2025-03-03").isStale);
    EXPECT_TRUE(at(stock, "2025-03-04").isStale);
    put(TradeKind::sell, stock, "2025-03-01", "10", "6");
    EXPECT_FALSE(at(stock, "2025-06-01").isStale); // nothing held
    EXPECT_EQ(at(stock, "2025-06-01").value, dec("0"));
}

TEST_F(HoldingPositionsTest, BondsDepositsAndForeignHoldings) {
    const Holding bond = holding("Note", InvestmentType::bonds);
    put(TradeKind::buy, bond, "2025-01-02", "10000", "99");
    // Bond prices are percentages of the face amount: 10000 × 98.5 ÷ 100 = 9850.
    setPrice(books, dec("98.5"), bond.id, day("2025-02-01"));
    EXPECT_EQ(at(bond, "2025-02-01").value, dec("9850"));

    const Holding deposit = holding("Term", InvestmentType::deposits);
    put(TradeKind::buy, deposit, "2025-01-02", "1000", "1");
    // A deposit still reports its price, but neither its value nor its staleness follows it: 1000
    // stays 1000, although the price is 2 and over a year old.
    setPrice(books, dec("2"), deposit.id, day("2024-01-01"));
    EXPECT_EQ(at(deposit, "2025-06-01").value, dec("1000"));
    EXPECT_FALSE(at(deposit, "2025-06-01").isStale);
    EXPECT_TRUE(at(deposit, "2025-06-01").price.has_value());

    const Holding foreign = holding("Euro fund", InvestmentType::funds, CurrencyCode::eur());
    // trade() only builds the record and put() books it, which leaves room to set the rate in
    // between. Rates are divisors: 10 × 10 ÷ 0.8 = 125.
    InvestmentTrade buy = trade(TradeKind::buy, foreign, "2025-01-02", "10", "10");
    buy.rate = dec("0.8");
    put(buy);
    EXPECT_EQ(at(foreign, "2025-01-05").value, dec("125")); // booked cost without a rate
    rate(CurrencyCode::eur(), "2025-01-03", "0.5");
    EXPECT_EQ(at(foreign, "2025-01-05").value, dec("200")); // native cost at the day's rate
    // With both a price and a rate, the market value is 10 × 11 ÷ 0.5 = 220.
    setPrice(books, dec("11"), foreign.id, day("2025-01-04"));
    EXPECT_EQ(at(foreign, "2025-01-05").value, dec("220"));
    EXPECT_FALSE(at(foreign, "2025-01-05").lacksRate);
    // The zero rate is the latest one on 5 January and hides the 0.5 of 3 January; the value drops
    // to the booked 125 instead of reaching back to the older rate.
    rate(CurrencyCode::eur(), "2025-01-05", "0");
    // A rate of zero is no rate: never a divisor, and the euro price is not taken as dollars.
    EXPECT_EQ(at(foreign, "2025-01-05").value, dec("125"));
    EXPECT_TRUE(at(foreign, "2025-01-05").lacksRate);
}

// A price in a currency the books have no rate for is never counted one to one: the holding
// stays at the cost the books carry, the summary names the currency, and revaluation leaves it.
TEST_F(HoldingPositionsTest, APriceWithoutARateCountsAtCost) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    setPrice(books, dec("6"), stock.id, day("2025-02-01"));
    const Holding riyal = holding("Aramco", InvestmentType::stocks, CurrencyCode("SAR"));
    InvestmentTrade buy = trade(TradeKind::buy, riyal, "2025-01-02", "100", "30");
    // The booked cost is 100 × 30 ÷ 3.75 = 800. The trade's own rate fixes that cost but isn't
    // used to convert the later price of 32.
    buy.rate = dec("3.75"); // typed on the trade; the books keep no riyal rate
    put(buy);
    setPrice(books, dec("32"), riyal.id, day("2025-02-01"));
    const Holding euro = holding("Euro fund", InvestmentType::funds, CurrencyCode::eur());
    InvestmentTrade euroBuy = trade(TradeKind::buy, euro, "2025-01-02", "10", "10");
    euroBuy.rate = dec("0.8");
    put(euroBuy);
    setPrice(books, dec("11"), euro.id, day("2025-02-01"));

    const HoldingPosition p = at(riyal, "2025-02-01");
    EXPECT_EQ(p.value, dec("800"));
    EXPECT_EQ(p.cost, dec("800"));
    EXPECT_TRUE(p.lacksRate);
    EXPECT_FALSE(at(stock, "2025-02-01").lacksRate);

    const InvestmentSummary summary = investmentSummary(books, day("2025-02-01"));
    EXPECT_EQ(summary.value, dec("60") + dec("800") + dec("125"));
    // The euro fund has a price and no rate either, so both currencies are listed, with EUR first
    // although the riyal holding was created earlier.
    EXPECT_EQ(summary.missingRates, (std::vector<CurrencyCode>{CurrencyCode::eur(), CurrencyCode("SAR")}));
    EXPECT_EQ(investmentsValue(books, day("2025-02-01")), summary.value);
    // Only the stock moves, by 60 - 50 = 10. Holdings without a rate are absent from the map, not
    // present with a zero.
    EXPECT_EQ(revaluationChanges(books, day("2025-02-01")), (std::map<Uuid, Decimal>{{stock.id, dec("10")}}));

    rate(CurrencyCode("SAR"), "2025-01-31", "3.2");
    EXPECT_EQ(at(riyal, "2025-02-01").value, dec("1000")); // 100 × 32 ÷ 3.2
    EXPECT_FALSE(at(riyal, "2025-02-01").lacksRate);
    EXPECT_EQ(investmentSummary(books, day("2025-02-01")).missingRates, std::vector<CurrencyCode>{CurrencyCode::eur()});
}

TEST_F(HoldingPositionsTest, SummaryCountsResultsFromTheFiscalYearsStart) {
    // With an April start, 15 January 2026 belongs to the year that began on 1 April 2025. The
    // sale of 31 March falls before it, and the sale of 1 April brings 5 × (7 - 5) = 10.
    books.tax.fiscalYearStartMonth = 4;
    const Holding sold = holding("Sold");
    put(TradeKind::buy, sold, "2025-03-01", "10", "5");
    put(TradeKind::sell, sold, "2025-03-31", "5", "6");
    put(TradeKind::sell, sold, "2025-04-01", "5", "7");
    put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    // By 15 January this price is 45 days old, which makes the one open holding count as stale.
    setPrice(books, dec("6"), stock.id, day("2025-12-01"));
    const Holding archived = holding("Old");
    put(TradeKind::buy, archived, "2025-01-02", "1", "5");
    Holding hidden = archived;
    // This holding still has one unit at 5, yet value, cost and open count leave it out: 60, not
    // 65.
    hidden.isArchived = true;
    save(books, hidden);

    const InvestmentSummary jan = investmentSummary(books, day("2026-01-15"));
    EXPECT_EQ(jan.realized, dec("10"));
    EXPECT_EQ(jan.value, dec("60"));
    EXPECT_EQ(jan.cost, dec("50"));
    EXPECT_EQ(jan.openCount, 1);
    EXPECT_EQ(jan.staleCount, 1);
    EXPECT_EQ(jan.latestPriceDate, day("2025-12-01"));
    // The first day of the next fiscal year starts again from zero.
    EXPECT_EQ(investmentSummary(books, day("2026-04-01")).realized, dec("0"));
    // The last argument limits the summary to one account; an id with no holdings gives an empty
    // summary.
    EXPECT_EQ(investmentSummary(books, day("2026-01-15"), Uuid::random()), InvestmentSummary());
    EXPECT_EQ(investmentsValue(books, day("2026-01-15")), dec("60"));
    EXPECT_EQ(positions(books, day("2026-01-15"), std::nullopt, true).size(), 2u);
    EXPECT_EQ(positions(books, day("2026-01-15"), std::nullopt, false).size(), 1u);
}

// Archiving a sold-out holding hides it from the list, not from the year it was sold or paid in:
// the summary's realized gains and income match the profit and loss.
TEST_F(HoldingPositionsTest, ArchivedHoldingsKeepTheirRealizedGainsAndIncomeInTheirYear) {
    // Each case earns 10 × (6 - 5) = 10 on the sale and 3 in income. Results count by their own
    // dates, so one holding can have its sale in the year and its payment outside it, as in the
    // third case.
    const struct {
        const char* name;
        const char* paidOn;
        const char* soldOn;
        bool archived;
        const char* realized;
        const char* income;
    } cases[] = {
        {"sold this year, kept", "2026-01-10", "2026-02-01", false, "10", "3"},
        {"sold this year, archived", "2026-01-10", "2026-02-01", true, "10", "3"},
        {"paid last year, sold on the year's first day, archived", "2025-12-31", "2026-01-01", true, "10", "0"},
        {"sold last year, archived", "2025-11-10", "2025-12-31", true, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Trades and holdings are cleared so that no case adds to the next one's totals.
        books.trades = {};
        books.holdings = {};
        const Holding sold = holding("Sold");
        put(TradeKind::buy, sold, "2025-06-01", "10", "5");
        InvestmentTrade dividend = trade(TradeKind::income, sold, c.paidOn);
        dividend.amount = dec("3");
        put(dividend);
        put(TradeKind::sell, sold, c.soldOn, "10", "6");
        if (c.archived) {
            // The qualified name is needed because the fixture's own holding(), which creates one,
            // hides the lookup function.
            Holding hidden = *kelvo::holding(books, sold.id);
            hidden.isArchived = true;
            save(books, hidden);
        }
        const InvestmentSummary summary = investmentSummary(books, day("2026-12-31"));
        EXPECT_EQ(summary.realized, dec(c.realized));
        EXPECT_EQ(summary.income, dec(c.income));
        EXPECT_EQ(summary.openCount, 0);
        EXPECT_EQ(summary.value, dec("0"));
        // The single holding sits in this account, so narrowing to it must not lose the archived
        // gain.
        EXPECT_EQ(investmentSummary(books, day("2026-12-31"), sold.accountID).realized, dec(c.realized));
    }
}

TEST_F(HoldingPositionsTest, UnrealizedPercentRoundsToOnePlace) {
    HoldingPosition p;
    p.cost = dec("200");
    p.value = dec("250");
    EXPECT_EQ(p.unrealizedPercent(), dec("25.0"));
    // A gain of 0.05 on 200 is 0.025 percent, which rounds to 0.0 at one place.
    p.value = dec("200.05");
    EXPECT_EQ(p.unrealizedPercent(), dec("0.0"));
    // A zero cost gives no percentage, which avoids dividing by it.
    p.cost = dec("0");
    EXPECT_EQ(p.unrealizedPercent(), std::nullopt);
}

TEST_F(HoldingPositionsTest, TheCheckComparesTheAccountsWithTheHoldingsBookValue) {
    WorkspaceBooks empty;
    // A plain workspace has nothing to compare and gives no check at all, while the fixture's
    // books, with a holding but no trades, give a check of zeros.
    EXPECT_EQ(investmentCheck(empty.books, day("2025-01-01")), std::nullopt);
    EXPECT_EQ(investmentCheck(books, day("2025-01-01")), (InvestmentCheck{dec("0"), dec("0")}));
    put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    put(TradeKind::sell, stock, "2025-02-02", "4", "7");
    // Archiving must not take the holding out of the check: the accounts still carry the 6 units
    // left at 5, so leaving it out would show a difference of 30.
    Holding hidden = stock;
    hidden.isArchived = true;
    save(books, hidden);
    const InvestmentCheck check = *investmentCheck(books, day("2025-03-01"));
    EXPECT_EQ(check.holdings, dec("30"));
    EXPECT_EQ(check.difference(), dec("0"));
}

TEST_F(HoldingPositionsTest, HistoryQueriesAboutHeldQuantitiesAndSellingOut) {
    put(TradeKind::buy, stock, "2025-03-01", "5", "5");
    const InvestmentTrade first = put(TradeKind::sell, stock, "2025-03-03", "2", "6");
    // Both sales share a date, so the order of entry decides: the first sees 5 held, the second 3.
    const InvestmentTrade second = put(TradeKind::sell, stock, "2025-03-03", "3", "6");
    EXPECT_EQ(heldBefore(books, first), dec("5"));
    EXPECT_EQ(heldBefore(books, second), dec("3"));
    // This trade was never put in the books, so nothing counts as held before it.
    EXPECT_EQ(heldBefore(books, trade(TradeKind::sell, stock, "2025-03-03", "1", "1")), dec("0"));
    // The result is the quantity available, 5, not the excess of 1. Selling exactly 5 passes, even
    // though the sales of 3 March come later, and a buy is never oversold.
    EXPECT_EQ(oversold(books, trade(TradeKind::sell, stock, "2025-03-02", "6", "1")), dec("5"));
    EXPECT_EQ(oversold(books, trade(TradeKind::sell, stock, "2025-03-02", "5", "1")), std::nullopt);
    EXPECT_EQ(oversold(books, trade(TradeKind::buy, stock, "2025-03-02", "6", "1")), std::nullopt);
    EXPECT_EQ(soldOutDate(books, stock, day("2025-04-01")), day("2025-03-03"));
    put(TradeKind::buy, stock, "2025-05-01", "1", "5");
    put(TradeKind::sell, stock, "2025-05-09", "1", "7");
    // The purchase in May doesn't change the answer for April. While that unit is held there is no
    // sold-out date, and after its sale the later date counts.
    EXPECT_EQ(soldOutDate(books, stock, day("2025-04-01")), day("2025-03-03"));
    EXPECT_EQ(soldOutDate(books, stock, day("2025-06-01")), day("2025-05-09"));
    EXPECT_EQ(soldOutDate(books, stock, day("2025-05-02")), std::nullopt);
    EXPECT_EQ(soldOutDate(books, holding("Unused"), day("2025-05-02")), std::nullopt);
    // The gains span both holding periods: 2 × 1 + 3 × 1 from March and 1 × 2 from May make 7.
    EXPECT_EQ(lifetime(books, stock, day("2025-06-01")), (LifetimeResults{dec("7"), dec("0")}));
    HoldingPosition stale = position(books, stock, day("2025-04-01"));
    // The flag is set by hand, since a sold-out position isn't stale by itself. The warning needs
    // both the flag and a market valuation, so switching to cost silences it.
    stale.isStale = true;
    EXPECT_TRUE(warnsStale(stale));
    stale.valuation = InvestmentValuation::cost;
    EXPECT_FALSE(warnsStale(stale));
}

} // namespace
} // namespace kelvo
