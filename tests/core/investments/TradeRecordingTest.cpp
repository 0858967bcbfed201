/*
 * Records investment trades in test books and checks the journal entries, the stored trades and
 * the refusals that result. Trades are built with trade(), recorded through put() or record(), and
 * read back through stored() and entryOf(). A sale's cost depends on the purchases before it, so
 * several tests change, move or delete an earlier trade and then read the sale's entry again. An
 * edit is a copy of a recorded trade and keeps its id, which makes recording it a replacement.
 * Where a trade is refused, refusal() hands back the InvestmentError, whose case, held units or
 * wording is then checked.
 */
#include <gtest/gtest.h>

#include "core/books/InvestmentError.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/HoldingReplay.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::refusal;
using Case = InvestmentError::Case;

class TradeRecordingTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    /// The credit to the holding's account of the sale's entry: the cost it took.
    Decimal costOf(const Uuid& sale) const {
        // Credits count up and debits down, on the account of stock alone, so a sale of another
        // holding would not be measured here. Value adjustment lines are skipped because they may
        // fall on the same account without being part of the cost taken.
        Decimal cost;
        for (const JournalLine& l : entryOf(sale).lines) {
            if (l.accountID == stock.accountID && !l.valueAdjustment) cost += l.credit - l.debit;
        }
        return cost;
    }
    // Records by hand, expecting an InvestmentError, and reduces it to its case. Tests that also
    // need the held units or the sentence call refusal themselves and keep the whole error.
    Case refused(const InvestmentTrade& t) {
        return refusal<InvestmentError>(books, [&] { (void)record(books, t, EntrySource::manual()); }).errorCase();
    }

    // The InvestmentBooks base is constructed before this member, so holding() has books to work
    // on. GoogleTest makes a new fixture for each test, so no test sees another's trades.
    Holding stock = holding("Acme");
};

TEST_F(TradeRecordingTest, TradesMissingWhatTheirKindNeedsAreRefusedLeavingTheBooksAlone) {
    // Starts from one unit at a price of 1 with an amount of 10, then applies a single change, so
    // that a row fails for the reason it names and not for some other gap.
    const auto with = [&](TradeKind kind, auto change) {
        InvestmentTrade t = trade(kind, stock, "2025-03-01", "1", "1");
        t.amount = dec("10");
        change(t);
        return t;
    };
    // Two rows change nothing: the split is refused because the base trade has no ratio, the sale
    // because nothing has been bought yet. Tax equal to the amount, 10 of 10, is refused as no
    // amount, just like negative tax. A split ratio of 1 is refused along with 0.
    const struct {
        InvestmentTrade trade;
        Case expected;
    } cases[] = {
        {with(TradeKind::buy, [](auto& t) { t.quantity = Decimal(0); }), Case::noQuantity},
        {with(TradeKind::sell, [](auto& t) { t.price = Decimal(0); }), Case::noQuantity},
        {with(TradeKind::buy, [](auto& t) { t.cashAccountID.reset(); }), Case::noCashAccount},
        {with(TradeKind::fee, [](auto& t) { t.cashAccountID = Uuid::random(); }), Case::noCashAccount},
        {with(TradeKind::income, [](auto& t) { t.amount = Decimal(0); }), Case::noAmount},
        {with(TradeKind::fee, [](auto& t) { t.taxWithheld = t.amount; }), Case::noAmount},
        {with(TradeKind::income, [](auto& t) { t.taxWithheld = dec("-1"); }), Case::noAmount},
        {with(TradeKind::income,
              [](auto& t) {
                  // Income that is reinvested has its quantity checked as well, and a negative one
                  // is refused even though the amount of 10 is fine.
                  t.reinvested = true;
                  t.quantity = dec("-1");
              }),
         Case::noQuantity},
        {with(TradeKind::opening, [](auto& t) { t.price = dec("-1"); }), Case::noQuantity},
        {with(TradeKind::split, [](auto&) {}), Case::noSplitRatio},
        {with(TradeKind::split, [](auto& t) { t.splitRatio = Decimal(1); }), Case::noSplitRatio},
        {with(TradeKind::split, [](auto& t) { t.splitRatio = Decimal(0); }), Case::noSplitRatio},
        {with(TradeKind::buy, [](auto& t) { t.holdingID = Uuid::random(); }), Case::unknownHolding},
        {with(TradeKind::sell, [](auto&) {}), Case::sellingMoreThanHeld},
    };
    // The rows share one set of books. The last one relies on the buys before it having been
    // refused, since a recorded unit would cover its sale of 1. The kind is printed because many
    // rows expect the same case.
    for (const auto& c : cases) EXPECT_EQ(refused(c.trade), c.expected) << enumName(c.trade.kind);
}

// The closed period includes its last day: a purchase dated on closedThrough itself is refused. An
// opening trade on the books' opening date is let through, and recording it leaves closedThrough
// where it was.
TEST_F(TradeRecordingTest, TheClosedPeriodRefusesTradesButTheOpeningDayOpening) {
    books.closedThrough = day("2025-01-01");
    books.profile.openingDate = day("2025-01-01");
    const InvestmentTrade late = trade(TradeKind::buy, stock, "2025-01-01", "1", "1");
    const InvestmentError error =
        refusal<InvestmentError>(books, [&] { (void)record(books, late, EntrySource::manual()); });
    // The trades' own sentence, for agents and, in the interface language, in the window.
    EXPECT_STREQ(error.what(), "2025-01-01 is in a closed period. Pick a later date, or reopen the books.");
    // Asserted rather than expected, because the next line dereferences the key.
    ASSERT_TRUE(error.sentence().key());
    EXPECT_EQ(error.sentence().key()->view(), "%@ is in a closed period. Pick a later date, or reopen the books.");
    // The date travels apart from the key, as the value for its %@ placeholder, so a translated
    // sentence can place it where its grammar needs it.
    EXPECT_EQ(error.sentence().values(),
              (std::vector<ErrorSentence::Value>{{ErrorSentence::Kind::text, "2025-01-01"}}));
    put(TradeKind::opening, stock, "2025-01-01", "10", "2");
    EXPECT_EQ(books.closedThrough, day("2025-01-01"));
    EXPECT_EQ(books.entries.size(), 1u);
}

TEST_F(TradeRecordingTest, RecordingAgainReplacesInPlaceAndKeepsTheEntry) {
    const InvestmentTrade first = put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    put(TradeKind::buy, stock, "2025-01-02", "1", "5");
    // A copy taken before the edit, so the id and number compared below are those of the entry as
    // first posted.
    const JournalEntry entry = entryOf(first.id);
    InvestmentTrade edited = first;
    edited.quantity = dec("20");
    put(edited);
    // Still at index 0, ahead of the second purchase: the edit was neither appended nor sorted
    // behind it. The debit is now 20 × 5 = 100, and the count of two shows that no extra entry was
    // made.
    EXPECT_EQ(books.trades[0].id, first.id);
    EXPECT_EQ(entryOf(first.id).id, entry.id);
    EXPECT_EQ(entryOf(first.id).number, entry.number);
    EXPECT_EQ(entryOf(first.id).lines[0].debit, dec("100"));
    EXPECT_EQ(books.entries.size(), 2u);
}

// Changing a purchase posts the later sale again at its new cost, under the same entry number: 8
// units at 5 cost 40, and at 6 they cost 48.
TEST_F(TradeRecordingTest, LaterSalesFollowAChangedPurchaseOrRefuseIt) {
    const InvestmentTrade buy = put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    const InvestmentTrade sale = put(TradeKind::sell, stock, "2025-02-01", "8", "6");
    EXPECT_EQ(costOf(sale.id), dec("40"));
    const std::string number = entryOf(sale.id).number;
    InvestmentTrade dearer = buy;
    dearer.price = dec("6");
    put(dearer);
    EXPECT_EQ(costOf(sale.id), dec("48"));
    EXPECT_EQ(entryOf(sale.id).number, number);

    // Seven units can't cover the later sale of 8, so the edit is refused and the error carries
    // the 7 that would be held. Deleting the purchase fails for the same reason until the sale is
    // gone, which fixes the order of the two deletions below.
    InvestmentTrade fewer = dearer;
    fewer.quantity = dec("7");
    const InvestmentError error =
        refusal<InvestmentError>(books, [&] { (void)record(books, fewer, EntrySource::manual()); });
    EXPECT_EQ(error.held(), dec("7"));
    EXPECT_EQ(refusal<InvestmentError>(books, [&] { deleteTrade(books, buy.id); }).errorCase(),
              Case::sellingMoreThanHeld);
    deleteTrade(books, sale.id);
    deleteTrade(books, buy.id);
    EXPECT_TRUE(books.entries.empty());
    EXPECT_TRUE(books.trades.empty());
    deleteTrade(books, buy.id); // nothing left to delete
}

// The early sale is covered on its own day, 5 of 10 units, but would leave 5 for the sale of 10 in
// March. The refusal thus comes from a trade already recorded, and the new sale must leave nothing
// posted: two entries remain and the check shows no difference.
TEST_F(TradeRecordingTest, ANewSaleRefusedByALaterSaleLeavesNoEntryBehind) {
    put(TradeKind::buy, stock, "2025-01-01", "10", "100");
    put(TradeKind::sell, stock, "2025-03-01", "10", "100");
    const InvestmentTrade early = trade(TradeKind::sell, stock, "2025-02-01", "5", "100");
    EXPECT_EQ(refused(early), Case::sellingMoreThanHeld);
    EXPECT_EQ(books.entries.size(), 2u);
    EXPECT_EQ(investmentCheck(books, day("2025-12-31"))->difference(), dec("0"));
}

// The purchase is stored after the sale and at first shares its day. Once moved to 20 January it
// comes before the sale, whose cost must then include it.
TEST_F(TradeRecordingTest, ASameDaySaleStoredEarlierIsPostedAgainToo) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    const InvestmentTrade sale = put(TradeKind::sell, stock, "2025-02-01", "5", "6");
    const InvestmentTrade buy = put(TradeKind::buy, stock, "2025-02-01", "10", "7");
    InvestmentTrade earlier = buy;
    earlier.date = day("2025-01-20");
    put(earlier);
    EXPECT_EQ(costOf(sale.id), dec("30")); // 5 of (50 + 70) / 20
}

// With both purchases held, 20 units cost 120, so 5 sold cost 30. Moving the second one past the
// sale has to repost the sales between its old and its new date.
TEST_F(TradeRecordingTest, APurchaseMovedLaterRepostsTheSalesInBetween) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    const InvestmentTrade second = put(TradeKind::buy, stock, "2025-01-10", "10", "7");
    const InvestmentTrade sale = put(TradeKind::sell, stock, "2025-02-01", "5", "8");
    EXPECT_EQ(costOf(sale.id), dec("30"));
    InvestmentTrade moved = second;
    moved.date = day("2025-03-01");
    put(moved);
    EXPECT_EQ(costOf(sale.id), dec("25")); // only the first purchase was held on 1 February

    // Taken from the books, not from the older local copy, so the edit builds on the sale as it
    // now stands. Ten units are exactly what the first purchase covers, so this is accepted.
    InvestmentTrade big = stored(sale.id);
    big.quantity = dec("10");
    put(big);
    moved.date = day("2025-01-10");
    put(moved);
    // Changes the local copy only; the books still have this purchase on 10 January while the sale
    // is raised to 15. Recording the copy at the end would leave 10 units for that sale, hence the
    // refusal.
    moved.date = day("2025-04-01");
    InvestmentTrade later = stored(sale.id);
    later.quantity = dec("15");
    put(later); // 15 of 20 held
    EXPECT_EQ(refusal<InvestmentError>(books, [&] { (void)record(books, moved, EntrySource::manual()); }).held(),
              dec("10"));
}

// The split takes over the id and date of the one-unit purchase, so that purchase's 5 leaves the
// cost and its entry goes, three entries becoming two. The ratio doubles the remaining 10 units to
// 20 at an unchanged cost of 50, which still covers the sale of 11.
TEST_F(TradeRecordingTest, ASplitPostsNothingAndTakesAwayTheEntryOfTheTradeItReplaces) {
    const InvestmentTrade buy = put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    const InvestmentTrade other = put(TradeKind::buy, stock, "2025-01-03", "1", "5");
    const InvestmentTrade sale = put(TradeKind::sell, stock, "2025-03-01", "11", "6");
    InvestmentTrade split = other;
    split.kind = TradeKind::split;
    split.splitRatio = dec("2");
    EXPECT_EQ(record(books, split, EntrySource::manual()), std::nullopt);
    EXPECT_EQ(stored(other.id).entryID, std::nullopt);
    EXPECT_EQ(books.entries.size(), 2u);
    EXPECT_EQ(costOf(sale.id), dec("27.50")); // 11 of 20 units costing 50
    EXPECT_EQ(stored(buy.id).kind, TradeKind::buy);
}

// Some fields are settled on recording. A rate given for a holding in the books' own currency
// becomes 1, while a foreign one is kept; an opening loses its cash account; a sale receives the
// cost method in force.
TEST_F(TradeRecordingTest, WhatRecordingWritesIntoTheTrade) {
    const Holding foreign = holding("Euro fund", InvestmentType::funds, CurrencyCode::eur());
    InvestmentTrade local = trade(TradeKind::buy, stock, "2025-01-02", "1", "1");
    local.rate = dec("1.25");
    EXPECT_EQ(put(local).rate, dec("1"));
    InvestmentTrade abroad = trade(TradeKind::buy, foreign, "2025-01-02", "1", "1");
    abroad.rate = dec("0.9");
    abroad.id = Uuid::random();
    EXPECT_EQ(put(abroad).rate, dec("0.9"));

    InvestmentTrade opening = trade(TradeKind::opening, stock, "2025-01-01", "2", "1");
    opening.agent = "Setup bot";
    const InvestmentTrade kept = put(opening);
    EXPECT_EQ(kept.cashAccountID, std::nullopt);
    EXPECT_EQ(kept.agent, "Setup bot");

    // Reinvested income needs no cash account. It adds 3 to the cost but no units, which is why
    // the sale below takes a third of the cost for one unit.
    InvestmentTrade reinvested = trade(TradeKind::income, stock, "2025-02-01");
    reinvested.amount = dec("3");
    reinvested.reinvested = true;
    reinvested.cashAccountID.reset();
    put(reinvested);

    const InvestmentTrade sale = put(TradeKind::sell, stock, "2025-03-01", "1", "2");
    EXPECT_EQ(sale.costMethod, CostMethod::average);
    EXPECT_EQ(costOf(sale.id), dec("2")); // a third of 1 + 2 + 3; first in first out would take 1
    // The new setting must not reach sales already recorded. Had the repost below used it, the
    // cost would drop from 2 to 1.
    books.investmentSettings.costMethod = CostMethod::fifo;
    put(stored(local.id)); // posts the sale again, with the method stored in it
    EXPECT_EQ(costOf(sale.id), dec("2"));
}

// A preview answers even when more is sold than held: 15 × 6 less the fee of 1 brings 89, the cost
// stops at the 50 paid for the 10 units held, and the gain is 39.
TEST_F(TradeRecordingTest, PreviewingASale) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    InvestmentTrade sale = trade(TradeKind::sell, stock, "2025-02-01", "15", "6");
    sale.fees = dec("1");
    EXPECT_EQ(previewSale(books, sale), (SalePreview{dec("89"), dec("50"), dec("39"), dec("10")}));
    sale.quantity = dec("4");
    const InvestmentTrade saved = put(sale);
    // Counting the recorded sale of 4 against itself would give 6.
    EXPECT_EQ(previewSale(books, saved)->held, dec("10")); // itself left out
    sale.holdingID = Uuid::random();
    EXPECT_EQ(previewSale(books, sale), std::nullopt);
}

// A trade in another currency moves money at its rate, a divisor: one of zero or less is
// refused with the editor's sentence, never booked one for one; a split moves no money.
TEST_F(TradeRecordingTest, ATradeInAnotherCurrencyNeedsARateAboveZero) {
    const Holding foreign = holding("Euro fund", InvestmentType::funds, CurrencyCode::eur());
    // Gives the sales below units to sell, so that the rate is the one thing wrong with them.
    put(TradeKind::buy, foreign, "2025-01-02", "4", "10");
    for (const char* rate : {"0", "-2"}) {
        for (const TradeKind kind : {TradeKind::buy, TradeKind::sell, TradeKind::income, TradeKind::opening}) {
            InvestmentTrade t = trade(kind, foreign, "2025-02-01", "1", "10");
            t.amount = dec("5");
            t.rate = dec(rate);
            const InvestmentError error =
                refusal<InvestmentError>(books, [&] { (void)record(books, t, EntrySource::manual()); });
            EXPECT_EQ(error.errorCase(), Case::noRate) << rate << " " << enumName(kind);
            EXPECT_STREQ(error.what(), "Enter an exchange rate above zero.");
        }
    }
    // A ratio is all this trade needs: the zero rate is accepted and stored as 1.
    InvestmentTrade split = trade(TradeKind::split, foreign, "2025-02-01");
    split.splitRatio = dec("2");
    split.rate = Decimal(0);
    EXPECT_EQ(put(split).rate, dec("1"));
}

// The errors are made directly by their factories, without recording a trade, so the sentences are
// checked apart from the rules that raise them.
TEST_F(TradeRecordingTest, InvestmentErrorsSayWhatToDo) {
    EXPECT_STREQ(InvestmentError::sellingMoreThanHeld(dec("12.5")).what(),
                 "That\u2019s more than the 12.5 held on that date.");
    EXPECT_STREQ(InvestmentError::hasTrades("Acme").what(), "Acme has trades, so it can be archived but not deleted.");
    EXPECT_STREQ(InvestmentError::unknownHolding().what(), "That holding isn\u2019t in these books.");
    EXPECT_STREQ(InvestmentError::noSplitRatio().what(),
                 "Enter how many new units each old one became, e.g. 2 for a 2-for-1 split.");
}

} // namespace
} // namespace kelvo
