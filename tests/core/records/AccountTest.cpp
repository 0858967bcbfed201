/*
 * Pins the Account record's enum texts, display name, equality, hashing and JSON form. One fixture
 * account is rebuilt for each check, so a test alters its own copy and compares it with a fresh
 * one. The coding tests fix the fixture's exact text first, then require text that differs in
 * letter case to read back to the same account, and text with a bad or absent part to raise a
 * DecodingError of a given kind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/json/JsonCoding.h"
#include "core/records/Account.h"

namespace kelvo {
namespace {

// The group stays unset and the two flags differ, so the tests can tell an absent value from an
// empty one, and isBank from isArchived in the written text.
Account cashAccount() {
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
        {AccountType::asset, "asset", Side::debit},     {AccountType::liability, "liability", Side::credit},
        {AccountType::equity, "equity", Side::credit},  {AccountType::income, "income", Side::credit},
        {AccountType::expense, "expense", Side::debit},
    };
    const auto all = accountTypes;
    // The loop takes its bound from accountTypes but also indexes cases, so the test has to stop
    // here when the counts differ; a sixth type would otherwise read past the table.
    ASSERT_EQ(all.size(), std::size(cases));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& c = cases[i];
        // Compared by position: moving a type within accountTypes fails here even if its text and
        // side stay right.
        EXPECT_EQ(all[i], c.type);
        EXPECT_EQ(enumName(c.type), c.raw);
        EXPECT_EQ(normalBalance(c.type), c.normal) << c.raw;
        EXPECT_EQ(enumFromName<AccountType>(c.raw), c.type);
    }
}

TEST(AccountTest, RawTextsMustMatchExactly) {
    EXPECT_EQ(enumFromName<AccountType>("Asset"), std::nullopt);
    EXPECT_EQ(enumFromName<AccountType>("assets"), std::nullopt);
    EXPECT_EQ(enumFromName<AccountType>(""), std::nullopt);
    EXPECT_EQ(enumFromName<Side>("credit"), Side::credit);
    EXPECT_EQ(enumFromName<Side>("debit"), Side::debit);
    EXPECT_EQ(enumFromName<Side>("Debit"), std::nullopt);
    EXPECT_EQ(enumName(Side::credit), "credit");
}

TEST(AccountTest, DisplayNameJoinsCodeAndNameWithAMiddleDot) {
    EXPECT_EQ(cashAccount().displayName(), "1000 \u00B7 Cash");
    Account noCode = cashAccount();
    noCode.code = "";
    // The separator stays when the code is empty, so the result begins with a space.
    EXPECT_EQ(noCode.displayName(), " \u00B7 Cash");
}

TEST(AccountTest, EqualityAndHashingCoverEveryField) {
    EXPECT_EQ(cashAccount(), cashAccount());
    EXPECT_EQ(std::hash<Account>{}(cashAccount()), std::hash<Account>{}(cashAccount()));
    EXPECT_EQ(cashAccount().group, std::nullopt);

    // Currencies compare in order: SGD, USD is not the same account as USD, SGD.
    Account swapped = cashAccount();
    std::swap(swapped.currencies[0], swapped.currencies[1]);
    EXPECT_NE(swapped, cashAccount());

    Account grouped = cashAccount();
    grouped.group = "";
    EXPECT_NE(grouped, cashAccount()); // an empty group is still a group
    // Unequal values may share a hash in general; this asks that the hash tell an empty group from
    // none for these values.
    EXPECT_NE(std::hash<Account>{}(grouped), std::hash<Account>{}(cashAccount()));

    Account archived = cashAccount();
    archived.isArchived = true;
    EXPECT_NE(archived, cashAccount());

    Account income = cashAccount();
    income.type = AccountType::income;
    EXPECT_NE(income, cashAccount());
}

TEST(AccountCodingTest, WritesGroupOnlyWhenSetAndReadsBackEqual) {
    const std::string text = encodeJson(cashAccount());
    // Keys come out in alphabetical order without spaces, while currencies keep their list order.
    // An unset group has no key at all rather than a null.
    EXPECT_EQ(text, R"({"code":"1000","currencies":["SGD","USD"],"id":"0F8C6E0A-1B2C-4D3E-8F40-5A6B7C8D9E0F",)"
                    R"("isArchived":false,"isBank":true,"name":"Cash","type":"asset"})");
    EXPECT_EQ(decodeJson<Account>(text), cashAccount());

    Account grouped = cashAccount();
    grouped.group = "Current assets";
    EXPECT_NE(encodeJson(grouped).find(R"("group":"Current assets")"), std::string::npos);
    EXPECT_EQ(decodeJson<Account>(encodeJson(grouped)), grouped);
}

TEST(AccountCodingTest, ReadsLenientlyOnlyWhereAllowed) {
    // Holds the members that stay the same; type and currencies are left for each case to supply.
    const std::string base = R"("id":"0f8c6e0a-1b2c-4d3e-8f40-5a6b7c8d9e0f","code":"1000","name":"Cash",)"
                             R"("isBank":true,"isArchived":false)";
    // The argument must be complete members without a trailing comma, since it is set between a
    // comma and the closing brace.
    const auto read = [&](const std::string& more) { return decodeJson<Account>("{" + base + "," + more + "}"); };

    const Account account = read(R"("type":"asset","group":null,"currencies":["sgd","usd"])");
    EXPECT_EQ(account, cashAccount()); // lower-case id and codes read, a null group is none

    // An empty list is a valid value, unlike the missing key refused below.
    EXPECT_TRUE(read(R"("type":"expense","currencies":[])").currencies.empty());

    const struct {
        const char* more;
        DecodingErrorCase errorCase;
    } refused[] = {
        {R"("type":"Asset","currencies":[])", DecodingErrorCase::unknownCase},
        {R"("type":"asset")", DecodingErrorCase::missingKey},
        {R"("currencies":[])", DecodingErrorCase::missingKey},
        {R"("type":"asset","currencies":"SGD")", DecodingErrorCase::wrongType},
    };
    for (const auto& c : refused) {
        try {
            (void)read(c.more);
            // Reached only if the read succeeded. ADD_FAILURE records the failure without
            // throwing, so the loop goes on to the next case.
            ADD_FAILURE() << c.more << " was read";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.errorCase(), c.errorCase) << c.more << ": " << error.what();
        }
    }
    try {
        (void)decodeJson<Account>(R"({"id":"not-an-id","code":"1","name":"x","type":"asset",)"
                                  R"("isBank":false,"currencies":[],"isArchived":false})");
        ADD_FAILURE() << "a bad id was read";
    } catch (const DecodingError& error) {
        // The offset counts from zero and points at the value, not the key: the brace is 0, the
        // quoted key takes 1 to 4, the colon is 5 and the value's opening quote is 6.
        EXPECT_STREQ(error.what(), "Cannot read id (byte 6): \"not-an-id\" is not an id.");
    }
}

} // namespace
} // namespace kelvo
