/*
 * Pins how a Holding and its PricePoint entries are read from and written to JSON, from a record
 * with every field set down to one with only the required keys.
 */
#include <gtest/gtest.h>

#include "core/records/Holding.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using namespace test;

TEST(HoldingTest, FullHoldingRoundTrips) {
    // The values fill Holding by position, so a field added or moved in the record changes what
    // each of them means. One price point has a source and the other has none, which covers both
    // forms.
    Holding h{id(1),
              "Treasury 2030",
              InvestmentType::bonds,
              "UST30",
              "notes",
              "Broker A",
              CurrencyCode("USD"),
              id(2),
              "Safe",
              InvestmentValuation::market,
              dec("4.25"),
              day("2030-05-15"),
              6,
              {{day("2024-03-01"), dec("100.40"), "manual"}, {day("2024-03-05"), dec("99.5"), std::nullopt}},
              "Laddered",
              true};
    const std::string text = test::expectRoundTrip(h);
    EXPECT_NE(text.find(R"("archived":true)"), std::string::npos);
    EXPECT_EQ(text.find("isArchived"), std::string::npos);
}

TEST(HoldingTest, MinimalHoldingReadsDefaultsAndWritesTheAlwaysKeys) {
    // This text holds two traps: isArchived is a field name but not a key that is read, and a null
    // symbol has to count as absent.
    const std::string minimal = R"({"id":")" + idText(1) + R"(","name":"Gold","currency":"EUR","accountID":")" +
                                idText(2) + R"(","isArchived":true,"symbol":null})";
    const Holding h = decodeJson<Holding>(minimal);
    EXPECT_EQ(h.type, InvestmentType::other);
    EXPECT_EQ(h.heldAt, "");
    EXPECT_TRUE(h.prices.empty());
    EXPECT_FALSE(h.isArchived) << "the flag is read only from \"archived\"";
    // Empty heldAt text and an empty price list are written all the same, while unset optional
    // fields such as symbol are left out.
    EXPECT_EQ(encodeJson(h), R"({"accountID":")" + idText(2) +
                                 R"(","archived":false,"currency":"EUR","heldAt":"","id":")" + idText(1) +
                                 R"(","name":"Gold","prices":[],"type":"other"})");
    for (const char* key : {"id", "name", "currency", "accountID"}) {
        SCOPED_TRACE(key);
        std::string text = minimal;
        // Only the key is renamed, "name": to "xname": for example, so its value and the rest of
        // the text stay as they were.
        text.replace(text.find(std::string("\"") + key + "\":"), 1, "\"x");
        test::expectDecodingError<Holding>(text, DecodingErrorCase::missingKey);
    }
    test::expectDecodingError<PricePoint>(R"({"date":"2024-01-01"})", DecodingErrorCase::missingKey);
    // Decimals compare by value, so 1.50 in the text equals 1.5, and a null source reads as no
    // source.
    EXPECT_EQ(decodeJson<PricePoint>(R"({"date":"2024-01-01","price":1.50,"source":null})"),
              (PricePoint{day("2024-01-01"), dec("1.5"), std::nullopt}));
}

} // namespace
} // namespace kelvo
