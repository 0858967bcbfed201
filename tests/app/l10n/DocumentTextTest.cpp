/*
 * Checks how DocumentText writes numbers, money and bank codes for a page, given a language, a
 * separator style and a way to show the currency. Most tests build a small DocumentText per case
 * and compare the whole UTF-8 string, invisible spaces and direction marks included. Where the
 * exact Arabic text is left to the locale, they check only that the digits are ASCII, through a
 * byte scan. One test takes its expected text from Money::formatted instead, so the two ways of
 * writing money cannot drift apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/l10n/DocumentText.h"
#include "core/money/Locale.h"
#include "core/money/Money.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;

// Whether `text` has a digit other than the ASCII ones (Arabic-Indic digits and the like).
bool hasNonLatinDigit(const std::string& text) {
    // Both digit ranges take two bytes in UTF-8, so the scan looks at pairs. Writing the bound as
    // i + 1 < size keeps an empty string from wrapping the unsigned size below zero.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        // For example U+0663 is the bytes D9 A3. A lead byte of D9 or DB cannot be the tail of
        // another character, since UTF-8 continuation bytes stay within 80..BF.
        if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) return true; // U+0660..U+0669
        if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) return true; // U+06F0..U+06F9
    }
    return false;
}

TEST(DocumentTextTest, NumberFollowsTheSeparatorStyle) {
    const struct {
        const char* name;
        AppLanguage language;
        Separators separators;
        const char* expected;
    } cases[] = {
        {"comma dot", AppLanguage::de, Separators::commaDot, "1,234.50"},
        {"dot comma", AppLanguage::en, Separators::dotComma, "1.234,50"},
        {"space comma", AppLanguage::en, Separators::spaceComma, "1\u202F234,50"},
        {"German's own", AppLanguage::de, Separators::language, "1.234,50"},
        {"English's own", AppLanguage::en, Separators::language, "1,234.50"},
        {"Chinese's own", AppLanguage::zh, Separators::language, "1,234.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DocumentText text{c.language, c.separators, CurrencyDisplay::symbol};
        EXPECT_EQ(text.number(dec("1234.5"), 2), c.expected);
    }
    // The Arabic separators are not pinned. "234" is found whichever ones are used, as the three
    // digits of a group stay together.
    const std::string arabic = DocumentText{AppLanguage::ar}.number(dec("1234.5"), 2);
    EXPECT_FALSE(hasNonLatinDigit(arabic)) << arabic;
    EXPECT_NE(arabic.find("234"), std::string::npos) << arabic;
    // A tie rounds away from zero: 0.125 gives 0.13, where rounding half to even would give 0.12.
    EXPECT_EQ(DocumentText{}.number(dec("0.125"), 2), "0.13");
}

// The decimals come from the currency and not from the amount: none for JPY, three for KWD, so
// 1234.5 becomes 1,234.500. KWD is shown by its letters, held to the number by a no-break space.
TEST(DocumentTextTest, MoneyHasTheCurrencyDecimals) {
    const DocumentText english{AppLanguage::en};
    EXPECT_EQ(english.money(dec("1234"), CurrencyCode("JPY")), "¥1,234");
    EXPECT_EQ(english.money(dec("1234.5"), CurrencyCode("KWD")), "KWD\u00A01,234.500");
    const std::string arabic = DocumentText{AppLanguage::ar}.money(dec("-1234.5"), CurrencyCode("SAR"));
    EXPECT_FALSE(hasNonLatinDigit(arabic)) << arabic;
}

TEST(DocumentTextTest, LanguageSeparatorsEqualMoneyInTheLatinDigitLocale) {
    // Arabic is absent because its money follows the English placement inside an isolate, which
    // the right-to-left test covers.
    for (AppLanguage language : {AppLanguage::en, AppLanguage::id, AppLanguage::es, AppLanguage::fr, AppLanguage::de,
                                 AppLanguage::pt, AppLanguage::ja, AppLanguage::zh}) {
        std::string code(enumName(language));
        // The enum's name has a hyphen, while the locale identifier built below joins language and
        // script with an underscore before its "@numbers=latn" keyword.
        if (code == "zh-Hans") code = "zh_Hans";
        SCOPED_TRACE(code);
        for (bool isoCode : {false, true}) {
            const DocumentText text{language, Separators::language,
                                    isoCode ? CurrencyDisplay::code : CurrencyDisplay::symbol};
            const Money money(dec("-98765.432"), CurrencyCode("EUR"));
            EXPECT_EQ(text.money(money.amount, money.currency),
                      money.formatted(Locale(code + "@numbers=latn"), isoCode));
        }
    }
}

TEST(DocumentTextTest, ARightToLeftPageWritesMoneyAsEnglishPlacesItInOneLeftToRightIsolate) {
    const struct {
        const char* name;
        Separators separators;
        CurrencyDisplay display;
        const char* amount;
        const char* currency;
        const char* expected;
    } cases[] = {
        {"symbol in front", Separators::language, CurrencyDisplay::symbol, "21000", "USD", "\u2066$21,000.00\u2069"},
        {"minus in front of the symbol", Separators::language, CurrencyDisplay::symbol, "-1234.5", "USD",
         "\u2066-$1,234.50\u2069"},
        {"letter code in front", Separators::language, CurrencyDisplay::code, "65000000", "IDR",
         "\u2066IDR\u00A065,000,000\u2069"},
        {"fixed separators kept", Separators::dotComma, CurrencyDisplay::symbol, "1234.5", "EUR",
         "\u2066€1.234,50\u2069"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // U+2066 opens a left-to-right isolate and U+2069 closes it. Without them the surrounding
        // right-to-left text could move the minus or the currency to the other side of the digits.
        const DocumentText text{AppLanguage::ar, c.separators, c.display};
        EXPECT_EQ(text.money(dec(c.amount), CurrencyCode(c.currency)), c.expected);
    }
}

TEST(DocumentTextTest, BankCodesNameTheirKindInThePageLanguage) {
    const DocumentText english{AppLanguage::en};
    EXPECT_EQ(english.bankCode("Routing 104009876"), "Routing 104009876");
    EXPECT_EQ(english.bankCode("SWIFT KVWSSGS2"), "SWIFT KVWSSGS2");
    const DocumentText german{AppLanguage::de};
    // Only the kind is translated, and its German wording is left open: the text has to change yet
    // still end in the number as typed.
    EXPECT_NE(german.bankCode("Bank code 494"), "Bank code 494");
    EXPECT_TRUE(german.bankCode("Bank code 494").ends_with(" 494")) << german.bankCode("Bank code 494");
    // In Arabic the number also gets its own isolate. The kind is matched with its case, so
    // "routing 12" comes back unchanged.
    const DocumentText arabic{AppLanguage::ar};
    const std::string routing = arabic.bankCode("Routing 104009876");
    EXPECT_EQ(routing.find("Routing"), std::string::npos) << routing;
    EXPECT_TRUE(routing.ends_with("\u2066104009876\u2069")) << routing;
    // Letter codes, a word inside a longer one and a word alone are left as typed.
    for (const char* typed : {"IBAN DE89 3704 0044", "Routings 12", "Routing", "routing 12"})
        EXPECT_EQ(arabic.bankCode(typed), typed);
}

TEST(DocumentTextTest, FixedSeparatorsChangeOnlyTheNumberPart) {
    const struct {
        const char* name;
        AppLanguage language;
        Separators separators;
        CurrencyDisplay display;
        const char* amount;
        const char* currency;
        const char* expected;
    } cases[] = {
        {"negative keeps English minus and sign", AppLanguage::en, Separators::dotComma, CurrencyDisplay::symbol,
         "-1234.56", "USD", "-$1.234,56"},
        {"French placement with comma dot", AppLanguage::fr, Separators::commaDot, CurrencyDisplay::symbol, "-1234.56",
         "EUR", "-1,234.56\u00A0€"},
        {"German with space comma", AppLanguage::de, Separators::spaceComma, CurrencyDisplay::symbol, "1234567.8",
         "EUR", "1\u202F234\u202F567,80\u00A0€"},
        {"code display", AppLanguage::en, Separators::dotComma, CurrencyDisplay::code, "1234.5", "USD",
         "USD\u00A01.234,50"},
        {"no decimals", AppLanguage::en, Separators::spaceComma, CurrencyDisplay::symbol, "1234", "JPY", "¥1\u202F234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sign, currency and their places stay the language's own. French with commaDot turns
        // -1234.56 into -1,234.56 followed by a no-break space and €, with only the separators
        // replaced.
        const DocumentText text{c.language, c.separators, c.display};
        EXPECT_EQ(text.money(dec(c.amount), CurrencyCode(c.currency)), c.expected);
    }
}

} // namespace
} // namespace kelvo
