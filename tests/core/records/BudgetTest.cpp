/*
 * Pins the stored JSON of a budget by comparing whole encoded strings, so key names, key order and
 * number spelling cannot change unnoticed. Hand-built texts then show which keys a reader may
 * leave out.
 */
#include <gtest/gtest.h>

#include "core/records/Budget.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::idText;

TEST(BudgetTest, AlertsAreStoredAsAlertSettingAndAlwaysWritten) {
    EXPECT_TRUE(Budget{}.alerts);
    EXPECT_EQ(test::expectRoundTrip(Budget{test::id(1), test::id(2), test::dec("450.50"), false}),
              R"({"accountID":")" + idText(2) + R"(","alertSetting":false,"id":")" + idText(1) +
                  R"(","monthly":450.5})");
    // The switch is on by default, yet true is written out, and so is a zero amount; a value equal
    // to its default is not dropped.
    EXPECT_EQ(test::expectRoundTrip(Budget{test::id(1), test::id(2), test::dec("0"), true}),
              R"({"accountID":")" + idText(2) + R"(","alertSetting":true,"id":")" + idText(1) + R"(","monthly":0})");
}

TEST(BudgetTest, MissingAlertSettingReadsAsOnAndOtherKeysAreRequired) {
    const std::string i = R"("id":")" + idText(1) + R"(")";
    const std::string a = R"("accountID":")" + idText(2) + R"(")";
    const Budget budget = decodeJson<Budget>("{" + i + "," + a + R"(,"monthly":12,"alerts":false})");
    EXPECT_TRUE(budget.alerts) << "the field name is not the key";
    // These three texts leave out "monthly", "id" and "accountID" in turn.
    test::expectDecodingError<Budget>("{" + i + "," + a + "}", DecodingErrorCase::missingKey);
    test::expectDecodingError<Budget>("{" + a + R"(,"monthly":1})", DecodingErrorCase::missingKey);
    test::expectDecodingError<Budget>("{" + i + R"(,"monthly":1})", DecodingErrorCase::missingKey);
}

} // namespace
} // namespace kelvo
