// The demo books' identity and the skeleton their stages start from.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/samples/SampleData.h"
#include "core/samples/StudioBuilder.h"
#include "support/SampleBooks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

TEST(SampleDataTest, DemoAndStressBooksPinTheirToday) {
    const StudioBuilder builder;
    EXPECT_EQ(builder.w.id.toString(), "A7020250-0000-4000-8000-000000002026");
    EXPECT_TRUE(SampleData::isSample(builder.w));
    EXPECT_EQ(SampleData::pinnedToday(builder.w), test::day("2026-12-31"));

    const Workspace stress = test::stressSample();
    EXPECT_FALSE(SampleData::isSample(stress));
    EXPECT_EQ(SampleData::pinnedToday(stress), test::day("2026-12-31"));

    const Workspace second = test::secondCompanySample();
    EXPECT_FALSE(SampleData::isSample(second));
    EXPECT_FALSE(SampleData::pinnedToday(second).has_value());
}

TEST(StudioBuilderTest, SkeletonHoldsChartTaxCodesRatesAndSixteenContacts) {
    const StudioBuilder builder;
    const Workspace& w = builder.w;
    EXPECT_EQ(w.name, "Kelvo Studio");
    EXPECT_EQ(w.reporting, CurrencyCode::usd());
    ASSERT_EQ(w.accounts.size(), 26u);
    EXPECT_EQ(w.accounts.front().code, "1010");
    EXPECT_EQ(w.accounts.back().code, "7900");
    EXPECT_EQ(builder.a.wise.currencies,
              (std::vector<CurrencyCode>{CurrencyCode::usd(), CurrencyCode::idr(), CurrencyCode::sgd()}));
    EXPECT_TRUE(builder.a.amex.isBank);
    EXPECT_EQ(w.taxCodes.size(), 3u);
    EXPECT_EQ(w.taxCodes[0].rate, test::dec("0.08625"));

    EXPECT_EQ(w.rates.rates().size(), 50u);
    EXPECT_EQ(w.rates.rate(CurrencyCode::idr(), test::day("2025-01-15")), test::dec("16250"));
    EXPECT_EQ(w.rates.rate(CurrencyCode::idr(), test::day("2024-12-31")), test::dec("16100"));
    EXPECT_EQ(w.rates.rate(CurrencyCode::sgd(), test::day("2026-12-31")), test::dec("1.2930"));

    ASSERT_EQ(w.contacts.size(), 16u);
    EXPECT_TRUE(std::none_of(w.contacts.begin(), w.contacts.end(),
                             [](const Contact& contact) { return contact.name == "Lumen Analytics"; }));
    EXPECT_EQ(w.contacts.front().name, "Acme Robotics");
    EXPECT_EQ(std::count_if(w.contacts.begin(), w.contacts.end(), [](const Contact& c) { return c.isArchived; }), 1);
    EXPECT_TRUE(w.entries.empty());
    EXPECT_TRUE(w.recurring.empty());
    EXPECT_TRUE(w.brands.empty());
    EXPECT_EQ(StudioBuilder::monthStarts().front(), test::day("2025-01-01"));
    EXPECT_EQ(StudioBuilder::monthStarts().back(), test::day("2026-12-01"));
}

} // namespace
} // namespace kelvo
