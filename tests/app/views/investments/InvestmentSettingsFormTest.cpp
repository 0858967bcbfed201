#include <gtest/gtest.h>

#include "app/views/investments/model/InvestmentSettingsForm.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_test {
namespace {

TEST(InvestmentSettingsFormTest, AChoiceIsStoredEvenWhenItIsTheDefault) {
    InvestmentSettings settings;
    EXPECT_EQ(InvestmentSettingsForm::shown(settings, InvestmentType::stocks), InvestmentValuation::market);
    EXPECT_EQ(InvestmentSettingsForm::shown(settings, InvestmentType::bonds), InvestmentValuation::cost);
    InvestmentSettingsForm::choose(settings, InvestmentType::stocks, InvestmentValuation::market);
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
    EXPECT_TRUE(example->fifoFigures.contains(QStringLiteral("gain +")));
}

} // namespace
} // namespace kelvo::investments_test
