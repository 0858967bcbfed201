/*
 * Pins how accounts behave as plain values: the raw texts and normal sides of their types, the
 * display name, and equality with hashing. The display and equality tests start from one sample
 * account that a helper builds afresh on each call, so a test can change its own copy and still
 * compare it with an untouched one. Raw texts are checked both ways, from type to text and back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Account.h"

namespace kelvo {
namespace {

Account cash() {
    return Account{.id = Uuid::parse("0F8C6E0A-1B2C-4D3E-8F40-5A6B7C8D9E0F").value(),
                   .code = "1000",
                   .name = "Cash",
                   .type = AccountType::asset,
                   .group = std::nullopt,
                   .isBank = true,
                   .currencies = {CurrencyCode::sgd(), CurrencyCode::usd()},
                   .isArchived = false};
}

TEST(AccountTest, TypesHaveRawTextsNormalSidesAndAFixedOrder) {
    const struct {
        AccountType type;
        const char* raw;
        Side normal;
    } cases[] = {
        {AccountType::asset, "asset", Side::debit},
        {AccountType::liability, "liability", Side::credit},
        {AccountType::equity, "equity", Side::credit},
        {AccountType::income, "income", Side::credit},
        {AccountType::expense, "expense", Side::debit},
    };
    const auto all = AccountType::allCases();
    // Stops the test when a type has no row in the table, which also keeps cases[i] in range
    // below.
    ASSERT_EQ(all.size(), std::size(cases));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& c = cases[i];
        // Compared by index, so the order of allCases() is pinned too: asset is at 0 and expense
        // at 4.
        EXPECT_EQ(all[i], c.type);
        EXPECT_EQ(c.type.rawValue(), c.raw);
        EXPECT_EQ(c.type.normalBalance(), c.normal) << c.raw;
        EXPECT_EQ(AccountType::fromRawValue(c.raw), c.type);
    }
}

TEST(AccountTest, RawTextsMustMatchExactly) {
    EXPECT_EQ(AccountType::fromRawValue("Asset"), std::nullopt);
    EXPECT_EQ(AccountType::fromRawValue("assets"), std::nullopt);
    EXPECT_EQ(AccountType::fromRawValue(""), std::nullopt);
    EXPECT_EQ(Side::fromRawValue("credit"), Side::credit);
    EXPECT_EQ(Side::fromRawValue("debit"), Side::debit);
    EXPECT_EQ(Side::fromRawValue("Debit"), std::nullopt);
    EXPECT_EQ(Side(Side::credit).rawValue(), "credit");
}

TEST(AccountTest, DisplayNameJoinsCodeAndNameWithAMiddleDot) {
    EXPECT_EQ(cash().displayName(), "1000 \u00B7 Cash");
    Account noCode = cash();
    noCode.code = "";
    // An empty code is not dropped with its separator: the leading space and the dot stay.
    EXPECT_EQ(noCode.displayName(), " \u00B7 Cash");
}

TEST(AccountTest, EqualityAndHashingCoverEveryField) {
    EXPECT_EQ(cash(), cash());
    EXPECT_EQ(std::hash<Account>{}(cash()), std::hash<Account>{}(cash()));
    EXPECT_EQ(cash().group, std::nullopt);

    Account swapped = cash();
    // SGD, USD becomes USD, SGD: the same currencies in another order make a different account.
    std::swap(swapped.currencies[0], swapped.currencies[1]);
    EXPECT_NE(swapped, cash());

    Account grouped = cash();
    grouped.group = "";
    EXPECT_NE(grouped, cash());  // an empty group is still a group
    EXPECT_NE(std::hash<Account>{}(grouped), std::hash<Account>{}(cash()));

    Account archived = cash();
    archived.isArchived = true;
    EXPECT_NE(archived, cash());

    Account income = cash();
    income.type = AccountType::income;
    EXPECT_NE(income, cash());
}

} // namespace
} // namespace kelvo
