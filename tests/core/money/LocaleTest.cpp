/*
 * Checks what a Locale answers for its identifier: number marks, region and currency. The hyphen
 * form en-US gives the same region as an underscore would, and a bare language gives nullopt, not
 * an empty region.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"

namespace kelvo {
namespace {

const Locale usLocale("en_US");
const Locale germanLocale("de_DE");

TEST(LocaleTest, AnswersMarksRegionAndCurrency) {
    EXPECT_EQ(usLocale.decimalSeparator(), ".");
    EXPECT_EQ(usLocale.groupingSeparator(), ",");
    EXPECT_EQ(germanLocale.decimalSeparator(), ",");
    EXPECT_EQ(germanLocale.groupingSeparator(), ".");
    EXPECT_EQ(germanLocale.region(), "DE");
    EXPECT_EQ(germanLocale.currency(), CurrencyCode::eur());
    EXPECT_EQ(Locale("en-US").region(), "US");
    EXPECT_EQ(Locale("en").region(), std::nullopt);
}

} // namespace
} // namespace kelvo
