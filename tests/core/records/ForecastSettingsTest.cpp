/*
 * Checks the defaults of ForecastSettings and its JSON form, whose keys are written in
 * alphabetical order.
 */
#include <gtest/gtest.h>

#include "core/records/ForecastSettings.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

TEST(ForecastSettingsTest, StartsAtThreeMonthsAndFullCollection) {
    const ForecastSettings initial;
    EXPECT_EQ(initial.averageMonths, 3);
    EXPECT_EQ(initial.overdueCollection, Decimal(1));
    EXPECT_EQ(test::expectRoundTrip(initial), R"({"averageMonths":3,"overdueCollection":1})");
    // A share between 0 and 1 goes out as a plain JSON number, 0.5, not as quoted text.
    EXPECT_EQ(test::expectRoundTrip(ForecastSettings{12, test::dec("0.5")}),
              R"({"averageMonths":12,"overdueCollection":0.5})");
}

TEST(ForecastSettingsTest, BothKeysAreRequiredWhenPresent) {
    // The defaults 3 and 1 do not fill in for an absent key: one key without the other is refused.
    // A quoted "6" is not converted to a number.
    test::expectDecodingError<ForecastSettings>(R"({"averageMonths":6})", DecodingErrorCase::missingKey);
    test::expectDecodingError<ForecastSettings>(R"({"overdueCollection":0})", DecodingErrorCase::missingKey);
    test::expectDecodingError<ForecastSettings>(R"({"averageMonths":"6","overdueCollection":0})",
                                                DecodingErrorCase::wrongType);
}

} // namespace
} // namespace kelvo
