#include <gtest/gtest.h>

#include <algorithm>

#include "app/views/kit/model/RateText.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;

class RateTextTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    void SetUp() override { Format::setNumberLocale(Locale("en_US"), false); }
    void TearDown() override { Format::setNumberLocale(Locale("en_US"), false); }
};

TEST_F(RateTextTest, TheNumberAtLeastOneComesFirst) {
    const struct {
        const char* rate;
        CurrencyCode currency;
        const char* expected;
    } cases[] = {
        {"150", CurrencyCode("JPY"), "¥150 = $1"},
        {"16350", CurrencyCode("IDR"), "Rp16,350 = $1"},
        {"0.92", CurrencyCode::eur(), "$1.0870 = €1"},
        {"1", CurrencyCode::eur(), "€1.0000 = $1"},
        {"0", CurrencyCode::eur(), "—"},
        {"-2", CurrencyCode::eur(), "—"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RateText::rateText(dec(c.rate), c.currency, CurrencyCode::usd()).toStdString(), c.expected)
            << c.rate;
}

// Both sides of a rate are written in the number style's digits: with Arabic-Indic ones the one
// unit too, as the amounts beside it ("١٦٬٣٥٠ Rp = ١ US$", never "= 1 US$").
TEST_F(RateTextTest, BothSidesTakeTheNumberStylesDigits) {
    const test::ScopedFormatLanguage arabic("ar");
    Format::setNumberLocale(Locale("ar_EG"), true);
    for (const char* rate : {"16350", "0.92"}) {
        const QString text = RateText::rateText(dec(rate), CurrencyCode("IDR"), CurrencyCode::usd());
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }));
        EXPECT_TRUE(text.contains(QChar(0x0661))) << "the one unit in Arabic-Indic digits";
    }
}

// In the interface language's order and signs, the number style's marks.
TEST_F(RateTextTest, TheUnitLosesItsDecimalsInTheLocalesOrder) {
    Format::setNumberLocale(Locale("fr_FR"), true);
    EXPECT_EQ(RateText::rateText(dec("1.25"), CurrencyCode::usd(), CurrencyCode::eur()).toStdString(), "$1,2500 = €1");
    const test::ScopedFormatLanguage french("fr");
    EXPECT_EQ(RateText::rateText(dec("1.25"), CurrencyCode::usd(), CurrencyCode::eur()).toStdString(),
              "1,2500\u00A0$US = 1\u00A0€");
}

// The unit a typed rate is counted against is a count beside words: the one in the interface's
// digits, and with its code one left-to-right piece where the interface reads right to left.
TEST_F(RateTextTest, OneUnitTakesTheNumberStylesDigitsAndKeepsItsFigureBeforeItsCode) {
    const struct {
        const char* language;
        CurrencyCode currency;
        const char* expected;
    } cases[] = {
        {"en", CurrencyCode::usd(), "1 USD"},
        {"de", CurrencyCode::eur(), "1 EUR"},
        {"ar", CurrencyCode::eur(), "\u20661 EUR\u2069"},
        {"ar", CurrencyCode("IDR"), "\u20661 IDR\u2069"},
    };
    for (const auto& c : cases) {
        const test::ScopedFormatLanguage inLanguage(c.language);
        EXPECT_EQ(RateText::oneUnit(c.currency).toStdString(), c.expected) << c.language;
    }
}

TEST_F(RateTextTest, TheSignIsTheUnitLessItsDigitsAndMarks) {
    EXPECT_EQ(RateText::moneySign(CurrencyCode::usd()), QStringLiteral("$"));
    EXPECT_EQ(RateText::moneySign(CurrencyCode::eur()), QStringLiteral("€"));
    EXPECT_EQ(RateText::moneySign(CurrencyCode("CHF")), QStringLiteral("CHF"));
}

} // namespace
} // namespace kelvo
