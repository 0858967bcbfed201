/*
 * Pins the sentence shown for an unbalanced statement, its difference printed without trailing
 * zeros, and that errors for 1.5 and 1.50 compare equal.
 */
#include <gtest/gtest.h>

#include "core/banking/ReconciliationError.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;

TEST(ReconciliationErrorTest, SaysTheDifference) {
    EXPECT_STREQ(ReconciliationError::notBalanced(dec("-12.50")).what(),
                 "The difference is -12.5. Tick or untick entries until it\u2019s zero.");
    EXPECT_EQ(ReconciliationError::notBalanced(dec("1.5")), ReconciliationError::notBalanced(dec("1.50")));
}

} // namespace
} // namespace kelvo
