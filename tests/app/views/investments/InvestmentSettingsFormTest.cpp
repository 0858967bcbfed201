/*
 * Pins how investment settings are shown, chosen and saved, and the worked example that sets
 * average cost beside first-in, first-out. A choice goes into a settings value first; save then
 * takes the settings as opened and as edited and carries the difference into the books. The
 * example draws on the trades and the price in the books, so a test that asks for it fills a Books
 * with both first.
 */
#include <gtest/gtest.h>

#include "app/views/investments/model/InvestmentSettingsForm.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_test {
namespace {

TEST(InvestmentSettingsFormTest, AChoiceIsStoredEvenWhenItIsTheDefault) {
    InvestmentSettings settings;
    // Fresh settings hold no choice, so the form falls back on a default by type: market for
    // stocks, cost for bonds.
    EXPECT_EQ(InvestmentSettingsForm::shown(settings, InvestmentType::stocks), InvestmentValuation::market);
    EXPECT_EQ(InvestmentSettingsForm::shown(settings, InvestmentType::bonds), InvestmentValuation::cost);
    InvestmentSettingsForm::choose(settings, InvestmentType::stocks, InvestmentValuation::market);
    // Reading the map itself tells a stored choice from the fallback, which shown() would answer
    // with the same value.
    EXPECT_EQ(settings.valuation.at("stocks"), InvestmentValuation::market);
    InvestmentSettingsForm::choose(settings, InvestmentType::realEstate, InvestmentValuation::market);
    EXPECT_EQ(InvestmentSettingsForm::shown(settings, InvestmentType::realEstate), InvestmentValuation::market);
}

// The sheet writes what the user changed into the settings as they are now: the cost method an
// agent switched, and the accounts, stay while the user chose a valuation.
TEST(InvestmentSettingsFormTest, SavingWritesOnlyWhatTheSheetChangedIntoTheCurrentSettings) {
    Books b;
    const InvestmentSettings opened = b.books.investmentSettings;
    InvestmentSettings edited = opened;
    InvestmentSettingsForm::choose(edited, InvestmentType::crypto, InvestmentValuation::cost);
    // Flipping whichever method the books opened with makes this a real change whatever the
    // default is. Neither opened nor edited knows of it or of the new account, so writing edited
    // back whole would undo both.
    b.books.investmentSettings.costMethod = opened.costMethod == CostMethod::fifo ? CostMethod::average : CostMethod::fifo;
    b.books.investmentSettings.taxAccountID = Uuid::random();
    const InvestmentSettings meanwhile = b.books.investmentSettings;
    InvestmentSettingsForm::save(b.books, opened, edited);
    EXPECT_EQ(b.books.investmentSettings.costMethod, meanwhile.costMethod);
    EXPECT_EQ(b.books.investmentSettings.taxAccountID, meanwhile.taxAccountID);
    EXPECT_EQ(InvestmentSettingsForm::shown(b.books.investmentSettings, InvestmentType::crypto), InvestmentValuation::cost);
}

TEST(InvestmentSettingsFormTest, ExampleNeedsTwoLotsAtTwoCosts) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "2", "10");
    setPrice(b.books, dec("14"), stock.id, b.today);
    EXPECT_FALSE(InvestmentSettingsForm::example(b.books, b.today)) << "one lot gives no example";
    b.put(TradeKind::buy, stock, "2026-02-10", "2.5", "12");
    const std::optional<CostExampleTexts> example = InvestmentSettingsForm::example(b.books, b.today);
    ASSERT_TRUE(example);
    EXPECT_TRUE(example->header.startsWith(QStringLiteral("Example: Stock, 2 bought at $10.00 then 2.5 at $12.00; sell ")));
}

// The example's sale is named by what it makes at the day's price: a gain above what it cost, a
// loss below, never a gain of a negative amount.
TEST(InvestmentSettingsFormTest, TheExampleNamesASaleBelowItsCostALoss) {
    const struct {
        const char* price;
        const char* average;
        const char* fifo;
    } cases[] = {
        {"14", "$22.00 \u00b7 gain +$6.00", "$20.00 \u00b7 gain +$8.00"},
        {"11", "$22.00 \u00b7 gain $0.00", "$20.00 \u00b7 gain +$2.00"},
        {"9", "$22.00 \u00b7 loss $4.00", "$20.00 \u00b7 loss $2.00"},
    };
    // The example sells 2 units out of 2 at $10 and 2 at $12. Average cost is $11 each, so $22;
    // first-in, first-out takes the first lot, so $20. At a price of 9 the sale brings $18, hence
    // losses of $4 and $2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        Books b;
        const Holding stock = b.holding("Stock");
        b.put(TradeKind::buy, stock, "2026-01-10", "2", "10");
        b.put(TradeKind::buy, stock, "2026-02-10", "2", "12");
        setPrice(b.books, dec(c.price), stock.id, b.today);
        const std::optional<CostExampleTexts> example = InvestmentSettingsForm::example(b.books, b.today);
        ASSERT_TRUE(example);
        EXPECT_EQ(example->averageFigures.toStdString(), c.average);
        EXPECT_EQ(example->fifoFigures.toStdString(), c.fifo);
    }
}

} // namespace
} // namespace kelvo::investments_test
