#include <gtest/gtest.h>

#include <optional>

#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"

namespace kelvo {
namespace {

const Locale enUS("en_US");
const Locale deDE("de_DE");

TEST(LocaleTest, AnswersMarksRegionAndCurrency) {
    EXPECT_EQ(enUS.decimalSeparator(), ".");
    EXPECT_EQ(enUS.groupingSeparator(), ",");
    EXPECT_EQ(deDE.decimalSeparator(), ",");
    EXPECT_EQ(deDE.groupingSeparator(), ".");
    EXPECT_EQ(deDE.region(), "DE");
    EXPECT_EQ(deDE.currency(), CurrencyCode::eur());
    EXPECT_EQ(Locale("en-US").region(), "US");
    EXPECT_EQ(Locale("en").region(), std::nullopt);
}

} // namespace
} // namespace kelvo
