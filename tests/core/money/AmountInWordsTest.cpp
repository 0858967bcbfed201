#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/money/AmountInWords.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;

struct SpellCase {
    const char* amount;
    const char* currency;
    const char* language;
    const char* words;
};

template <std::size_t N>
void expectSpelled(const SpellCase (&cases)[N]) {
    for (const SpellCase& c : cases) {
        EXPECT_EQ(AmountInWords::spell(dec(c.amount), CurrencyCode(c.currency), c.language), c.words)
            << c.amount << " " << c.currency << " in " << c.language;
    }
}

TEST(AmountInWordsTest, SpellsEnglishWithTheCurrencysOwnMinorUnits) {
    const SpellCase cases[] = {
        {"1234.50", "USD", "en", "One thousand two hundred thirty-four US dollars and 50/100"},
        {"1234.05", "USD", "en", "One thousand two hundred thirty-four US dollars and 5/100"},
        {"1234", "USD", "en", "One thousand two hundred thirty-four US dollars"},
        {"1", "USD", "en", "One US dollar"},
        {"0", "USD", "en", "Zero US dollars"},
        {"0.01", "USD", "en", "Zero US dollars and 1/100"},
        // No minor units: rounded to whole yen, never a fraction.
        {"1234", "JPY", "en", "One thousand two hundred thirty-four Japanese yen"},
        {"1234.49", "JPY", "en", "One thousand two hundred thirty-four Japanese yen"},
        {"1234.50", "JPY", "en", "One thousand two hundred thirty-five Japanese yen"},
        // Three minor units: thousandths.
        {"1.5", "KWD", "en", "One Kuwaiti dinar and 500/1000"},
        {"12.345", "BHD", "en", "Twelve Bahraini dinars and 345/1000"},
        {"12.005", "KWD", "en", "Twelve Kuwaiti dinars and 5/1000"},
        {"12.0004", "KWD", "en", "Twelve Kuwaiti dinars"},
        {"12.0005", "KWD", "en", "Twelve Kuwaiti dinars and 1/1000"},
        // "and " only for plain "en".
        {"1234.50", "USD", "en_US", "One thousand two hundred thirty-four US dollars 50/100"},
        // A code ICU doesn't know names itself and counts hundredths.
        {"2.5", "abc", "en", "Two ABC and 50/100"},
    };
    expectSpelled(cases);
}

TEST(AmountInWordsTest, RoundingCarriesIntoTheWholePart) {
    const SpellCase cases[] = {
        {"0.999", "USD", "en", "One US dollar"},
        {"0.995", "USD", "en", "One US dollar"},
        {"0.994", "USD", "en", "Zero US dollars and 99/100"},
        {"1999.9999", "KWD", "en", "Two thousand Kuwaiti dinars"},
        {"-0.999", "USD", "en", "\u2212 one US dollar"},
        {"0.5", "JPY", "en", "One Japanese yen"},
    };
    expectSpelled(cases);
}

TEST(AmountInWordsTest, SpellsGermanWithoutAndOrSoftHyphens) {
    const SpellCase cases[] = {
        {"1234.50", "EUR", "de", "Eintausendzweihundertvierunddreißig Euro 50/100"},
        {"21", "EUR", "de", "Einundzwanzig Euro"},
        {"1", "USD", "de", "Eins US-Dollar"},
        {"0", "EUR", "de", "Null Euro"},
        {"1234.5", "JPY", "de", "Eintausendzweihundertfünfunddreißig japanische Yen"},
        {"1.5", "KWD", "de", "Eins Kuwait-Dinar 500/1000"},
        {"2", "CHF", "de", "Zwei schweizer Franken"},
        {"0.999", "EUR", "de", "Eins Euro"},
    };
    expectSpelled(cases);
}

TEST(AmountInWordsTest, AppliesTheLanguageRules) {
    const SpellCase cases[] = {
        {"1000", "IDR", "id", "Seribu rupiah"},
        {"2", "USD", "id", "Dua dolar Amerika Serikat"},
        {"2", "EUR", "fr", "Deux euros"},
        {"1234.5", "JPY", "ja", "千二百三十五円"},
        {"1234.56", "USD", "ja", "千二百三十四米ドル 56/100"},
        {"100", "CNY", "zh", "一百人民币"},
    };
    expectSpelled(cases);
}

TEST(AmountInWordsTest, NegativeAmountsStartWithAMinusSign) {
    const SpellCase cases[] = {
        {"-100", "USD", "en", "\u2212 one hundred US dollars"},
        {"-1234.50", "EUR", "de", "\u2212 eintausendzweihundertvierunddreißig Euro 50/100"},
        {"-5", "JPY", "en", "\u2212 five Japanese yen"},
        // An amount that rounds to zero has no sign.
        {"-0.004", "USD", "en", "Zero US dollars"},
        {"-0.4", "JPY", "en", "Zero Japanese yen"},
    };
    expectSpelled(cases);
}

TEST(AmountInWordsTest, SpellsLargeAmountsFromTheirExactDigits) {
    const SpellCase cases[] = {
        {"9223372036854775807.25", "USD", "en", "9,223,372,036,854,775,807 US dollars and 25/100"},
        {"9223372036854775808", "USD", "en", "9,223,372,036,854,775,808 US dollars"},
        {"123456789012345678901234567890.99", "USD", "en",
         "123,456,789,012,345,678,901,234,567,890 US dollars and 99/100"},
        {"1e40", "JPY", "en", "10,000,000,000,000,000,000,000,000,000,000,000,000,000 Japanese yen"},
        {"999999999999999999.99", "USD", "en",
         "Nine hundred ninety-nine quadrillion nine hundred ninety-nine trillion nine hundred "
         "ninety-nine billion nine hundred ninety-nine million nine hundred ninety-nine thousand "
         "nine hundred ninety-nine US dollars and 99/100"},
        {"1000000000000", "EUR", "de", "Eine Billion Euro"},
        // 38 digits whose rounding carries into a 39th.
        {"99999999999999999999999999999999999.999", "USD", "en",
         "100,000,000,000,000,000,000,000,000,000,000,000 US dollars"},
    };
    expectSpelled(cases);
}

TEST(AmountInWordsTest, NotANumberHasNoWordsAndNoHint) {
    EXPECT_EQ(AmountInWords::spell(Decimal::nan(), CurrencyCode::usd(), "en"), "");
    EXPECT_EQ(AmountInWords::size(Decimal::nan(), "en", Locale("en_US")), std::nullopt);
}

TEST(AmountInWordsTest, NamesTheCurrencyAfterANumber) {
    const Locale english("en");
    const Locale german("de");
    EXPECT_EQ(AmountInWords::currencyName(CurrencyCode::usd(), english, "en", Decimal(1)), "US dollar");
    EXPECT_EQ(AmountInWords::currencyName(CurrencyCode::usd(), english, "en", Decimal(2)), "US dollars");
    EXPECT_EQ(AmountInWords::currencyName(CurrencyCode::idr(), Locale("id"), "id", Decimal(5)), "rupiah");
    EXPECT_EQ(AmountInWords::currencyName(CurrencyCode::idr(), Locale("id"), "id_ID", Decimal(5)), "rupiah Indonesia");
    EXPECT_EQ(AmountInWords::currencyName(CurrencyCode("CHF"), german, "de", Decimal(2)), "schweizer Franken");
    EXPECT_EQ(AmountInWords::currencyName(CurrencyCode("EUR"), Locale("fr"), "fr", Decimal(2)), "euros");
    // Codes ICU can't format fall back to the code itself.
    EXPECT_EQ(AmountInWords::currencyName(CurrencyCode("AB"), english, "en", Decimal(2)), "AB");
    EXPECT_EQ(AmountInWords::currencyName(CurrencyCode("ABCD"), english, "en", Decimal(2)), "ABCD");
    EXPECT_EQ(AmountInWords::currencyName(CurrencyCode(""), english, "en", Decimal(2)), "");
}

TEST(AmountInWordsTest, LowerCasesNamesInsideASentenceByLanguage) {
    struct Case {
        const char* name;
        const char* language;
        const char* result;
    };
    const Case cases[] = {
        {"Euro", "fr", "euro"},
        {"Euro", "pt_BR", "euro"},
        {"Dolar Amerika Serikat", "id", "dolar Amerika Serikat"},
        {"US dollars", "es", "US dollars"},
        {"Schweizer Franken", "de", "schweizer Franken"},
        {"Japanische Yen", "de", "japanische Yen"},
        {"Euro", "de", "Euro"},
        {"US-Dollar", "de", "US-Dollar"},
        {"Kuwait-Dinar Neu", "de", "Kuwait-Dinar Neu"},
        {"Euro", "en", "Euro"},
        {"Élan", "fr", "élan"},
        {"euro", "fr", "euro"},
        {" Euro", "fr", " Euro"},
        {"", "fr", ""},
        {"E", "fr", "e"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmountInWords::midSentence(c.name, c.language), c.result) << c.name << " in " << c.language;
    }
}

TEST(AmountInWordsTest, HintsTheSizeOfLargeAmounts) {
    struct Case {
        const char* amount;
        const char* language;
        const char* locale;
        std::optional<std::string> hint;
    };
    const Case cases[] = {
        {"999999.99", "en", "en_US", std::nullopt},
        {"-999999", "en", "en_US", std::nullopt},
        {"1000000", "en", "en_US", "1 million"},
        {"-2500000", "en", "en_US", "2.5 million"},
        // Truncated, not rounded, and exact: 1.15 million is not 1.14 million.
        {"1150000", "en", "en_US", "1.15 million"},
        {"1999999", "en", "en_US", "1.99 million"},
        {"999999999.99", "en", "en_US", "999.99 million"},
        {"1000000000", "en", "en_US", "1 billion"},
        {"999999999999", "en", "en_US", "999.99 billion"},
        {"1000000000000", "en", "en_US", "1 trillion"},
        {"1e21", "en", "en_US", "1,000,000,000 trillion"},
        {"2500000", "es", "es", "2,5 millones"},
        {"1000000", "es", "es", "1 millón"},
        {"1009999", "es", "es", "1 millón"},
        {"1010000", "es", "es", "1,01 millones"},
        {"3000000000", "es", "es", "3 mil millones"},
        {"3456789000", "de", "de_DE", "3,45 Milliarden"},
        {"1000000000000", "de", "de_DE", "1 Billion"},
        {"2000000", "fr", "fr_FR", "2 millions"},
        {"1500000", "pt", "pt_BR", "1,5 milhões"},
        {"7000000", "id", "id_ID", "7 juta"},
        {"2000000", "ar", "en_US", "2 مليون"},
        {"2000000", "sv", "sv_SE", "2 million"},
        {"1500000", "ja", "ja_JP", "150万"},
        {"99999999", "ja", "ja_JP", "9,999.99万"},
        {"100000000", "ja", "ja_JP", "1億"},
        {"2000000000000", "ja", "ja_JP", "2兆"},
        {"2000000000000", "zh", "zh_CN", "2万亿"},
        {"250000000", "zh_Hant", "zh_TW", "2.5亿"},
        {"1000000", "zh", "zh_CN", "100万"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmountInWords::size(dec(c.amount), c.language, Locale(c.locale)), c.hint)
            << c.amount << " in " << c.language;
    }
}

} // namespace
} // namespace kelvo
