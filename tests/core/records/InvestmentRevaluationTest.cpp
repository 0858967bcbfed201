/*
 * Pins how InvestmentRevaluation stores its changes, a JSON object that maps ids to amounts, when
 * it is full, partly unreadable, absent or of the wrong type.
 */
#include <gtest/gtest.h>

#include "core/records/InvestmentRevaluation.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using namespace test;

TEST(InvestmentRevaluationTest, RevaluationChangesAreKeyedByIdAndDropOtherNames) {
    // Id 5 is given before id 3, while the expected text has 3 first: the written order comes from
    // the ids.
    const InvestmentRevaluation full{id(1), day("2024-12-31"), {{id(5), dec("-120.5")}, {id(3), dec("80")}}, id(9)};
    EXPECT_EQ(test::expectRoundTrip(full), R"({"changes":{")" + idText(3) + R"(":80,")" + idText(5) +
                                               R"(":-120.5},"date":"2024-12-31","entryID":")" + idText(9) +
                                               R"(","id":")" + idText(1) + R"("})");

    const InvestmentRevaluation read = decodeJson<InvestmentRevaluation>(
        R"({"id":")" + idText(1) +
        R"(","date":"2024-12-31","changes":{"0000000a-0000-0000-0000-000000000001":5,"gold":7}})");
    // The size is asserted before begin() is used, since reading the first element of an empty map
    // would be undefined.
    ASSERT_EQ(read.changes.size(), 1u);
    EXPECT_EQ(read.changes.begin()->first.toString(), "0000000A-0000-0000-0000-000000000001");

    const InvestmentRevaluation empty =
        decodeJson<InvestmentRevaluation>(R"({"id":")" + idText(1) + R"(","date":"2024-12-31"})");
    EXPECT_TRUE(empty.changes.empty());
    EXPECT_EQ(encodeJson(empty), R"({"changes":{},"date":"2024-12-31","id":")" + idText(1) + R"("})");
    // A bad name is skipped but a bad amount is not: text in place of a number refuses the whole
    // record.
    test::expectDecodingError<InvestmentRevaluation>(
        R"({"id":")" + idText(1) + R"(","date":"2024-12-31","changes":{")" + idText(2) + R"(":"5"}})",
        DecodingErrorCase::wrongType);
}

} // namespace
} // namespace kelvo
