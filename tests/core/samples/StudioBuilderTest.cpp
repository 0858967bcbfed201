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
    SampleLog log("Sample: ");
    const StudioBuilder builder(log);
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
    SampleLog log("Sample: ");
    const StudioBuilder builder(log);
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

TEST(StudioBuilderTest, OpeningPositionBalancesAndHoldsTheTreasury) {
    SampleLog log("Sample: ");
    StudioBuilder builder(log);
    builder.opening();
    for (const auto& refusal : log.refusals()) {
        ADD_FAILURE() << refusal.stage << ": " << refusal.action << " failed: " << refusal.sentence;
    }
    const Workspace& w = builder.w;
    const JournalEntry& opening = w.entries.front();
    EXPECT_EQ(opening.memo, "Opening balances");
    ASSERT_EQ(opening.lines.size(), 10u);
    EXPECT_EQ(opening.totalDebits(2), test::dec("91853.42"));
    EXPECT_EQ(opening.totalCredits(2), test::dec("91853.42"));
    EXPECT_EQ(opening.lines.back().credit, test::dec("61283.42"));
    EXPECT_EQ(w.profile.openingDate, test::day("2024-12-31"));

    // The 26 of the skeleton, one investment account per holding type, and the equity account
    // the opening positions post against.
    const std::vector<Account> skeleton = builder.a.all();
    std::vector<std::string> added;
    for (const auto& account : w.accounts) {
        if (std::none_of(skeleton.begin(), skeleton.end(),
                         [&](const Account& made) { return made.id == account.id; })) {
            added.push_back(account.code + " " + account.name);
        }
    }
    EXPECT_EQ(added, (std::vector<std::string>{"1610 Stocks & ETFs", "1645 Gold & metals", "1650 Crypto",
                                               "3900 Opening balance equity"}));
    ASSERT_EQ(w.holdings.size(), 3u);
    EXPECT_EQ(w.trades.size(), 3u);
    for (const auto& holding : w.holdings) {
        ASSERT_EQ(holding.prices.size(), 25u) << holding.name;
        EXPECT_EQ(holding.prices.front().date, test::day("2024-12-31"));
        EXPECT_EQ(holding.prices.back().date, test::day("2026-12-31"));
    }
    EXPECT_EQ(w.holdings[0].prices.front().price, test::dec("538.81"));
    EXPECT_EQ(w.holdings[2].prices.back().price, test::dec("98600"));

    ASSERT_EQ(w.recurring.size(), 1u);
    const RecurringItem& retainer = w.recurring[0];
    EXPECT_EQ(retainer.id, builder.acmeItemID);
    EXPECT_EQ(retainer.amount.amount, test::dec("21000"));
    EXPECT_EQ(retainer.debitAccountID, builder.a.receivable.id);
    EXPECT_EQ(retainer.creditAccountID, builder.a.services.id);
    ASSERT_TRUE(retainer.invoice.has_value());
    EXPECT_EQ(retainer.invoice->reference, "PO 3318-2025");
    EXPECT_EQ(retainer.generatedThrough, test::day("2024-12-31"));
}

} // namespace
} // namespace kelvo
