/*
 * Builds a small set of books, turns it into the banking strip's display data and checks the exact
 * texts, flags and spacing that come out. The strip tests post entries and set rates first and
 * then ask the fixture for a strip, which is computed anew from the books on each call. The last
 * two tests need no books: they check the arithmetic that sizes the share bar's segments and wraps
 * items into lines.
 */
#include <gtest/gtest.h>

#include "app/views/banking/model/BankingPage.h"
#include "app/views/banking/model/BankingStripModel.h"
#include "core/analytics/CurrencyPositions.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::banking_strip_test {
namespace {

using namespace test;
using namespace BankingStripModel;

// Pinned so that the period names and the choice of rate don't depend on the day the tests run.
const LocalDate today(2026, 12, 31);

// Starts with $3,000.00 in Checking and nothing in Wise, so a test posts only what it adds.
struct StripBooks {
    WorkspaceBooks b;
    Account bank;
    Account wise;
    Account equity;
    Account fx;
    StripBooks() {
        bank = b.account("1010", "Checking", AccountType::asset, true);
        bank.currencies = {CurrencyCode::usd()};
        // The member is a copy, so its currencies reach the books only through this replace. The
        // index is the order of creation: Checking 0, Wise 1.
        b.books.accounts.replace(0, bank);
        wise = b.account("1020", "Wise", AccountType::asset, true);
        wise.currencies = {CurrencyCode::usd(), CurrencyCode::sgd()};
        b.books.accounts.replace(1, wise);
        equity = b.account("3000", "Capital", AccountType::equity);
        fx = b.account("7900", "Exchange gain/loss", AccountType::expense);
        b.post("2026-01-01", {{bank, "3000", "0"}, {equity, "0", "3000"}});
    }
    Strip strip(double width = 1200) {
        const BankingPage::Accounts listed = BankingPage::accounts(b.books);
        // Qualified because the member of the same name hides the model's function here.
        return BankingStripModel::strip(BankingBooks(b.books, today), listed.banks, width);
    }
};

TEST(BankingStripTest, OneCurrencyShowsTheTotalAloneWithASpacerForTheRest) {
    StripBooks s;
    const Strip strip = s.strip();
    EXPECT_EQ(strip.total, QStringLiteral("$3,000.00"));
    EXPECT_FALSE(strip.notConverted);
    EXPECT_FALSE(strip.showsByCurrency);
    EXPECT_FALSE(strip.showsExchange);
    EXPECT_EQ(strip.spacing, 40);
}

TEST(BankingStripTest, AForeignBalanceWithoutARateIsNamedNotConvertedAndLeftOut) {
    StripBooks s;
    // The rate counts SGD per USD: 500 / 1.25 = 400, which balances the equity line. It is the
    // rate of this entry only; no exchange rate is set in the books.
    s.b.post("2026-02-01", {{s.wise, "500", "0", CurrencyCode::sgd(), "1.25"}, {s.equity, "0", "400"}});
    const Strip strip = s.strip();
    EXPECT_EQ(strip.total, QStringLiteral("$3,000.00"));
    EXPECT_EQ(strip.notConverted, QString::fromUtf8("+ S$500.00 not converted"));
    ASSERT_TRUE(strip.showsByCurrency);
    // The bar has a part only for the converted USD, while the legend also lists SGD, without a
    // share.
    ASSERT_EQ(strip.parts.size(), 1u);
    ASSERT_EQ(strip.legend.size(), 2u);
    EXPECT_EQ(strip.legend[0].share, QStringLiteral("100%"));
    EXPECT_EQ(strip.legend[0].value, QStringLiteral("$3,000.00"));
    EXPECT_FALSE(strip.legend[1].share);
    EXPECT_EQ(strip.legend[1].value, QStringLiteral("S$500.00"));
    ASSERT_TRUE(strip.showsExchange);
    EXPECT_EQ(strip.leftOut, QString::fromUtf8("SGD left out · no Dec 31 rate"));
    EXPECT_EQ(strip.exchangeTitle, QString::fromUtf8("Unrealized FX · December"));
}

TEST(BankingStripTest, ConvertedCurrenciesSplitByShareWithTheirValuesFromWidth760) {
    StripBooks s;
    // 1250 / 1.25 = 1000 beside the opening 3000 makes 4000, hence 75% for USD.
    s.b.post("2026-02-01", {{s.wise, "1250", "0", CurrencyCode::sgd(), "1.25"}, {s.equity, "0", "1000"}});
    s.b.books.rates.set(ExchangeRate{CurrencyCode::sgd(), day("2026-12-01"), dec("1.25")});
    const Strip wide = s.strip(760);
    ASSERT_EQ(wide.legend.size(), 2u);
    EXPECT_EQ(wide.legend[0].currency, CurrencyCode::usd());
    EXPECT_EQ(wide.legend[0].share, QStringLiteral("75%"));
    EXPECT_EQ(wide.legend[1].value, QString::fromUtf8("≈ $1,000.00"));
    EXPECT_EQ(wide.spacing, 40);
    // One pixel below the threshold the spacing tightens and the legend drops its amounts.
    const Strip narrow = s.strip(759);
    EXPECT_EQ(narrow.spacing, 24);
    EXPECT_FALSE(narrow.legend[1].value);
    // A rate that moved from the booked one shows the unrealized result.
    s.b.books.rates.set(ExchangeRate{CurrencyCode::sgd(), day("2026-12-20"), dec("1.0")});
    // The later rate now applies: 1250 / 1.0 = 1250 against 1000 booked, a gain of 250.
    const Strip moved = s.strip(759);
    EXPECT_EQ(moved.exchangeTitle, QString::fromUtf8("FX · Dec"));
    EXPECT_EQ(moved.exchangeAmount, QStringLiteral("+$250.00"));
    EXPECT_EQ(moved.exchangeColor, ColorRole::positive);
    // Narrower still, the amount loses its decimals.
    EXPECT_EQ(s.strip(639).exchangeAmount, QStringLiteral("+$250"));
}

TEST(BankingStripTest, ABookedRevaluationWithNothingLeftReadsZeroBooked) {
    StripBooks s;
    s.b.post("2026-02-01", {{s.wise, "1250", "0", CurrencyCode::sgd(), "1.25"}, {s.equity, "0", "1000"}});
    s.b.books.rates.set(ExchangeRate{CurrencyCode::sgd(), day("2026-12-20"), dec("1.0")});
    // Books the gain of 250 at the same rate the strip uses, so no difference remains to show as
    // unrealized.
    ASSERT_TRUE(bookRevaluation(s.b.books, today));
    const Strip strip = s.strip();
    ASSERT_TRUE(strip.showsExchange);
    EXPECT_EQ(strip.exchangeAmount, QString::fromUtf8("$0.00 · booked"));
    EXPECT_EQ(strip.exchangeColor, ColorRole::textSecondary);
}

TEST(BankingStripTest, ANettedCurrencyHasNoEntryAndATotalOfZeroHidesTheSplit) {
    StripBooks s;
    // Lines without a currency are in USD, so Wise goes to -3000 against Checking's 3000.
    s.b.post("2026-02-01", {{s.wise, "0", "3000"}, {s.equity, "3000", "0"}});
    s.b.post("2026-02-02", {{s.wise, "100", "0", CurrencyCode::sgd(), "1"}, {s.equity, "0", "100"}});
    s.b.books.rates.set(ExchangeRate{CurrencyCode::sgd(), day("2026-01-01"), dec("1")});
    // USD nets to zero across the two accounts: only SGD is converted, one currency.
    const Strip strip = s.strip();
    EXPECT_FALSE(strip.showsByCurrency);
    EXPECT_EQ(strip.total, QStringLiteral("$100.00"));
}

TEST(BankingStripTest, SegmentsShareTheBarLessTheirGaps) {
    // Each segment takes its share of the full width and then gives up 2 for the gap: 402 × 3/4 -
    // 2 = 299.5 and 402 × 1/4 - 2 = 98.5.
    EXPECT_EQ(segmentWidths(std::vector<SharePart>{{ColorRole::chartLine, dec("3")}, {ColorRole::info, dec("1")}}, 402),
              (std::vector<double>{299.5, 98.5}));
    // A negative part counts as zero in the sum too, so the first gets 100 - 2 = 98.
    EXPECT_EQ(segmentWidths(std::vector<SharePart>{{ColorRole::chartLine, dec("3")}, {ColorRole::info, dec("-1")}}, 100),
              (std::vector<double>{98, 0}));
    // A sum of zero must give zero width instead of dividing by it.
    EXPECT_EQ(segmentWidths(std::vector<SharePart>{{ColorRole::chartLine, dec("0")}}, 100), (std::vector<double>{0}));
    EXPECT_TRUE(segmentWidths({}, 100).empty());
}

TEST(BankingStripTest, WrapKeepsItemsThatFitExactlyAndPutsAWideOneAlone) {
    const std::vector<std::pair<double, double>> items = {{40, 10}, {50, 12}, {200, 8}, {10, 10}};
    // Pairs are width and height. 40 + 14 + 50 = 104 just fits the limit, and the line is as high
    // as its tallest item, 12.
    const std::vector<WrapLine> lines = arrange(items, 104.0, 14);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (WrapLine{{0, 1}, 104, 12}));
    EXPECT_EQ(lines[1], (WrapLine{{2}, 200, 8}));
    EXPECT_EQ(lines[2], (WrapLine{{3}, 10, 10}));
    // Heights 12 + 8 + 10 and two gaps of 4 make 38. The width stays at the limit although one
    // line is 200 wide.
    EXPECT_EQ(arrangedSize(lines, 104.0, 4), (std::pair<double, double>{104, 38}));
    // Without a limit nothing wraps.
    EXPECT_EQ(arrange(items, std::nullopt, 14).size(), 1u);
    EXPECT_EQ(arrangedSize({}, std::nullopt, 4), (std::pair<double, double>{0, 0}));
}

} // namespace
} // namespace kelvo::banking_strip_test
