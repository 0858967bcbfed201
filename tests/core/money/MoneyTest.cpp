/*
 * Fixes how money is added, compared, rounded, shown and stored as JSON. Inputs are decimal
 * strings turned into exact values, so the expected digits can be compared as text. Sums keep
 * every digit, while rounded and the display texts cut to what a currency or a short form shows.
 * The table tests stream the row's input on failure, which tells the rows apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/json/JsonError.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"
#include "core/money/Money.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;
Money money(const char* amount, const char* code) { return Money(dec(amount), CurrencyCode(code)); }

const Locale enUS("en_US");
const Locale deDE("de_DE");

// --- Money ------------------------------------------------------------------------------------

TEST(MoneyTest, RoundsHalfAwayFromZeroToTheMinorUnits) {
    // Ties move away from zero on both sides: 2.345 EUR gives 2.35 and -2.345 gives -2.35, where
    // rounding half to even would give 2.34. The code decides the digits kept: none for JPY, three
    // for BHD, two for the unknown ABC. Rounding does not pad, so 12.5 USD stays 12.5.
    const struct {
        const char* amount;
        const char* code;
        const char* expected;
    } cases[] = {
        {"2.345", "EUR", "2.35"},     {"-2.345", "EUR", "-2.35"},  {"2.344", "EUR", "2.34"},
        {"1234.5", "JPY", "1235"},    {"-1234.5", "JPY", "-1235"}, {"1.2345", "BHD", "1.235"},
        {"-1.2345", "BHD", "-1.235"}, {"0.005", "ABC", "0.01"},    {"12.5", "USD", "12.5"},
    };
    for (const auto& c : cases) {
        const Money rounded = money(c.amount, c.code).rounded();
        EXPECT_EQ(rounded.amount.toString(), c.expected) << c.amount << ' ' << c.code;
        EXPECT_EQ(rounded.currency, CurrencyCode(c.code));
    }
}

TEST(MoneyTest, ComparesAmountsByValueAndCodesExactly) {
    EXPECT_EQ(money("1.5", "USD"), money("1.50", "USD"));
    // Equal amounts have to hash alike, or an unordered container could hold 1.5 USD and 1.50 USD
    // as two entries.
    EXPECT_EQ(std::hash<Money>{}(money("1.5", "USD")), std::hash<Money>{}(money("1.50", "USD")));
    EXPECT_NE(money("1", "USD"), money("1", "EUR"));
    EXPECT_EQ(Money::zero(CurrencyCode::eur()), money("0.00", "EUR"));
}

TEST(MoneyTest, ArithmeticKeepsEveryDigit) {
    // The sum keeps its third decimal although EUR has two, so rounding errors cannot pile up over
    // a chain of sums.
    EXPECT_EQ((money("10", "EUR") + money("0.005", "EUR")).amount.toString(), "10.005");
    EXPECT_EQ((money("10", "EUR") - money("0.005", "EUR")).amount.toString(), "9.995");
    EXPECT_EQ(-money("2.5", "EUR"), money("-2.5", "EUR"));
    EXPECT_EQ(money("12.50", "USD").description(), "USD 12.5");
}

TEST(MoneyTest, RefusesToCombineTwoCurrencies) {
    // A plain EXPECT_THROW could not look at the case and the message. FAIL is needed because the
    // test would otherwise pass quietly when nothing is thrown.
    try {
        (void)(money("1", "USD") + money("1", "EUR"));
        FAIL() << "no error";
    } catch (const MoneyError& error) {
        EXPECT_EQ(error.errorCase(), MoneyError::Case::currencyMismatch);
        EXPECT_STREQ(error.what(), "An amount in USD cannot be combined with one in EUR without converting it first.");
    }
    EXPECT_THROW((void)(money("1", "USD") - money("1", "SGD")), MoneyError);
}

TEST(MoneyTest, FormatsWithTheLocalePatternAndKnownSigns) {
    const struct {
        const char* amount;
        const char* code;
        const Locale* locale;
        bool withCode;
        const char* expected;
    } cases[] = {
        {"-1234.565", "USD", &enUS, false, "-$1,234.57"},
        {"-1234.56", "USD", &enUS, true, "-USD\u00A01,234.56"},
        {"-1234.56", "EUR", &deDE, false, "-1.234,56\u00A0€"},
        {"-1234.56", "EUR", &deDE, true, "-1.234,56\u00A0EUR"},
        {"1234.56", "SGD", &enUS, false, "S$1,234.56"}, // code replaced, space dropped
        {"-1234.56", "SGD", &enUS, false, "-S$1,234.56"},
        {"1234.56", "SGD", &enUS, true, "SGD\u00A01,234.56"}, // the code is what was asked for
        {"1000", "IDR", &enUS, false, "Rp1,000"},
        {"500", "KES", &enUS, false, "KSh\u00A0500.00"},      // sign ends in a letter: space stays
        {"1234.56", "SGD", &deDE, false, "1.234,56\u00A0S$"}, // code after the number
        {"-2.5", "JPY", &enUS, false, "-¥3"},
        {"1.2345", "BHD", &enUS, false, "BHD\u00A01.235"},
        {"12", "XYZ", &enUS, false, "XYZ\u00A012.00"},
        {"12", "A B", &deDE, false, "12,00\u00A0A B"},
        {"12", "", &enUS, false, "12.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(money(c.amount, c.code).formatted(*c.locale, c.withCode), c.expected)
            << c.amount << ' ' << c.code << ' ' << c.locale->identifier();
}

TEST(MoneyTest, CompactTextShowsTheMagnitudeInTheCurrencyTemplate) {
    // The minus is dropped, so a caller that needs the direction has to show it separately.
    EXPECT_EQ(money("-15300", "USD").compactFormatted(enUS), "$15.3K");
    EXPECT_EQ(money("999.4", "SGD").compactFormatted(enUS), "S$999");
    EXPECT_EQ(money("1234567", "EUR").compactFormatted(deDE), "1,2\u00A0Mio.\u00A0€");
    // The second locale supplies only the number marks: the comma turns into a point, while "Mio."
    // and the place of the sign stay German.
    EXPECT_EQ(money("1234567", "EUR").compactFormatted(deDE, enUS), "1.2\u00A0Mio.\u00A0€");
}

TEST(MoneyTest, CompactNumberRoundsBeforeChoosingTheForm) {
    // Rounding to a whole number comes first: 999.4 becomes 999 and stays whole, while 999.5
    // becomes 1000 and so takes the thousands form, 1K. Choosing the form first would leave 1,000.
    // The tie in 15.35K goes up to 15.4K.
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"0", "0"},          {"999.4", "999"},   {"999.5", "1K"},     {"-999.5", "1K"},
        {"-15300", "15.3K"}, {"15350", "15.4K"}, {"1234567", "1.2M"},
    };
    for (const auto& c : cases) EXPECT_EQ(compactFormatted(dec(c.value), enUS), c.expected) << c.value;
}

// Where a language does not shorten a figure of that size, the figure is written whole and
// grouped, never with a tenth of its own: Japanese and Chinese shorten from 万, German from a
// million. Below ten 万 a tenth of one is a thousand, where "16.9K" steps by a hundred: those
// figures are written whole as well.
TEST(MoneyTest, CompactNumberTheLanguageDoesNotShortenIsWrittenWhole) {
    const Locale jaJP("ja_JP");
    const Locale zhCN("zh_CN");
    // 99999.4 lies below ten 万 and is written whole as 99,999, whereas 261100 is 26.11万 and
    // shortens to 26.1万. A tenth that is zero is left out, as in 150万.
    const struct {
        const Locale* locale;
        const char* value;
        const char* expected;
    } cases[] = {
        {&jaJP, "6168.4", "6,168"},      {&jaJP, "-7429.5", "7,430"},  {&jaJP, "12345", "12,345"},
        {&jaJP, "99999.4", "99,999"},    {&jaJP, "261100", "26.1万"},  {&zhCN, "16900", "16,900"},
        {&zhCN, "1500000", "150万"},     {&deDE, "1534.5", "1.535"},   {&deDE, "15300.4", "15.300"},
        {&deDE, "1234567", "1,2\u00A0Mio."}, {&enUS, "6168.4", "6.2K"}, {&enUS, "16900", "16.9K"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compactFormatted(dec(c.value), *c.locale), c.expected) << c.locale->identifier() << ' ' << c.value;
    }
    // The money form follows the same rule, and the whole figure does not get its cents back:
    // $6,168, not $6,168.40.
    EXPECT_EQ(money("6168.4", "USD").compactFormatted(jaJP), "$6,168");
}

TEST(MoneyTest, SwapsOnlyMarksBetweenDigits) {
    // Both marks have to change in one pass. Replacing points first and commas second would turn
    // 1.234,5 into 1,234,5 and then into 1.234.5.
    EXPECT_EQ(swappingNumberMarks("1.234,5", deDE, enUS), "1,234.5");
    EXPECT_EQ(swappingNumberMarks("1,2 Mio.", deDE, enUS), "1.2 Mio.");
    EXPECT_EQ(swappingNumberMarks(".5,", deDE, enUS), ".5,"); // first and last stay
    EXPECT_EQ(swappingNumberMarks("1,234.5", enUS, enUS), "1,234.5");
    // German does not shorten 15300, so the text is 15.300 before the swap, and its grouping point
    // becomes a comma.
    EXPECT_EQ(compactFormatted(dec("15300"), deDE, enUS), "15,300");
}

TEST(MoneyTest, ExchangeRateScaleGrowsWithLeadingZeros) {
    // From 100 up no decimals are needed, and from 0.1 up to there four. Below that, each zero
    // after the point adds one: 0.099 has one and gets 5, 0.0000123 has four and gets 8. The scale
    // stops at 12, and zero, negative rates and NaN fall back to 4.
    const struct {
        const char* rate;
        int scale;
    } cases[] = {
        {"1000", 0},
        {"100", 0},
        {"99.99", 4},
        {"1", 4},
        {"0.5", 4},
        {"0.1", 4},
        {"0.099", 5},
        {"0.05", 5},
        {"0.0000123", 8},
        {"0.00000000001", 12},
        {"0.0000000000000001", 12},
        {"0", 4},
        {"-3", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(exchangeRateScale(dec(c.rate)), c.scale) << c.rate;
    EXPECT_EQ(exchangeRateScale(Decimal::nan()), 4);
}

// --- JSON -------------------------------------------------------------------------------------

TEST(MoneyCodingTest, CodeIsABareUpperCaseString) {
    // Reading raises the code to upper case, so a code written back can differ from the text read.
    // An empty code is accepted, but an object around the string is not.
    EXPECT_EQ(decodeJson<CurrencyCode>(R"("usd")"), CurrencyCode::usd());
    EXPECT_EQ(encodeJson(decodeJson<CurrencyCode>(R"("usd")")), R"("USD")");
    EXPECT_EQ(decodeJson<CurrencyCode>(R"("")").rawValue(), "");
    EXPECT_THROW((void)decodeJson<CurrencyCode>(R"({"rawValue":"USD"})"), DecodingError);
}

TEST(MoneyCodingTest, AmountKeepsEveryDigitThroughJson) {
    // The amount has 37 decimals and travels as a JSON number. A reader going through double would
    // keep about 17 significant digits and fail the comparison.
    const Money precise(dec("-0.1234567890123456789012345678901234567"), CurrencyCode::eur());
    const std::string text = encodeJson(precise);
    EXPECT_EQ(text, R"({"amount":-0.1234567890123456789012345678901234567,"currency":"EUR"})");
    EXPECT_EQ(decodeJson<Money>(text), precise);
    EXPECT_EQ(decodeJson<Money>(R"({"currency":"sgd","amount":1e3})"), money("1000", "SGD"));
}

TEST(MoneyCodingTest, RefusesMissingOrMistypedKeys) {
    // An amount in quotes is a wrong type even if its text is a number. 1e400 is a well-formed
    // JSON number, so it is refused for its value and not for its type.
    const struct {
        const char* json;
        DecodingErrorCase errorCase;
    } cases[] = {
        {R"({"currency":"USD"})", DecodingErrorCase::missingKey},
        {R"({"amount":1})", DecodingErrorCase::missingKey},
        {R"({"amount":"12.50","currency":"USD"})", DecodingErrorCase::wrongType},
        {R"({"amount":1,"currency":5})", DecodingErrorCase::wrongType},
        {R"({"amount":1e400,"currency":"USD"})", DecodingErrorCase::invalidValue},
        {R"([1,"USD"])", DecodingErrorCase::wrongType},
    };
    for (const auto& c : cases) {
        try {
            (void)decodeJson<Money>(c.json);
            // ADD_FAILURE records the row and lets the loop go on, where FAIL would leave the test
            // at the first bad row.
            ADD_FAILURE() << c.json << " was read";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.errorCase(), c.errorCase) << c.json << ": " << error.what();
        }
    }
    // JSON has no number for NaN, so writing has to throw.
    EXPECT_THROW((void)encodeJson(Money(Decimal::nan(), CurrencyCode::usd())), JsonError);
}

} // namespace
} // namespace kelvo
