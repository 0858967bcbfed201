/*
 * Fixes the texts under which the investment enumerations are stored, and the facts and titles
 * attached to them. Each table pairs an enumerator with its text, and encodeJson has to return
 * that text in quotes. The facts come from properties(), and the display titles from functions of
 * their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/json/JsonCoding.h"
#include "core/records/InvestmentSettings.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/InvestmentType.h"

namespace kelvo {
namespace {

TEST(InvestmentTypeTest, EnumerationTextsAndTypeFacts) {
    const std::pair<TradeKind, const char*> kinds[] = {{TradeKind::buy, "buy"},         {TradeKind::sell, "sell"},
                                                       {TradeKind::income, "income"},   {TradeKind::fee, "fee"},
                                                       {TradeKind::opening, "opening"}, {TradeKind::split, "split"}};
    for (const auto& [kind, name] : kinds) {
        // A bare enumerator encodes as a JSON string, so the quotes belong to the expected text:
        // buy becomes "buy".
        EXPECT_EQ(encodeJson(kind), std::string("\"") + name + "\"");
    }
    const std::pair<InvestmentIncomeKind, const char*> incomes[] = {
        {InvestmentIncomeKind::dividend, "dividend"}, {InvestmentIncomeKind::coupon, "coupon"},
        {InvestmentIncomeKind::interest, "interest"}, {InvestmentIncomeKind::staking, "staking"},
        {InvestmentIncomeKind::rent, "rent"},         {InvestmentIncomeKind::other, "other"}};
    for (const auto& [kind, name] : incomes) {
        EXPECT_EQ(encodeJson(kind), std::string("\"") + name + "\"");
    }
    // The table lists the types one by one, so a new type needs its own row here before its text
    // is covered.
    const std::pair<InvestmentType, const char*> types[] = {
        {InvestmentType::stocks, "stocks"},         {InvestmentType::funds, "funds"},
        {InvestmentType::bonds, "bonds"},           {InvestmentType::deposits, "deposits"},
        {InvestmentType::metals, "metals"},         {InvestmentType::crypto, "crypto"},
        {InvestmentType::realEstate, "realEstate"}, {InvestmentType::other, "other"}};
    for (const auto& [type, name] : types) {
        EXPECT_EQ(encodeJson(type), std::string("\"") + name + "\"");
    }
    EXPECT_EQ(encodeJson(CostMethod::fifo), R"("fifo")");
    EXPECT_EQ(encodeJson(InvestmentValuation::cost), R"("cost")");

    // The code is compared as text, not as a number.
    EXPECT_EQ(properties(InvestmentType::metals).accountCode, "1645");
    EXPECT_EQ(properties(InvestmentType::other).accountName.view(), "Other investments");
    // Each of these three flags is checked on a single type, bonds, deposits and real estate, so
    // the other types are not fixed by this test.
    EXPECT_TRUE(properties(InvestmentType::bonds).pricedInPercent);
    EXPECT_TRUE(properties(InvestmentType::deposits).countsMoney);
    EXPECT_FALSE(properties(InvestmentType::realEstate).marketByDefault);
    // The comparison includes the order, in which other comes before dividend and interest.
    const auto otherIncome = properties(InvestmentType::other).incomeKinds;
    EXPECT_EQ(
        std::vector<InvestmentIncomeKind>(otherIncome.begin(), otherIncome.end()),
        (std::vector{InvestmentIncomeKind::other, InvestmentIncomeKind::dividend, InvestmentIncomeKind::interest}));
    // The opening kind is stored as opening but titled Already held, so a title must not be used
    // as a key.
    EXPECT_EQ(tradeKindTitle(TradeKind::opening), "Already held");
    EXPECT_EQ(incomeKindTitle(InvestmentIncomeKind::staking), "Staking reward");
}

} // namespace
} // namespace kelvo
