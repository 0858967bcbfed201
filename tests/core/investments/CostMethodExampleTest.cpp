/*
 * Checks two separate calculations: the worked example that compares average cost with first in
 * first out on a holding from the books, and the choice of table columns that fit a given width.
 * The example tests record trades and prices through the fixture and then ask for the example on a
 * date. The fit test needs no books and works on plain widths.
 */
#include <gtest/gtest.h>

#include "core/investments/CostMethodExample.h"
#include "core/investments/HoldingsTableFit.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

class CostMethodExampleTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    void priced(const Holding& h, const char* date, const char* price) { setPrice(books, dec(price), h.id, day(date)); }
};

TEST_F(CostMethodExampleTest, TheFirstHoldingWithTwoLotsAtDifferentCostsAndAPrice) {
    // Creation order matters. The bond has suitable lots and a price but is passed over for its
    // type; the next three each miss a condition. Stock is the first to qualify, and Later would
    // qualify too but comes after it.
    const Holding bond = holding("Bond", InvestmentType::bonds);
    const Holding once = holding("Once");
    const Holding same = holding("Same cost");
    const Holding unpriced = holding("Unpriced");
    const Holding stock = holding("Stock");
    const Holding later = holding("Later");
    for (const Holding* h : {&bond, &unpriced, &stock, &later}) {
        (void)put(TradeKind::buy, *h, "2025-01-02", "50", "1");
        (void)put(TradeKind::buy, *h, "2025-02-03", "20", "1.5");
    }
    (void)put(TradeKind::buy, once, "2025-01-02", "10", "1");
    (void)put(TradeKind::buy, same, "2025-01-02", "10", "1");
    (void)put(TradeKind::buy, same, "2025-01-03", "10", "1");
    for (const Holding* h : {&bond, &once, &same, &stock, &later}) priced(*h, "2025-03-01", "2");
    EXPECT_EQ(costMethodExample(books, day("2025-02-28")), std::nullopt); // no price yet

    const auto example = costMethodExample(books, day("2025-03-31"));
    ASSERT_TRUE(example);
    EXPECT_EQ(example->holding.id, stock.id);
    EXPECT_EQ(example->lots, (std::vector<CostMethodExample::Lot>{{dec("50"), dec("1")}, {dec("20"), dec("1.5")}}));
    // Half of the 70 held. At a price of 2 the sale brings 70, so the results pair cost with gain:
    // 70 - 40 = 30 and 70 - 35 = 35.
    EXPECT_EQ(example->sell, dec("35"));
    // Average: 35 of 70 costing 80 takes 40; first in first out takes 35 at 1.
    EXPECT_EQ(example->average, (CostMethodExample::Result{dec("40"), dec("30")}));
    EXPECT_EQ(example->fifo, (CostMethodExample::Result{dec("35"), dec("35")}));
}

TEST_F(CostMethodExampleTest, HalfOfWhatIsHeldRoundsAwayFromZero) {
    const Holding small = holding("Small");
    (void)put(TradeKind::buy, small, "2025-01-02", "0.3", "1");
    (void)put(TradeKind::buy, small, "2025-01-03", "0.5", "2");
    priced(small, "2025-01-03", "2");
    EXPECT_EQ(costMethodExample(books, day("2025-01-31")), std::nullopt); // 0.4 rounds to 0
    (void)put(TradeKind::buy, small, "2025-01-04", "0.2", "2");
    EXPECT_EQ(costMethodExample(books, day("2025-01-31"))->sell, dec("1")); // 0.5 rounds up
}

TEST(HoldingsTableFitTest, ColumnsDropInAFixedOrder) {
    // The full table needs 240 + 5 × 100 + 5 × 20 = 840, as each of the five columns brings its
    // own gap. At 830 the held-at column goes first, which lowers the need to 720.
    const auto fit = [](double width) { return fitHoldingsTable(width, 240, 20, 100, 100, 100, 100, 100); };
    EXPECT_EQ(fit(1000), HoldingsTableFit::full);
    EXPECT_EQ(fit(840), HoldingsTableFit::full);
    EXPECT_EQ(fit(830), HoldingsTableFit::withoutHeldAt);
    EXPECT_EQ(fit(600), HoldingsTableFit::valueAndGainOnly);
    EXPECT_EQ(fit(100), HoldingsTableFit::valueAndGainOnly);
    // A held-at column of no width still costs its gap.
    EXPECT_EQ(fitHoldingsTable(730, 240, 20, 0, 100, 100, 100, 100), HoldingsTableFit::withoutHeldAt);
    EXPECT_EQ(fitHoldingsTable(740, 240, 20, 0, 100, 100, 100, 100), HoldingsTableFit::full);
    EXPECT_EQ(holdingsTableFit(2), HoldingsTableFit::valueAndGainOnly);
    // A number with no matching fit gives nothing instead of falling back to one.
    EXPECT_EQ(holdingsTableFit(3), std::nullopt);
}

} // namespace
} // namespace kelvo
