/*
 * Pins the defaults, the full form and the refusal of an unknown valuation for InvestmentSettings.
 */
#include <gtest/gtest.h>

#include "core/records/InvestmentSettings.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::id;

TEST(InvestmentSettingsTest, SettingsReadDefaultsAndWriteValuationAndCostMethod) {
    const InvestmentSettings initial = decodeJson<InvestmentSettings>("{}");
    EXPECT_EQ(initial, InvestmentSettings{});
    EXPECT_EQ(initial.costMethod, CostMethod::average);
    // The cost method and the valuation map are written even when nothing was chosen; the four
    // account ids are not.
    EXPECT_EQ(encodeJson(initial), R"({"costMethod":"average","valuation":{}})");
    const InvestmentSettings full{{{"bonds", InvestmentValuation::market}, {"realEstate", InvestmentValuation::cost}},
                                  CostMethod::fifo,
                                  id(1),
                                  id(2),
                                  id(3),
                                  id(4)};
    test::expectRoundTrip(full);
    // The unknown word sits inside the map, and it still fails the settings as a whole.
    test::expectDecodingError<InvestmentSettings>(R"({"valuation":{"bonds":"fair"}})", DecodingErrorCase::unknownCase);
}

} // namespace
} // namespace kelvo
