#include <gtest/gtest.h>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;

// Each test starts from the initial state and leaves it so: the state is process-wide. The
// language is English from the start and, however the test ends, the one found after it.
class FormatTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        Format::setNumberLocale(Locale("en_US"), false);
        Format::setReportingCurrency(CurrencyCode::usd());
    }
    const test::ScopedFormatLanguage english{"en"};
};

const std::string minus = "\xE2\x88\x92";
const std::string fsi = "\xE2\x81\xA8";
const std::string pdi = "\xE2\x81\xA9";

TEST_F(FormatTest, MoneyWritesTheMinusSignAndPlusOnlyWhenAsked) {
    const struct {
        const char* amount;
        bool showPlus;
        std::string expected;
    } cases[] = {
        {"-1234.5", false, minus + "$1,234.50"},
        {"1234.5", true, "+$1,234.50"},
        {"1234.5", false, "$1,234.50"},
        {"0", false, "$0.00"},
        {"0", true, "$0.00"},
        {"-0.001", false, minus + "$0.00"}, // too small to show, still negative
    };
    for (const auto& c : cases) {
        const std::string text = Format::money(dec(c.amount), CurrencyCode::usd(), c.showPlus);
        EXPECT_EQ(text, c.expected) << c.amount;
        EXPECT_EQ(text.find('-'), std::string::npos) << "no hyphen-minus in " << text;
    }
}

TEST_F(FormatTest, SignedAmountsInArabicAreIsolatedWhole) {
    const test::ScopedFormatLanguage formatsInArabic("ar");
    EXPECT_EQ(Format::money(dec("-1234.5"), CurrencyCode::usd()), fsi + minus + "$1,234.50" + pdi);
    EXPECT_EQ(Format::money(dec("3645.38"), CurrencyCode::usd(), true), fsi + "+$3,645.38" + pdi);
    EXPECT_EQ(Format::money(dec("1234.5"), CurrencyCode::usd()), "$1,234.50");
    EXPECT_EQ(Format::compact(dec("3600"), CurrencyCode::usd(), true), fsi + "+$3.6K" + pdi);
    // A letter code parted from the digits by a space keeps the sign by the digits.
    EXPECT_EQ(Format::money(dec("221"), CurrencyCode("SAR"), true), fsi + "SAR\u00A0+221.00" + pdi);
    EXPECT_EQ(Format::money(dec("-221"), CurrencyCode("SAR")), fsi + "SAR\u00A0" + minus + "221.00" + pdi);
}

// Money reads as the number locale writes it. A fixed number style brings its locale whole,
// where the currency's sign goes included; the system's style writes it as the interface
// language does in the system's region, in the language's own script (Simplified Chinese writes
// yuan as "¥" in any region). Compact amounts of a fixed style take the language's words.
TEST_F(FormatTest, MoneyIsLaidOutAsTheNumberLocaleWritesIt) {
    const std::string nbsp = "\u00A0";
    const std::string narrow = "\u202F";
    const struct {
        const char* language;
        const char* numberLocale;
        bool fixed;
        const char* currency;
        const char* amount;
        std::string expected;
        std::string compact; // of 1,500,000
        const char* sign;    // of the currency alone
    } cases[] = {
        {"id", "id_ID", false, "IDR", "1100000", "Rp" + nbsp + "1.100.000", "Rp" + nbsp + "1,5" + nbsp + "jt", "Rp"},
        {"id", "de_DE", true, "IDR", "1100000", "1.100.000" + nbsp + "Rp", "Rp" + nbsp + "1,5" + nbsp + "jt", "Rp"},
        {"id", "en_US", true, "IDR", "-1100000", minus + "Rp1,100,000", "Rp" + nbsp + "1.5" + nbsp + "jt", "Rp"},
        {"zh-Hans", "zh_US", false, "CNY", "1234.5", "¥1,234.50", "¥150万", "¥"},
        {"zh-Hans", "en_US", true, "CNY", "1234.5", "CN¥1,234.50", "¥150万", "CN¥"},
        {"en", "en_US", true, "CNY", "1234.5", "CN¥1,234.50", "CN¥1.5M", "CN¥"},
        {"de", "de_DE", false, "EUR", "-1234.5", minus + "1.234,50" + nbsp + "€", "1,5" + nbsp + "Mio." + nbsp + "€", "€"},
        {"de", "en_US", true, "EUR", "1234.5", "€1,234.50", "1.5" + nbsp + "Mio." + nbsp + "€", "€"},
        {"en", "de_DE", true, "EUR", "1234.5", "1.234,50" + nbsp + "€", "€1,5M", "€"},
        {"fr", "fr_FR", false, "EUR", "1234.5", "1" + narrow + "234,50" + nbsp + "€", "1,5" + nbsp + "M" + nbsp + "€", "€"},
        {"en", "en_IN", false, "INR", "1234567", "₹12,34,567.00", "₹15L", "₹"},
        {"ar", "en_US", true, "SAR", "221", "SAR" + nbsp + "221.00", "\u200F1.5" + nbsp + "مليون" + nbsp + "ر.س.\u200F", "SAR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.numberLocale + (c.fixed ? " fixed " : " system ") + c.currency);
        const test::ScopedFormatLanguage inLanguage(c.language);
        Format::setNumberLocale(Locale(c.numberLocale), c.fixed);
        EXPECT_EQ(Format::money(dec(c.amount), CurrencyCode(c.currency)), c.expected);
        EXPECT_EQ(Format::compact(dec("1500000"), CurrencyCode(c.currency)), c.compact);
        EXPECT_EQ(Format::currencySign(CurrencyCode(c.currency)), c.sign);
    }
}

TEST_F(FormatTest, CompactRoundsToWholeUnitsAndSignsOnlyVisibleAmounts) {
    EXPECT_EQ(Format::compact(dec("-0.3"), std::nullopt, true), "0");
    EXPECT_EQ(Format::compact(dec("1500"), CurrencyCode::usd(), true), "+$1.5K");
    EXPECT_EQ(Format::compact(dec("999.6"), std::nullopt, false), "1K");
    EXPECT_EQ(Format::compact(dec("950"), std::nullopt, false), "950");
    EXPECT_EQ(Format::compact(dec("-2500000"), std::nullopt, false), minus + "2.5M");
}

TEST_F(FormatTest, CompactWithAFixedStyleTakesWordsFromTheLanguageAndMarksFromTheStyle) {
    Format::setNumberLocale(Locale("de_DE"), true);
    EXPECT_EQ(Format::compact(dec("1500"), std::nullopt, false), "1,5K");
}

// A system locale of another language than the interface's (a snapshot run's "en_US" under
// Spanish, an American computer under Indonesian) lays out full amounts, but its words ("K")
// would stand among the interface's: short amounts are written as the interface language
// shortens them, with the number locale's marks and the sign where full amounts have it. A
// locale of the interface's own language keeps its region's words; an Arabic interface keeps
// such an amount whole in the locale's, as the one left-to-right piece it sets it as.
TEST_F(FormatTest, CompactTakesTheInterfacesWordsWhereTheNumberLocaleSpeaksAnotherLanguage) {
    const std::string nbsp = "\u00A0";
    const struct {
        const char* language;
        const char* numberLocale;
        const char* amount;
        std::string expected;
    } cases[] = {
        {"es", "en_US", "16900", "$16.9" + nbsp + "mil"},
        {"id", "en_US", "261100", "$261.1" + nbsp + "rb"},
        {"ja", "en_US", "16900", "$16,900"},
        {"ja", "en_US", "261100", "$26.1万"},
        {"es", "es_ES", "16900", "16,9" + nbsp + "mil" + nbsp + "US$"},
        {"en", "en_US", "16900", "$16.9K"},
        {"en", "de_DE", "1500000", "1,5M" + nbsp + "$"},
        {"ar", "en_US", "16900", "$16.9K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.numberLocale + " " + c.amount);
        const test::ScopedFormatLanguage inLanguage(c.language);
        Format::setNumberLocale(Locale(c.numberLocale), false);
        EXPECT_EQ(Format::compact(dec(c.amount), CurrencyCode::usd()), c.expected);
    }
}

TEST_F(FormatTest, NumberTextsFollowTheirOwnRules) {
    EXPECT_EQ(Format::accounting(dec("-1500"), 2), "(1,500.00)");
    EXPECT_EQ(Format::accounting(dec("0"), 0), "0");
    EXPECT_EQ(Format::plain(dec("1234.5"), 2), "1234.50");
    EXPECT_EQ(Format::csv(dec("-1234.5"), 2), "-1234.50");
    EXPECT_EQ(Format::percent(dec("0.256")), "26%");
    EXPECT_EQ(Format::exactRate(dec("0.0725")), "7.25%");
    EXPECT_EQ(Format::exactRate(dec("0.2")), "20%");
    EXPECT_EQ(Format::exactRate(dec("0.00081875")), "0.081875%");
    EXPECT_EQ(Format::exactRate(dec("0.123456789")), "12.3456789%");
    EXPECT_EQ(Format::exactRate(dec("0.08625"), 3), "8.625%");
    EXPECT_EQ(Format::exactRate(dec("0.0812345"), 3), "8.123%");
    EXPECT_EQ(Format::exchangeRate(dec("0.0123")), "0.0123");
    EXPECT_EQ(Format::exchangeRate(dec("0.012345678")), "0.01235");
    EXPECT_EQ(Format::exchangeRate(dec("1.5")), "1.5000");
    EXPECT_EQ(Format::exchangeRate(dec("150")), "150");
    EXPECT_EQ(Format::exchangeRate(dec("1500")), "1,500");

    const test::ScopedFormatLanguage inGerman("de");
    Format::setNumberLocale(Locale("de_DE"), true);
    EXPECT_EQ(Format::plain(dec("1234.5"), 2), "1234,50");
    EXPECT_EQ(Format::csv(dec("1234.5"), 2), "1234.50");
    EXPECT_EQ(Format::accounting(dec("-1500"), 2), "(1.500,00)");
    EXPECT_EQ(Format::exactRate(dec("0.0725")), "7,25\u00A0%");
}

// The sign belongs to the figure shown: a value that rounds to zero is written as zero. Money
// is the exception, as a debt too small to show is still a debt.
TEST_F(FormatTest, NumbersThatRoundToZeroShowNoMinus) {
    const struct {
        const char* name;
        std::string actual;
        std::string expected;
    } cases[] = {
        {"accounting", Format::accounting(dec("-0.004"), 2), "0.00"},
        {"accounting shown", Format::accounting(dec("-0.005"), 2), "(0.01)"},
        {"accounting whole", Format::accounting(dec("-0.4"), 0), "0"},
        {"plain", Format::plain(dec("-0.04"), 1), "0.0"},
        {"plain shown", Format::plain(dec("-0.05"), 1), "-0.1"},
        {"csv", Format::csv(dec("-0.001"), 2), "0.00"},
        {"percent", Format::percent(dec("-0.004")), "0%"},
        {"exact rate", Format::exactRate(dec("-0.00000000001")), "0%"},
        {"money keeps its minus", Format::money(dec("-0.001"), CurrencyCode::usd()), minus + "$0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// The zero of every decimal digit in `text` (U+0030 for Latin, U+0660 for Arabic-Indic): one
// element where the text keeps to one set of digits.
std::set<char32_t> digitSystems(const std::string& text) {
    std::set<char32_t> zeros;
    const icu::UnicodeString written = icu::UnicodeString::fromUTF8(text);
    for (int32_t at = 0; at < written.length(); at = written.moveIndex32(at, 1)) {
        const UChar32 c = written.char32At(at);
        if (u_charType(c) == U_DECIMAL_DIGIT_NUMBER) zeros.insert(static_cast<char32_t>(c - u_charDigitValue(c)));
    }
    return zeros;
}

// Every text of the interface writes the number style's digits: dates, ranges, times, relative
// times, percentages, counts and amounts agree, whatever digits the interface language writes
// on its own. The words and their order stay the language's.
TEST_F(FormatTest, DatesNumbersAndAmountsWriteTheNumberStylesDigits) {
    const struct {
        const char* language;
        const char* numberLocale;
        char32_t zero;
        const char* day;     // 2026-12-31 as "yMMMd"
        const char* percent; // 0.256
    } cases[] = {
        {"ar", "en_US", U'0', "31 ديسمبر 2026", "26%"},
        {"ar", "ar_EG", U'\u0660', "٣١ ديسمبر ٢٠٢٦", "٢٦٪؜"},
        {"ar", "de_CH", U'0', "31 ديسمبر 2026", "26%"},
        {"de", "de_DE", U'0', "31. Dez. 2026", "26\u00A0%"},
        {"de", "en_US", U'0', "31. Dez. 2026", "26\u00A0%"},
        {"en", "ar_EG", U'\u0660', "Dec ٣١, ٢٠٢٦", "٢٦٪؜"},
        {"ja", "fr_FR", U'0', "2026年12月31日", "26%"},
        {"fr", "fr_FR", U'0', "31 déc. 2026", "26\u00A0%"},
    };
    const LocalDate day(2026, 12, 31);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.numberLocale);
        const test::ScopedFormatLanguage inLanguage(c.language);
        Format::setNumberLocale(Locale(c.numberLocale), true);
        EXPECT_EQ(Format::date(day, "yMMMd"), c.day);
        EXPECT_EQ(Format::percent(dec("0.256")), c.percent);
        const std::string texts[] = {
            Format::date(day, "yMMMd"),
            Format::date(day, "MMMd"),
            Format::range(LocalDate(2026, 12, 1), day),
            Format::time(9, 5),
            Format::relative(1000 * 86400.0 + 3 * 86400, 1000 * 86400.0),
            Format::percent(dec("1.16")),
            Format::exactRate(dec("0.0725")),
            Format::plain(dec("12"), 0),
            Format::accounting(dec("-1560"), 2),
            Format::money(dec("1560"), CurrencyCode::usd()),
            Format::compact(dec("15600"), CurrencyCode::usd()),
            Format::exchangeRate(dec("1.0825")),
            Format::percentFigure(dec("1234.56"), 1),
            Format::signedPercent(dec("-3.5")),
        };
        for (const std::string& text : texts) EXPECT_EQ(digitSystems(text), std::set<char32_t>{c.zero}) << text;
    }
    // A text printed in a language of its own writes Latin digits, as printed amounts do.
    const test::ScopedFormatLanguage inArabic("ar");
    Format::setNumberLocale(Locale("ar_EG"), true);
    EXPECT_EQ(Format::formatted(day, "yMMMd", false, "ar"), "31 ديسمبر 2026");
    EXPECT_EQ(Format::formatted(day, "yMMMd", false, "de"), "31. Dez. 2026");
}

// A percentage of the interface: exactly its decimals, grouped, in the number locale's digits
// and marks, the sign chosen from the value before rounding; "%" after Latin digits and the
// sign Arabic-Indic digits take after those, the sign the whole percentages of the same number
// locale end in, set as the interface language sets it (German and French part it from the
// digits with their no-break space, whichever marks the digits take).
TEST_F(FormatTest, PercentagesWriteTheNumberLocalesDigitsAndTheirSign) {
    const struct {
        const char* language;
        const char* numberLocale;
        const char* value;
        int decimals;
        std::string figure;
        std::string signedText;
    } cases[] = {
        {"en", "en_US", "12.34", 1, "12.3%", "+12.3%"},
        {"en", "en_US", "-4", 1, minus + "4.0%", minus + "4.0%"},
        {"en", "en_US", "0", 1, "0.0%", "0.0%"},
        {"en", "en_US", "-0.04", 1, "0.0%", minus + "0.0%"},
        {"en", "en_US", "1234.5", 1, "1,234.5%", "+1,234.5%"},
        {"en", "en_US", "60", 0, "60%", "+60%"},
        {"de", "de_DE", "3.25", 1, "3,2\u00A0%", "+3,2\u00A0%"},
        {"de", "en_US", "124.06", 1, "124.1\u00A0%", "+124.1\u00A0%"},
        {"fr", "fr_FR", "-10.2", 1, minus + "10,2\u00A0%", minus + "10,2\u00A0%"},
        {"fr", "en_US", "25", 0, "25\u00A0%", "+25\u00A0%"},
        {"ja", "fr_FR", "25", 0, "25%", "+25%"},
        {"id", "de_DE", "25", 0, "25%", "+25%"},
        {"ar", "ar_EG", "3.5", 1, "٣٫٥٪؜", fsi + "+٣٫٥٪؜" + pdi},
        {"ar", "ar_EG", "100", 0, "١٠٠٪؜", fsi + "+١٠٠٪؜" + pdi},
        {"ar", "en_US", "3.5", 1, "3.5%", fsi + "+3.5%" + pdi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.numberLocale + " " + c.value);
        const test::ScopedFormatLanguage inLanguage(c.language);
        Format::setNumberLocale(Locale(c.numberLocale), true);
        EXPECT_EQ(Format::percentFigure(dec(c.value), c.decimals), c.figure);
        EXPECT_EQ(Format::signedPercent(dec(c.value), c.decimals), c.signedText);
    }
    // One way of writing a percentage: whole ones, tax rates and figures end alike.
    for (const char* language : {"en", "de", "fr", "ar"}) {
        const test::ScopedFormatLanguage inLanguage(language);
        for (const char* numbers : {"en_US", "de_DE", "ar_EG"}) {
            Format::setNumberLocale(Locale(numbers), true);
            EXPECT_EQ(Format::percentFigure(dec("26"), 0), Format::percent(dec("0.26"))) << language << numbers;
            EXPECT_EQ(Format::percentFigure(dec("26"), 0), Format::exactRate(dec("0.26"))) << language << numbers;
            EXPECT_EQ(Format::percentFigure(dec("26"), 0), Format::withPercentSign(Format::plain(dec("26"), 0)))
                << language << numbers;
        }
    }
}

TEST_F(FormatTest, AmountsKeepEveryDigitBeyondADouble) {
    // 17 significant digits: a double would lose the last cent.
    EXPECT_EQ(Format::money(dec("123456789012345.67"), CurrencyCode::usd()), "$123,456,789,012,345.67");
    EXPECT_EQ(Format::plain(dec("9007199254740993.01"), 2), "9007199254740993.01");
}

TEST_F(FormatTest, DatesUseTheLanguagesTemplatesAndStandaloneCapitalises) {
    const LocalDate date(2026, 1, 5);
    EXPECT_EQ(Format::formatted(date, "yMMMd", false, "en"), "Jan 5, 2026");
    EXPECT_EQ(Format::formatted(date, "LLLL", true, "fr"), "Janvier");
    EXPECT_EQ(Format::formatted(date, "MMMd", false, "fr"), "5 janv.");
    EXPECT_EQ(Format::formatted(date, "yMMMd", false, "de"), "5. Jan. 2026");
    EXPECT_EQ(Format::formatted(date, "yMMMM", true, "en"), "January 2026");
}

// French writes the first of a month "1er" where the month is in words, in the interface and in
// a document printed in French; other days, dates in figures, quarters and other languages keep
// their number.
TEST_F(FormatTest, FrenchWritesTheFirstOfAMonthAsAnOrdinal) {
    const struct {
        const char* language;
        LocalDate date;
        const char* dateTemplate;
        std::string expected;
    } cases[] = {
        {"fr", LocalDate(2027, 1, 1), "yMMMd", "1er janv. 2027"},
        {"fr", LocalDate(2027, 1, 1), "MMMd", "1er janv."},
        {"fr", LocalDate(2027, 1, 1), "yMMMMEEEEd", "vendredi 1er janvier 2027"},
        {"fr", LocalDate(2027, 1, 11), "yMMMd", "11 janv. 2027"},
        {"fr", LocalDate(2027, 1, 21), "yMMMd", "21 janv. 2027"},
        {"fr", LocalDate(2027, 1, 1), "yMd", "01/01/2027"},
        {"fr", LocalDate(2027, 1, 1), "yQQQ", "T1 2027"},
        {"fr", LocalDate(2027, 1, 1), "yMMMM", "janvier 2027"},
        {"de", LocalDate(2027, 1, 1), "yMMMd", "1. Jan. 2027"},
        {"en", LocalDate(2027, 1, 1), "yMMMd", "Jan 1, 2027"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format::formatted(c.date, c.dateTemplate, false, c.language), c.expected)
            << c.language << " " << c.dateTemplate;
        const test::ScopedFormatLanguage inLanguage(c.language);
        EXPECT_EQ(Format::date(c.date, c.dateTemplate), c.expected) << c.language << " " << c.dateTemplate;
    }
    const test::ScopedFormatLanguage french("fr");
    EXPECT_EQ(Format::range(LocalDate(2027, 1, 1), LocalDate(2027, 1, 31)), "1er\u201331 janv. 2027");
    EXPECT_EQ(Format::range(LocalDate(2026, 12, 1), LocalDate(2027, 2, 1)), "1er d\u00E9c. 2026\u2009\u2013\u20091er f\u00E9vr. 2027");
    EXPECT_EQ(Format::range(LocalDate(2027, 1, 10), LocalDate(2027, 1, 31)), "10\u201331 janv. 2027");
}

// Chinese and Japanese write a month in figures in every date and alone (2026年10月, 10月30日,
// 10月), never its full name in Chinese numerals (十月) beside them: every form a template can
// ask of a month, with and without its year, day and weekday, every month, every range style,
// in the interface and in a document printed in the language.
TEST_F(FormatTest, ChineseAndJapaneseWriteEveryMonthInFigures) {
    const auto inNumerals = [](const std::string& written) {
        for (const char* numeral : {"〇", "零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"})
            if (written.find(std::string(numeral) + "月") != std::string::npos) return true;
        return false;
    };
    std::vector<std::string> templates;
    for (const char* year : {"", "y"})
        for (const char* month : {"M", "MM", "MMM", "MMMM", "MMMMM", "L", "LL", "LLL", "LLLL", "LLLLL"})
            for (const char* day : {"", "d"})
                for (const char* weekday : {"", "E", "EEEE"}) templates.push_back(std::string(year) + month + day + weekday);
    for (const char* language : {"zh-Hans", "ja"}) {
        const test::ScopedFormatLanguage inLanguage(language);
        for (int month = 1; month <= 12; ++month) {
            const LocalDate day(2026, month, 30 - month);
            for (const std::string& dateTemplate : templates)
                for (const bool standalone : {false, true}) {
                    for (const std::string& written :
                         {Format::date(day, dateTemplate, standalone),
                          Format::formatted(day, dateTemplate, standalone, language)})
                        EXPECT_FALSE(inNumerals(written))
                            << language << " " << dateTemplate << ": " << written;
                }
            for (const Format::RangeStyle style : {Format::RangeStyle::shortStyle, Format::RangeStyle::medium, Format::RangeStyle::longStyle,
                                           Format::RangeStyle::full, Format::RangeStyle::monthDay}) {
                const std::string written = Format::range(day, day.addingMonths(1), style);
                EXPECT_FALSE(inNumerals(written)) << language << ": " << written;
            }
        }
    }
    const test::ScopedFormatLanguage inChinese("zh-Hans");
    EXPECT_EQ(Format::date(LocalDate(2026, 10, 1), "LLLL"), "10月");
    EXPECT_EQ(Format::date(LocalDate(2026, 10, 30), "yMMMMd"), "2026年10月30日");
}

TEST_F(FormatTest, ADateIsNotMovedByTheTimeZone) {
    const char* zones[] = {"Pacific/Kiritimati", "Pacific/Pago_Pago", "America/Los_Angeles"};
    for (const char* zone : zones) {
        setenv("TZ", zone, 1);
        EXPECT_EQ(Format::formatted(LocalDate(2025, 12, 31), "yMMMd", false, "en"), "Dec 31, 2025") << zone;
        EXPECT_EQ(Format::range(LocalDate(2025, 12, 1), LocalDate(2025, 12, 31)), "Dec 1\u2009\u2013\u200931, 2025")
            << zone;
    }
    unsetenv("TZ");
}

TEST_F(FormatTest, RangesCollapseSharedParts) {
    EXPECT_EQ(Format::range(LocalDate(2026, 1, 1), LocalDate(2026, 3, 31)), "Jan 1\u2009\u2013\u2009Mar 31, 2026");
    EXPECT_EQ(Format::range(LocalDate(2025, 12, 1), LocalDate(2026, 1, 31)),
              "Dec 1, 2025\u2009\u2013\u2009Jan 31, 2026");
}

TEST_F(FormatTest, TimeOfDayFollowsTheLanguagesClock) {
    const std::string english = Format::time(9);
    EXPECT_NE(english.find("9:00"), std::string::npos) << english;
    EXPECT_NE(english.find("AM"), std::string::npos) << english;
    const test::ScopedFormatLanguage formatsInGerman("de");
    EXPECT_EQ(Format::time(9), "09:00");
}

TEST_F(FormatTest, RelativeTimesNameNearDays) {
    const double day = 86400;
    EXPECT_EQ(Format::relative(1000 * day - day, 1000 * day), "yesterday");
    EXPECT_EQ(Format::relative(1000 * day + 3 * day, 1000 * day), "in 3 days");
}

TEST_F(FormatTest, NumberStylesPickTheirLocale) {
    const struct {
        int style;
        const char* expected;
        bool fixed;
    } cases[] = {{1, "en_US", true}, {2, "de_DE", true}, {3, "fr_FR", true}, {4, "de_CH", true}};
    for (const auto& c : cases) {
        Format::applyNumberStyle(c.style);
        EXPECT_EQ(Format::state().locale.identifier(), c.expected);
        EXPECT_EQ(Format::state().fixedNumberStyle, c.fixed);
    }
    setenv("LC_NUMERIC", "fr_CH.UTF-8", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(Format::numberStyleLocale(0).identifier(), "fr_CH");
    Format::applyNumberStyle(0);
    EXPECT_FALSE(Format::state().fixedNumberStyle);
    setenv("LC_NUMERIC", "C", 1);
    EXPECT_EQ(Format::numberStyleLocale(0).identifier(), "en_US");
    unsetenv("LC_NUMERIC");
}

TEST_F(FormatTest, TheDateFormatterCacheIsSafeFromManyThreads) {
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &results] {
            const char* languages[] = {"en", "de", "fr", "ja"};
            for (int i = 0; i < 200; ++i)
                results[static_cast<std::size_t>(t)] =
                    Format::formatted(LocalDate(2026, 1 + i % 12, 1), "yMMMd", false, languages[(t + i) % 4]);
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& text : results) EXPECT_FALSE(text.empty());
}

} // namespace
} // namespace kelvo
