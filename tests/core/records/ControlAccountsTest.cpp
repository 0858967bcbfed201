#include <gtest/gtest.h>

#include "core/records/ControlAccounts.h"
#include "core/json/DecodingError.h"
#include "support/RecordTestSupport.h"

namespace kelvo {
namespace {

using recordtest::testId;

TEST(ControlAccountsTest, CodesOnlyTheChosenAccounts) {
    const ControlAccounts none;
    EXPECT_EQ(encodeJson(none), "{}");
    EXPECT_EQ(decodeJson<ControlAccounts>(R"({"other":1})"), none);

    const ControlAccounts payableOnly{std::nullopt, testId(7), std::nullopt};
    EXPECT_EQ(encodeJson(payableOnly), R"({"payable":"00000000-0000-0000-0000-000000000007"})");

    const ControlAccounts all{testId(1), testId(2), testId(3)};
    recordtest::expectRoundTrip(all);
    EXPECT_THROW((void)decodeJson<ControlAccounts>(R"({"receivable":"not an id"})"), DecodingError);
}

} // namespace
} // namespace kelvo
