/*
 * Checks how typed filter text is read as an amount, what the filter keeps of it, and how it is
 * matched against an entry's words and amounts. The same text can serve as words and as a number,
 * so the last test tries both ways on one entry.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ledger/LedgerFilter.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;

TEST(LedgerFilterTest, ReadsAmountsInCommonNotations) {
    struct Case {
        const char* text;
        const char* expected; // nullptr: no amount
    };
    // The last separator is a grouping mark when exactly three digits follow it, otherwise the
    // decimal mark: 0.125 reads as 125, but 1,234,56 as 1234.56. Signs are dropped, and a currency
    // mark is accepted at either end but not between digits.
    const Case cases[] = {
        {"1.234,50", "1234.50"},
        {"$1,234.50", "1234.50"},
        {"Rp 10.000", "10000"},
        {"RP10.000", "10000"},
        {"  \u2212"
         "1\u00A0234,50 \u20AC ",
         "1234.50"},
        {"-1 234,50 €", "1234.50"},
        {"£12", "12"},
        {"+7\u202F500", "7500"},
        {"64'000.00", "64000"},
        {"64\u2019000.00", "64000"},
        {"1'234'567.5", "1234567.5"},
        {"1,234", "1234"},
        {"1.234.567", "1234567"},
        {"0.125", "125"},
        {"12,5", "12.5"},
        {"1,234,56", "1234.56"},
        {"1,2,3", "12.3"},
        {"1.000,5", "1000.5"},
        {"45.5", "45.5"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007", "7"},
        {"1,23", "1.23"},
        {"12a", nullptr},
        {"a12", nullptr},
        {",", nullptr},
        {"", nullptr},
        {"  ", nullptr},
        {"$", nullptr},
        {"1$2", nullptr},
        {"1-2", nullptr},
        {"\u0661\u0662", nullptr}, // Arabic-Indic digits are not read
        {"coffee", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Decimal> read = LedgerFilter::amount(c.text);
        if (c.expected == nullptr) {
            EXPECT_EQ(read, std::nullopt);
        } else {
            // Stops the test here, since the next line dereferences the optional.
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(*read, dec(c.expected));
        }
    }
}

TEST(LedgerFilterTest, KeepsTrimmedLowerCasedTextAndWholeDigits) {
    const LedgerFilter words("  Coffee\t");
    EXPECT_EQ(words.text(), "coffee");
    EXPECT_EQ(words.amount(), std::nullopt);
    EXPECT_EQ(words.digits(), std::nullopt);
    EXPECT_FALSE(words.isEmpty());

    // Digits are kept only for an amount without a fraction; the zero cents of 1,200.00 do not
    // count as one.
    const LedgerFilter whole("$1,200.00");
    EXPECT_EQ(whole.amount(), dec("1200"));
    EXPECT_EQ(whole.digits(), "1200");

    const LedgerFilter fraction("45.5");
    EXPECT_EQ(fraction.digits(), std::nullopt);

    EXPECT_TRUE(LedgerFilter(" \t ").isEmpty());
    EXPECT_EQ(LedgerFilter("ÉCOLE").text(), "école");
}

TEST(LedgerFilterTest, MatchesWordsThenAmounts) {
    const std::vector<std::string> accounts = {"4000 · Sales", "1000 · Bank"};
    const std::vector<Decimal> amounts = {dec("-45.50"), dec("5120.75")};
    // The contact is absent unless given, which is why ACME matches only when one is passed.
    auto matches = [&](const char* typed, std::optional<std::string> contact = std::nullopt) {
        return LedgerFilter(typed).matches("Morning COFFEE beans", "JE-0042", contact, accounts, amounts);
    };
    EXPECT_TRUE(matches(""));
    EXPECT_TRUE(matches("Coffee "));
    EXPECT_TRUE(matches("je-00"));
    EXPECT_TRUE(matches("ACME", std::string("Acme Ltd")));
    EXPECT_FALSE(matches("ACME"));
    EXPECT_TRUE(matches("sales"));
    EXPECT_TRUE(matches("45.5"));  // -45.50 by magnitude
    EXPECT_TRUE(matches("120"));   // digits of 5120.75
    EXPECT_TRUE(matches("5.120")); // grouping: 5120 is in 5120.75's digits
    EXPECT_FALSE(matches("5120.7"));
    EXPECT_FALSE(matches("tea"));

    // An amount typed with a fraction must equal the whole magnitude, so 45.5 is not found inside
    // 145.50.
    const std::vector<Decimal> other = {dec("145.50")};
    EXPECT_FALSE(LedgerFilter("45.5").matches("", "", std::nullopt, {}, other));
    const std::vector<Decimal> finds120 = {dec("120.00"), dec("1200.00"), dec("-120.99")};
    for (const Decimal& value : finds120) {
        // Each value is tried alone, so a match on one cannot hide a miss on another.
        const std::vector<Decimal> one = {value};
        EXPECT_TRUE(LedgerFilter("120").matches("", "", std::nullopt, {}, one)) << value;
    }
}

} // namespace
} // namespace kelvo
