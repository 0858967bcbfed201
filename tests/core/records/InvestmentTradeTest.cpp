/*
 * Pins the JSON form of InvestmentTrade, from a trade with all fields set to one that relies on
 * defaults.
 */
#include <gtest/gtest.h>

#include "core/records/InvestmentTrade.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using namespace test;

TEST(InvestmentTradeTest, TradeRoundTripsAndMinimalTradeReadsDefaults) {
    // The order of the values is the order of the fields, and many neighbours are decimals, so the
    // compiler would not notice two of them being exchanged.
    InvestmentTrade full{id(1),
                         id(2),
                         TradeKind::income,
                         day("2024-06-30"),
                         dec("3"),
                         dec("12.5"),
                         dec("0.99"),
                         dec("40"),
                         InvestmentIncomeKind::dividend,
                         true,
                         id(3),
                         dec("1.0825"),
                         "Q2",
                         id(4),
                         "Ledger bot",
                         CostMethod::fifo,
                         dec("6"),
                         dec("2"),
                         dec("1234.56")};
    test::expectRoundTrip(full);

    // With only id, holding, kind and date given, the rate becomes 1 while price, quantity, fees
    // and tax become 0.
    const InvestmentTrade minimal = decodeJson<InvestmentTrade>(R"({"id":")" + idText(1) + R"(","holdingID":")" +
                                                                idText(2) + R"(","kind":"buy","date":"2024-01-02"})");
    EXPECT_EQ(minimal.rate, Decimal(1));
    EXPECT_EQ(minimal.taxWithheld, Decimal());
    EXPECT_FALSE(minimal.reinvested);
    // The whole text is compared, which also proves that no key appears for an optional field
    // without a value.
    EXPECT_EQ(encodeJson(minimal), R"({"amount":0,"date":"2024-01-02","fees":0,"holdingID":")" + idText(2) +
                                       R"(","id":")" + idText(1) +
                                       R"(","kind":"buy","price":0,"quantity":0,"rate":1,"reinvested":false,)"
                                       R"("taxWithheld":0})");
    // The first text has all its keys but a kind in the wrong letter case; the second has a good
    // kind but no holding. Each therefore fails for one reason.
    test::expectDecodingError<InvestmentTrade>(R"({"id":")" + idText(1) + R"(","holdingID":")" + idText(2) +
                                                   R"(","kind":"Buy","date":"2024-01-02"})",
                                               DecodingErrorCase::unknownCase);
    test::expectDecodingError<InvestmentTrade>(R"({"id":")" + idText(1) + R"(","kind":"buy","date":"2024-01-02"})",
                                               DecodingErrorCase::missingKey);
}

} // namespace
} // namespace kelvo
