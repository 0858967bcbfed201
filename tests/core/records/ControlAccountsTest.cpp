/*
 * Checks that a choice of control accounts stores just the accounts that were set, and that a
 * malformed id is refused.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/ControlAccounts.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::id;

TEST(ControlAccountsTest, CodesOnlyTheChosenAccounts) {
    const ControlAccounts none;
    EXPECT_EQ(encodeJson(none), "{}");
    EXPECT_EQ(decodeJson<ControlAccounts>(R"({"other":1})"), none);

    // The unset accounts are left out altogether and not written as null.
    const ControlAccounts payableOnly{std::nullopt, id(7), std::nullopt};
    EXPECT_EQ(encodeJson(payableOnly), R"({"payable":"00000000-0000-0000-0000-000000000007"})");

    const ControlAccounts all{id(1), id(2), id(3)};
    test::expectRoundTrip(all);
    EXPECT_THROW((void)decodeJson<ControlAccounts>(R"({"receivable":"not an id"})"), DecodingError);
}

} // namespace
} // namespace kelvo
