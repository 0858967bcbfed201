/*
 * Checks that a trade mapping is written and read back with its ten column roles in order, and
 * that missing keys and unknown roles are refused with the matching error case.
 */
#include <gtest/gtest.h>

#include "core/records/TradeMapping.h"
#include "support/RecordCoding.h"

namespace kelvo {
namespace {

TEST(TradeMappingTest, RoundTripsEveryRole) {
    // The roles follow no alphabetical order, so a list that was sorted on the way would fail.
    const TradeMapping mapping{{TradeColumn::ignore, TradeColumn::date, TradeColumn::symbol, TradeColumn::name,
                                TradeColumn::kind, TradeColumn::quantity, TradeColumn::price, TradeColumn::fees,
                                TradeColumn::amount, TradeColumn::currency},
                               true,
                               DateOrder::mdy};
    EXPECT_EQ(test::expectRoundTrip(mapping),
              R"({"dateOrder":"mdy","hasHeader":true,"roles":["ignore","date","symbol","name","kind",)"
              R"("quantity","price","fees","amount","currency"]})");
}

TEST(TradeMappingTest, AllThreeKeysAreRequired) {
    test::expectDecodingError<TradeMapping>(R"({"roles":[],"hasHeader":false})", DecodingErrorCase::missingKey);
    test::expectDecodingError<TradeMapping>(R"({"roles":[],"dateOrder":"ymd"})", DecodingErrorCase::missingKey);
    // Here all three keys are present, so the refusal comes from ticker alone.
    test::expectDecodingError<TradeMapping>(R"({"roles":["ticker"],"hasHeader":false,"dateOrder":"ymd"})",
                                            DecodingErrorCase::unknownCase);
}

} // namespace
} // namespace kelvo
