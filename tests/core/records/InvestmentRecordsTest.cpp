/*
 * Pins the stored form of the investment records together: holdings, trades, revaluations,
 * settings and the enumerations they share. Most tests follow one path. A record with its fields
 * filled goes through expectRoundTrip, then a text with few keys is decoded to show the defaults
 * and encoded to show which keys are written regardless. Broken texts must end in the
 * DecodingErrorCase that fits the fault. The last test also fixes the facts that properties()
 * gives for an investment type.
 */
#include <gtest/gtest.h>

#include "support/RecordTestSupport.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentSettings.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {
namespace {

using test::date;
using test::dec;
using test::id;
using test::idText;

TEST(InvestmentRecordsTest, FullHoldingRoundTrips) {
    // Every field gets a value that differs from its default, so one that was dropped while
    // writing or reading would break the comparison inside the round trip.
    Holding h{id(1), "Treasury 2030", InvestmentType::bonds, "UST30", "notes", "Broker A", CurrencyCode("USD"), id(2),
              "Safe", InvestmentValuation::market, dec("4.25"), date("2030-05-15"), 6,
              {{date("2024-03-01"), dec("100.40"), "manual"}, {date("2024-03-05"), dec("99.5"), std::nullopt}},
              "Laddered", true};
    const std::string text = test::expectRoundTrip(h);
    EXPECT_NE(text.find(R"("archived":true)"), std::string::npos);
    // Only the stored key archived may appear; text with isArchived would not be read back, as the
    // next test shows.
    EXPECT_EQ(text.find("isArchived"), std::string::npos);
}

TEST(InvestmentRecordsTest, MinimalHoldingReadsDefaultsAndWritesTheAlwaysKeys) {
    const std::string minimal = R"({"id":")" + idText(1) + R"(","name":"Gold","currency":"EUR","accountID":")" +
                                idText(2) + R"(","isArchived":true,"symbol":null})";
    const Holding h = decodeJson<Holding>(minimal);
    EXPECT_EQ(h.type, InvestmentType::other);
    EXPECT_EQ(h.heldAt, "");
    EXPECT_TRUE(h.prices.empty());
    EXPECT_FALSE(h.isArchived) << "the flag is read only from \"archived\"";
    // The type was absent from the text and is written as other. A null symbol is not written
    // back, so null and absent end up as the same stored text.
    EXPECT_EQ(encodeJson(h), R"({"accountID":")" + idText(2) + R"(","archived":false,"currency":"EUR","heldAt":"","id":")" +
                                 idText(1) + R"(","name":"Gold","prices":[],"type":"other"})");
    for (const char* key : {"id", "name", "currency", "accountID"}) {
        SCOPED_TRACE(key);
        std::string text = minimal;
        // The search includes the quotes and the colon, so "id": does not match inside
        // "accountID": and the intended key is the one renamed.
        text.replace(text.find(std::string("\"") + key + "\":"), 1, "\"x");
        test::expectDecodingError<Holding>(text, DecodingErrorCase::missingKey);
    }
    // A price point needs its price; the date alone is not enough.
    test::expectDecodingError<PricePoint>(R"({"date":"2024-01-01"})", DecodingErrorCase::missingKey);
    EXPECT_EQ(decodeJson<PricePoint>(R"({"date":"2024-01-01","price":1.50,"source":null})"),
              (PricePoint{date("2024-01-01"), dec("1.5"), std::nullopt}));
}

TEST(InvestmentRecordsTest, TradeRoundTripsAndMinimalTradeReadsDefaults) {
    // The nineteen values fill InvestmentTrade by position. Several neighbours have the same type,
    // so their order has to be kept in step with the record.
    InvestmentTrade full{id(1), id(2), TradeKind::income, date("2024-06-30"), dec("3"), dec("12.5"), dec("0.99"),
                         dec("40"), InvestmentIncomeKind::dividend, true, id(3), dec("1.0825"), "Q2", id(4), "Ledger bot",
                         CostMethod::fifo, dec("6"), dec("2"), dec("1234.56")};
    test::expectRoundTrip(full);

    // These four keys are enough for a trade. The amounts start at 0 but the rate starts at 1.
    const InvestmentTrade minimal = decodeJson<InvestmentTrade>(R"({"id":")" + idText(1) + R"(","holdingID":")" +
                                                                idText(2) + R"(","kind":"buy","date":"2024-01-02"})");
    EXPECT_EQ(minimal.rate, Decimal(1));
    EXPECT_EQ(minimal.taxWithheld, Decimal());
    EXPECT_FALSE(minimal.reinvested);
    // Amounts, the rate and the reinvested flag are written even at their defaults. Optional
    // fields without a value, such as the income kind, leave no key.
    EXPECT_EQ(encodeJson(minimal), R"({"amount":0,"date":"2024-01-02","fees":0,"holdingID":")" + idText(2) + R"(","id":")" +
                                       idText(1) + R"(","kind":"buy","price":0,"quantity":0,"rate":1,"reinvested":false,)"
                                       R"("taxWithheld":0})");
    // The capital in Buy is enough to make the kind unknown.
    test::expectDecodingError<InvestmentTrade>(R"({"id":")" + idText(1) + R"(","holdingID":")" + idText(2) +
                                                   R"(","kind":"Buy","date":"2024-01-02"})",
                                               DecodingErrorCase::unknownCase);
    test::expectDecodingError<InvestmentTrade>(R"({"id":")" + idText(1) + R"(","kind":"buy","date":"2024-01-02"})",
                                               DecodingErrorCase::missingKey);
}

TEST(InvestmentRecordsTest, RevaluationChangesAreKeyedByIdAndDropOtherNames) {
    const InvestmentRevaluation full{id(1), date("2024-12-31"), {{id(5), dec("-120.5")}, {id(3), dec("80")}}, id(9)};
    // The changes are listed here as 5, then 3, yet written as 3, then 5. The text follows the
    // order of the keys and not the order in which they were added.
    EXPECT_EQ(test::expectRoundTrip(full), R"({"changes":{")" + idText(3) + R"(":80,")" + idText(5) +
                                               R"(":-120.5},"date":"2024-12-31","entryID":")" + idText(9) + R"(","id":")" +
                                               idText(1) + R"("})");

    // Of the two changes only the first survives: its key parses as an id, and gold does not. A
    // name that is no id is dropped without an error.
    const InvestmentRevaluation read = decodeJson<InvestmentRevaluation>(
        R"({"id":")" + idText(1) + R"(","date":"2024-12-31","changes":{"0000000a-0000-0000-0000-000000000001":5,"gold":7}})");
    ASSERT_EQ(read.changes.size(), 1u);
    EXPECT_EQ(read.changes.begin()->first.toString(), "0000000A-0000-0000-0000-000000000001");

    const InvestmentRevaluation empty = decodeJson<InvestmentRevaluation>(R"({"id":")" + idText(1) + R"(","date":"2024-12-31"})");
    // Absent changes read as an empty map, and that map is written as {}. The entry id is optional
    // and stays out.
    EXPECT_TRUE(empty.changes.empty());
    EXPECT_EQ(encodeJson(empty), R"({"changes":{},"date":"2024-12-31","id":")" + idText(1) + R"("})");
    // The leniency covers names only. Under a key that is a proper id, the quoted "5" is refused
    // because the value has to be a number.
    test::expectDecodingError<InvestmentRevaluation>(
        R"({"id":")" + idText(1) + R"(","date":"2024-12-31","changes":{")" + idText(2) + R"(":"5"}})",
        DecodingErrorCase::wrongType);
}

TEST(InvestmentRecordsTest, SettingsReadDefaultsAndWriteValuationAndCostMethod) {
    // An empty object is a complete settings text, equal to settings built in code with no values.
    const InvestmentSettings initial = decodeJson<InvestmentSettings>("{}");
    EXPECT_EQ(initial, InvestmentSettings{});
    EXPECT_EQ(initial.costMethod, CostMethod::average);
    EXPECT_EQ(encodeJson(initial), R"({"costMethod":"average","valuation":{}})");
    // The valuation map is keyed by the type's text, such as bonds, and not by the enumerator. The
    // four ids are optional, as the text written for the defaults shows.
    const InvestmentSettings full{{{"bonds", InvestmentValuation::market}, {"realEstate", InvestmentValuation::cost}},
                                  CostMethod::fifo, id(1), id(2), id(3), id(4)};
    test::expectRoundTrip(full);
    test::expectDecodingError<InvestmentSettings>(R"({"valuation":{"bonds":"fair"}})", DecodingErrorCase::unknownCase);
}

TEST(InvestmentRecordsTest, EnumerationTextsAndTypeFacts) {
    const std::pair<TradeKind, const char*> kinds[] = {{TradeKind::buy, "buy"},     {TradeKind::sell, "sell"},
                                                       {TradeKind::income, "income"}, {TradeKind::fee, "fee"},
                                                       {TradeKind::opening, "opening"}, {TradeKind::split, "split"}};
    // These texts are what saved records contain, so renaming one would leave earlier records
    // unreadable.
    for (const auto& [kind, name] : kinds) {
        EXPECT_EQ(encodeJson(kind), std::string("\"") + name + "\"");
    }
    const std::pair<InvestmentIncomeKind, const char*> incomes[] = {
        {InvestmentIncomeKind::dividend, "dividend"}, {InvestmentIncomeKind::coupon, "coupon"},
        {InvestmentIncomeKind::interest, "interest"}, {InvestmentIncomeKind::staking, "staking"},
        {InvestmentIncomeKind::rent, "rent"},         {InvestmentIncomeKind::other, "other"}};
    for (const auto& [kind, name] : incomes) {
        EXPECT_EQ(encodeJson(kind), std::string("\"") + name + "\"");
    }
    const std::pair<InvestmentType, const char*> types[] = {
        {InvestmentType::stocks, "stocks"}, {InvestmentType::funds, "funds"},   {InvestmentType::bonds, "bonds"},
        {InvestmentType::deposits, "deposits"}, {InvestmentType::metals, "metals"}, {InvestmentType::crypto, "crypto"},
        {InvestmentType::realEstate, "realEstate"}, {InvestmentType::other, "other"}};
    for (const auto& [type, name] : types) {
        EXPECT_EQ(encodeJson(type), std::string("\"") + name + "\"");
    }
    EXPECT_EQ(encodeJson(CostMethod::fifo), R"("fifo")");
    EXPECT_EQ(encodeJson(InvestmentValuation::cost), R"("cost")");

    // Account codes and names come from a table of facts per type, not from the stored record.
    EXPECT_EQ(properties(InvestmentType::metals).accountCode, "1645");
    EXPECT_EQ(properties(InvestmentType::other).accountName, "Other investments");
    EXPECT_TRUE(properties(InvestmentType::bonds).pricedInPercent);
    EXPECT_TRUE(properties(InvestmentType::deposits).countsMoney);
    EXPECT_FALSE(properties(InvestmentType::realEstate).marketByDefault);
    // Copying into a vector lets the kinds be compared one by one, so their order counts: other
    // has to come first for this type.
    const auto otherIncome = properties(InvestmentType::other).incomeKinds;
    EXPECT_EQ(std::vector<InvestmentIncomeKind>(otherIncome.begin(), otherIncome.end()),
              (std::vector{InvestmentIncomeKind::other, InvestmentIncomeKind::dividend, InvestmentIncomeKind::interest}));
    // Titles are for display and differ from the stored texts: opening is shown as Already held.
    EXPECT_EQ(tradeKindTitle(TradeKind::opening), "Already held");
    EXPECT_EQ(incomeKindTitle(InvestmentIncomeKind::staking), "Staking reward");
}

} // namespace
} // namespace kelvo
