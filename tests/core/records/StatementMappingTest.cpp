/*
 * Checks the JSON form of a statement mapping: which keys are written, and which texts are refused
 * with which error case.
 */
#include <gtest/gtest.h>

#include "core/records/StatementMapping.h"
#include "support/RecordCoding.h"

namespace kelvo {
namespace {

TEST(StatementMappingTest, RoundTripsWithEveryKeyWritten) {
    // The roles are listed in an order that is not alphabetical, so the expected text shows that
    // the list keeps its order while the keys are sorted.
    const StatementMapping mapping{{ColumnRole::date, ColumnRole::description, ColumnRole::moneyIn,
                                    ColumnRole::moneyOut, ColumnRole::balance, ColumnRole::ignore, ColumnRole::amount},
                                   true,
                                   DateOrder::dmy,
                                   SignStyle::minusIsIn};
    EXPECT_EQ(
        test::expectRoundTrip(mapping),
        R"({"dateOrder":"dmy","hasHeader":true,)"
        R"("roles":["date","description","moneyIn","moneyOut","balance","ignore","amount"],"signs":"minusIsIn"})");
    // Default values are written out too; nothing is left out for being empty or false.
    EXPECT_EQ(test::expectRoundTrip(StatementMapping{}),
              R"({"dateOrder":"ymd","hasHeader":false,"roles":[],"signs":"minusIsOut"})");
}

TEST(StatementMappingTest, EveryKeyIsRequiredAndCasesAreExact) {
    using test::expectDecodingError;
    // Each refused text differs from a readable one in a single point, so the error case belongs
    // to it: signs missing, roles missing, Date with a capital, the unknown order ydm, and the
    // number 1 where a bool belongs.
    expectDecodingError<StatementMapping>(R"({"roles":[],"hasHeader":true,"dateOrder":"ymd"})",
                                          DecodingErrorCase::missingKey);
    expectDecodingError<StatementMapping>(R"({"hasHeader":true,"dateOrder":"ymd","signs":"minusIsOut"})",
                                          DecodingErrorCase::missingKey);
    expectDecodingError<StatementMapping>(
        R"({"roles":["Date"],"hasHeader":true,"dateOrder":"ymd","signs":"minusIsOut"})",
        DecodingErrorCase::unknownCase);
    expectDecodingError<StatementMapping>(R"({"roles":[],"hasHeader":true,"dateOrder":"ydm","signs":"minusIsOut"})",
                                          DecodingErrorCase::unknownCase);
    expectDecodingError<StatementMapping>(R"({"roles":[],"hasHeader":1,"dateOrder":"ymd","signs":"minusIsOut"})",
                                          DecodingErrorCase::wrongType);
}

} // namespace
} // namespace kelvo
