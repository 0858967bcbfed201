/*
 * Checks how booked values are moved to market prices or exchange rates. revalueHoldings works out
 * the change for each holding, posts one entry with a value adjustment per changed holding, and
 * balances it on the unrealized gains account 7200. Each such entry has a record in
 * books.revaluations. Later sales take back their share of the adjustment, also when the sale was
 * booked first, and investmentCheck confirms that accounts and positions agree.
 */
#include <gtest/gtest.h>

#include "core/books/InvestmentError.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/Revaluation.h"
#include "core/records/InvestmentRevaluation.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

class RevaluationTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    // Posts to the books as well as returning the entry; the result is empty when there is nothing
    // to change, so tests dereference it only where a change is expected.
    std::optional<JournalEntry> revalue(const char* date) {
        return revalueHoldings(books, day(date), EntrySource::manual());
    }

    Holding stock = holding("Acme", InvestmentType::stocks, std::nullopt, "ACM");
};

TEST_F(RevaluationTest, AMarketHoldingMovesToItsPriceAgainstUnrealizedGains) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "100");
    // Ten shares cost 1000 and are now worth 10 × 125 = 1250, so the entry has to add 250.
    setPrice(books, dec("125"), stock.id, day("2025-06-30"));
    const JournalEntry entry = *revalue("2025-06-30");
    EXPECT_EQ(entry.memo, "Investments revalued at 2025-06-30 prices");
    ASSERT_EQ(entry.lines.size(), 2u);
    EXPECT_EQ(entry.lines[0].accountID, stock.accountID);
    // The holding's line carries the change as a value adjustment, and the gains line balances it
    // with an ordinary credit.
    EXPECT_EQ(entry.lines[0].valueAdjustment, dec("250"));
    EXPECT_EQ(entry.lines[0].memo, "Revaluation \u00B7 ACM");
    EXPECT_EQ(entry.lines[1].accountID, accountCoded("7200").id);
    EXPECT_EQ(entry.lines[1].credit, dec("250"));
    ASSERT_EQ(books.revaluations.size(), 1u);
    EXPECT_EQ(books.revaluations[0].entryID, entry.id);
    EXPECT_EQ(investmentRecord(books, entry.id).second, books.revaluations[0]);
    EXPECT_EQ(position(books, stock, day("2025-06-30")).booked(), dec("1250"));
    EXPECT_EQ(investmentCheck(books, day("2025-06-30"))->difference(), dec("0"));

    EXPECT_EQ(revalue("2025-06-30"), std::nullopt); // nothing changed since
    setPrice(books, dec("120"), stock.id, day("2025-06-30"));
    // The change is measured from the booked value, not from cost: 1200 - 1250 = -50, so this time
    // the gains account is debited.
    EXPECT_EQ(revalue("2025-06-30")->lines[1].debit, dec("50"));
}

TEST_F(RevaluationTest, ChangesThatCancelPostOnlyTheHoldingLines) {
    const Holding other = holding("Beta");
    put(TradeKind::buy, stock, "2025-01-02", "10", "100");
    put(TradeKind::buy, other, "2025-01-02", "10", "100");
    setPrice(books, dec("110"), stock.id, day("2025-06-30"));
    setPrice(books, dec("90"), other.id, day("2025-06-30"));
    // One holding gains 100 and the other loses 100. The net is zero, so there is no line on 7200,
    // but both holdings still move.
    const JournalEntry entry = *revalue("2025-06-30");
    ASSERT_EQ(entry.lines.size(), 2u);
    EXPECT_EQ(entry.lines[1].memo, "Revaluation \u00B7 Beta");
}

TEST_F(RevaluationTest, CostHoldingsFollowTheRateOrGiveBackEarlierRevaluations) {
    const Holding bond = holding("Note", InvestmentType::bonds);
    InvestmentTrade opening = trade(TradeKind::opening, bond, "2025-01-01", "1000", "100");
    // The opening books 40 above the cost of 1000. With no price given, the bond goes back to
    // cost, which is the -40 expected below.
    opening.openingValue = dec("1040");
    put(opening);
    const Holding deposit = holding("Term", InvestmentType::deposits, CurrencyCode::eur());
    InvestmentTrade placed = trade(TradeKind::buy, deposit, "2025-01-02", "1000", "1");
    // 1000 / 1.111111 is 900.00 at purchase and 1000 / 1.10 is 909.09 at the June rate, a change
    // of 9.09.
    placed.rate = dec("1.111111");
    put(placed);
    const Holding unpriced = holding("Unpriced");
    put(TradeKind::buy, unpriced, "2025-01-02", "1", "1");
    rate(CurrencyCode::eur(), "2025-06-01", "1.10");
    const auto changes = revaluationChanges(books, day("2025-06-30"));
    // The holding that has neither a price nor a foreign currency does not appear at all, rather
    // than with a zero.
    EXPECT_EQ(changes, (std::map<Uuid, Decimal>{{bond.id, dec("-40")}, {deposit.id, dec("9.09")}}));
}

TEST_F(RevaluationTest, RefusalsAndNothingToDo) {
    EXPECT_EQ(revalue("2025-06-30"), std::nullopt);
    EXPECT_TRUE(books.accounts.size() == 2u); // bank and the stock account: no result account made
    put(TradeKind::buy, stock, "2025-01-02", "10", "100");
    setPrice(books, dec("125"), stock.id, day("2025-06-30"));
    // The closed period includes its last day: a revaluation on it is refused, and one on the day
    // after goes through using the June price.
    books.closedThrough = day("2025-06-30");
    EXPECT_EQ(test::refusal<InvestmentError>(books, [&] { (void)revalue("2025-06-30"); }).errorCase(),
              InvestmentError::Case::closedPeriod);
    EXPECT_TRUE(revalue("2025-07-01"));
    // Account 7200 is there to post to because the revaluation just above used it. An entry typed
    // by hand belongs to no trade or revaluation even when it touches that account.
    const JournalEntry manual = post("2025-07-02", {{bank, "1", "0"}, {accountCoded("7200"), "0", "1"}});
    EXPECT_EQ(investmentRecord(books, manual.id),
              (std::pair<std::optional<InvestmentTrade>, std::optional<InvestmentRevaluation>>{}));
}

TEST_F(RevaluationTest, ASaleTakesBackTheRevaluationOfWhatItSells) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "100");
    setPrice(books, dec("130"), stock.id, day("2025-06-30"));
    (void)revalue("2025-06-30");
    put(TradeKind::sell, stock, "2025-07-01", "4", "130");
    const HoldingPosition p = position(books, stock, day("2025-07-01"));
    // The revaluation added 300 to ten shares. Selling four takes back 4/10 of it, 120, and leaves
    // 180; with the remaining cost of 600 the booked value is 780.
    EXPECT_EQ(p.revaluation, dec("180"));
    EXPECT_EQ(p.booked(), dec("780"));
    EXPECT_EQ(investmentCheck(books, day("2025-07-01"))->difference(), dec("0"));
}

TEST_F(RevaluationTest, ARevaluationBeforeASaleTakesItsShareOutOfThatSale) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "100");
    const InvestmentTrade sale = put(TradeKind::sell, stock, "2026-01-15", "10", "130");
    // This price is dated before a sale that is already booked. The revaluation adds 200, so the
    // sale's entry has to be posted again to take that 200 out.
    setPrice(books, dec("120"), stock.id, day("2025-12-31"));
    ASSERT_TRUE(revalue("2025-12-31"));
    Decimal held;       // what the holding's account carries
    Decimal unrealized; // what is left of the revaluation's gain
    for (const JournalEntry& entry : books.entries) {
        for (const JournalLine& line : entry.lines) {
            // Signed amount in the reporting currency, debits positive and credits negative, so a
            // plain sum gives each account's balance.
            const Decimal amount = line.reportingAmount(2);
            if (line.accountID == stock.accountID) held += amount;
            if (line.accountID == accountCoded("7200").id) unrealized += amount;
        }
    }
    EXPECT_EQ(held, dec("0"));
    EXPECT_EQ(unrealized, dec("0"));
    EXPECT_EQ(investmentCheck(books, day("2026-12-31"))->difference(), dec("0"));
    EXPECT_EQ(stored(sale.id).entryID, sale.entryID); // booked again under its own entry
}

} // namespace
} // namespace kelvo
