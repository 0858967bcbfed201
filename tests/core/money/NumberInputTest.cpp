/*
 * Covers reading typed numbers, tidying them while they are typed, and writing values for editing.
 * parse refuses doubtful text with nullopt, while grouped drops what does not fit and keeps the
 * rest. exact and exactAmount write without grouping. The functions are bound together by round
 * trips: what exact or grouped writes in a locale must parse to the same value in that locale.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/money/Locale.h"
#include "core/money/NumberInput.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;
// The static is built on the first call and lives to the end of the program, so tests can keep the
// address or a reference in their tables.
const Locale& american() {
    static const Locale locale("en_US");
    return locale;
}
const Locale& german() {
    static const Locale locale("de_DE");
    return locale;
}
const Locale& french() {
    static const Locale locale("fr_FR");
    return locale;
}

struct ParseCase {
    const char* name;
    const char* text;
    const char* expected; // nullptr: refused
};

// The trace names the row, text and locale, since a failure is reported at a line shared by every
// case.
void expectParses(const Locale& locale, const ParseCase& c) {
    SCOPED_TRACE(std::string(c.name) + ": \"" + c.text + "\" in " + locale.identifier());
    const std::optional<Decimal> value = NumberInput::parse(c.text, locale);
    if (c.expected == nullptr) {
        // The streamed *value is evaluated only when the expectation fails, which is when a value
        // exists.
        EXPECT_FALSE(value.has_value()) << "read " << *value;
    } else {
        // ASSERT leaves just this helper: the empty optional is not read, and the caller's loop
        // goes on to the next row.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, dec(c.expected));
    }
}

TEST(NumberInputTest, ParseReadsAmericanEnglishMarksAndGroups) {
    // A lone comma followed by exactly three digits groups, otherwise it starts a fraction: 1,234
    // is 1234 but 1,5 is 1.5. A leading zero rules out a group, so 0,123 is 0.123. A repeated mark
    // groups whatever its kind, which leaves the comma in 1.234.567,89 as the fraction. A group of
    // the wrong length refuses the whole text.
    const ParseCase cases[] = {
        {"grouped with fraction", "1,234.56", "1234.56"},
        {"comma followed by three digits groups", "1,234", "1234"},
        {"comma followed by one digit is a fraction", "1,5", "1.5"},
        {"leading zero makes the comma a fraction", "0,123", "0.123"},
        {"comma followed by four digits is a fraction", "12,3456", "12.3456"},
        {"repeated points group thousands", "1.234.567", "1234567"},
        {"repeated points with a comma fraction", "1.234.567,89", "1234567.89"},
        {"fraction with a grouping mark in it", "1.234,56", nullptr},
        {"group of two digits", "1,23,456.7", nullptr},
        {"last group of two after points", "12.345.67", nullptr},
        {"two marks of each kind", "1.234.567,89,1", nullptr},
        {"both marks in the integer part", "1,234.567.890,12", nullptr},
        {"first group of four digits", "1234,567.5", nullptr},
        {"empty group", "1,,234", nullptr},
        {"lone grouping mark before digits", ",123", nullptr},
        {"many digits stay exact", "123456789012345678901234567890.12", "123456789012345678901234567890.12"},
    };
    for (const auto& c : cases) expectParses(american(), c);
}

TEST(NumberInputTest, ParseReadsGermanMarksAndGroups) {
    // The same rules with the marks exchanged: 1.000 is a thousand, but the leading zero makes
    // 0.500 a half. American text is refused, not reinterpreted.
    const ParseCase cases[] = {
        {"grouped with fraction", "1.234,56", "1234.56"},
        {"point followed by three digits groups", "1.000", "1000"},
        {"leading zero makes the point a fraction", "0.500", "0.5"},
        {"American text", "1,234.56", nullptr},
        {"comma fraction", "12,5", "12.5"},
    };
    for (const auto& c : cases) expectParses(german(), c);
}

TEST(NumberInputTest, ParseReadsFrenchNarrowNoBreakSpaceGroups) {
    // French writes U+202F between groups, but U+00A0 is accepted as well. The point is neither of
    // the French marks, yet with three digits after it, it groups.
    const ParseCase cases[] = {
        {"narrow no-break space groups", "1\u202F234,56", "1234.56"},
        {"no-break space groups", "1\u00A0234\u00A0567,8", "1234567.8"},
        {"point groups thousands", "1.234", "1234"},
    };
    for (const auto& c : cases) expectParses(french(), c);
}

TEST(NumberInputTest, ParseTreatsSignsBlanksAndStrayCharactersAlikeInEveryLocale) {
    // Each row runs in American and German, so the table holds only text that reads alike in both.
    // One sign may lead, with a blank after it; a second or trailing one refuses the text. The
    // \xff literal is split because a hex escape swallows every hex digit after it, so \xff2 would
    // be a single escape.
    const ParseCase cases[] = {
        {"fraction without integer", ".5", "0.5"},
        {"empty fraction", "5.", nullptr},
        {"lone mark", ".", nullptr},
        {"lone minus", "-", nullptr},
        {"empty text", "", nullptr},
        {"only blanks", " \t ", nullptr},
        {"apostrophe groups", "1'234.50", "1234.5"},
        {"typographic apostrophe groups", "1\u2019234.50", "1234.5"},
        {"typographic minus", "\u221212", "-12"},
        {"hyphen minus", "-12", "-12"},
        {"plus", "+12", "12"},
        {"blank after the sign", "- 12", "-12"},
        {"tab and line break", "\t12\n", "12"},
        {"two signs", "--5", nullptr},
        {"trailing sign", "5-", nullptr},
        {"currency sign", "$12", nullptr},
        {"exponent", "1e5", nullptr},
        {"brackets", "(12)", nullptr},
        {"digit of another script", "\u0661\u0662", nullptr},
        {"bytes that are not UTF-8",
         "1\xff"
         "2",
         nullptr},
        {"negative zero", "-0", "0"},
    };
    for (const Locale* locale : {&american(), &german()}) {
        for (const auto& c : cases) expectParses(*locale, c);
    }
    // A blank groups in either locale, and the comma before a single digit is the fraction in
    // both.
    expectParses(american(), {"blank groups, comma fraction", "1 234,5", "1234.5"});
    expectParses(german(), {"blank groups, comma fraction", "1 234,5", "1234.5"});
}

TEST(NumberInputTest, ParseReadsWhatExactWrites) {
    // Arabic and Persian write their own digits by default; Hebrew and Persian mark the minus
    // with invisible direction marks; Swiss German groups with an apostrophe.
    const Locale arabic("ar_EG"), persian("fa_IR"), hebrew("he_IL"), swiss("de_CH");
    for (const Locale* locale : {&american(), &german(), &french(), &arabic, &persian, &hebrew, &swiss}) {
        // The first value has three decimals on purpose: in -1234567.891 the locale's own decimal
        // mark stands before exactly three digits and must still be read as the fraction. The
        // second would be lost to early rounding or to exponent notation, which parse refuses.
        for (const char* text : {"-1234567.891", "0.000001", "42"}) {
            const std::string written = NumberInput::exact(dec(text), *locale, 0);
            SCOPED_TRACE(locale->identifier() + " wrote " + written);
            const std::optional<Decimal> back = NumberInput::parse(written, *locale);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, dec(text));
        }
    }
}

// decimals is an upper limit for the fraction and adds no zeros, so .5 with two decimals shows
// 0.5.
struct GroupedCase {
    const char* text;
    int decimals;
    bool allowsNegative;
    const char* expected;
};

TEST(NumberInputTest, GroupedTidiesTypingInAmericanEnglish) {
    // Surplus decimals are cut and not rounded: 1234.567 gives 1,234.56. A mark at the end stays,
    // so that a fraction can still follow it, unless no decimals are allowed. A minus counts only
    // ahead of the digits and the mark, so .-5 gives 0.5. A second point is dropped and its digits
    // join the fraction: 1.2.3 gives 1.23.
    const GroupedCase cases[] = {
        {"1234.567", 2, true, "1,234.56"},
        {"0012", 2, true, "12"},
        {".5", 2, true, "0.5"},
        {"12.", 2, true, "12."},
        {"12.5", 0, true, "12"},
        {"-1-2", 2, true, "-12"},
        {"-1-2", 2, false, "12"},
        {"1.2.3", 2, true, "1.23"},
        {"1234567", 2, true, "1,234,567"},
        {"1,2,3,4", 2, true, "1,234"},
        {"$ 12a3+", 2, true, "123"},
        {"-", 2, true, "-"},
        {"", 2, true, ""},
        {"000", 2, true, "0"},
        {"\u22125", 2, true, "-5"},
        {"5-", 2, true, "5"},
        {".-5", 2, true, "0.5"},
        {".", 0, true, ""},
        {"1\xff"
         "2",
         2, true, "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberInput::grouped(c.text, c.decimals, american(), c.allowsNegative), c.expected)
            << "\"" << c.text << "\" with " << c.decimals << " decimals";
    }
}

TEST(NumberInputTest, GroupedUsesTheLocalesOwnSeparators) {
    // The comma is the German decimal mark, so it starts a fraction even before three digits; two
    // of them are kept.
    EXPECT_EQ(NumberInput::grouped("1234567,891", 2, german(), true), "1.234.567,89");
    // A typed point groups in German where the reader takes it so, and separates the fraction
    // where it takes it so.
    EXPECT_EQ(NumberInput::grouped("1.500", 2, german(), true), "1.500");
    EXPECT_EQ(NumberInput::grouped("1.5", 2, german(), true), "1,5");
    EXPECT_EQ(NumberInput::grouped("1234,5", 2, french(), true), "1" + french().groupingSeparator() + "234,5");
    // The expectation above takes the mark from the locale itself. This pins the mark down, so an
    // empty or different one cannot pass unnoticed.
    EXPECT_EQ(french().groupingSeparator(), "\u202F");
}

// The separator is the one the number reader takes: a lone mark of the other kind not followed by
// exactly three digits, or after two decimal marks or more, in both directions of style.
TEST(NumberInputTest, GroupedKeepsTheSeparatorTheReaderTakes) {
    // In 1,234,56 the comma repeats and is no decimal mark, so the digits are joined and grouped
    // afresh as 123,456. In 12,3456 four digits follow, so the comma is the fraction, cut to
    // 12.34. A comma at the very end counts as a separator too: 1240, gives 1,240. with its mark
    // kept.
    const struct {
        const char* text;
        const Locale& locale;
        int decimals;
        const char* expected;
    } cases[] = {
        {"1240,00", american(), 2, "1,240.00"},
        {"1240,", american(), 2, "1,240."},
        {"12,3456", american(), 2, "12.34"},
        {"0,123", american(), 2, "0.12"},
        {",5", american(), 2, "0.5"},
        {"1,234", american(), 2, "1,234"},
        {"1,234,56", american(), 2, "123,456"},
        {"1.234.567,89", american(), 2, "1,234,567.89"},
        {"1234,5", american(), 0, "1,234"},
        {"22.50", french(), 2, "22,50"},
        {"1.000", french(), 2, "1\u202F000"},
        {"1.234,5", german(), 2, "1.234,5"},
        {"-12,5", american(), 2, "-12.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberInput::grouped(c.text, c.decimals, c.locale, true), c.expected)
            << '"' << c.text << "\" in " << c.locale.identifier();
    }
    // hasSeparator has to decide as grouped does: 12,5 holds a fraction, 12,500 a group.
    EXPECT_TRUE(NumberInput::hasSeparator("12,5", american()));
    EXPECT_FALSE(NumberInput::hasSeparator("12,500", american()));
}

// What the field shows while the user types reads back as the number typed, in every locale,
// those with marks of their own (Arabic's ٫ and ٬, Persian's) among them.
TEST(NumberInputTest, ParseReadsWhatGroupedShows) {
    const Locale arabic("ar_EG"), persian("fa_IR"), hebrew("he_IL"), swiss("de_CH");
    for (const Locale* locale : {&american(), &german(), &french(), &arabic, &persian, &hebrew, &swiss}) {
        // 1500 is the telling value: shown with a single group mark, it must not come back as 1.5.
        for (const char* text : {"1500", "1234567", "42"}) {
            const std::string shown = NumberInput::grouped(text, 2, *locale, true);
            SCOPED_TRACE(locale->identifier() + " showed " + shown);
            const std::optional<Decimal> back = NumberInput::parse(shown, *locale);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, dec(text));
        }
        // An amount written for editing and tidied again keeps its value (150.00, not 15,000).
        const std::string amount = NumberInput::grouped(NumberInput::exactAmount(dec("150"), 2, *locale), 2, *locale, true);
        SCOPED_TRACE(locale->identifier() + " showed the amount " + amount);
        // The optional is checked before it is dereferenced, as reading an empty one is undefined
        // behavior.
        ASSERT_TRUE(NumberInput::parse(amount, *locale).has_value());
        EXPECT_EQ(*NumberInput::parse(amount, *locale), dec("150"));
        // The locale's own decimal mark, typed on its keyboard, separates the fraction.
        const std::string typed = "1234" + locale->decimalSeparator() + "5";
        // The text now holds a group mark and a decimal mark, such as 1.234,5 in German, and parse
        // has to tell them apart.
        const std::string shown = NumberInput::grouped(typed, 2, *locale, true);
        SCOPED_TRACE(locale->identifier() + " showed the typed " + shown);
        ASSERT_TRUE(NumberInput::parse(shown, *locale).has_value());
        EXPECT_EQ(*NumberInput::parse(shown, *locale), dec("1234.5"));
    }
}

TEST(NumberInputTest, ExactWritesEveryDecimalWithoutGrouping) {
    // The last argument is the least number of decimals, not the most: 2 pads 1234.5 to 1234,50
    // but leaves all six decimals of 0.123456.
    EXPECT_EQ(NumberInput::exact(dec("0.123456"), american(), 2), "0.123456");
    EXPECT_EQ(NumberInput::exact(dec("1000000"), american(), 0), "1000000");
    EXPECT_EQ(NumberInput::exact(dec("1234.5"), german(), 2), "1234,50");
    EXPECT_EQ(NumberInput::exact(dec("-1234.5"), french(), 0), "-1234,5");
    // A count outside 0 to 20 is brought to the nearer end, so -3 acts as 0 and 99 as 20.
    EXPECT_EQ(NumberInput::exact(dec("7"), american(), -3), "7");
    EXPECT_EQ(NumberInput::exact(dec("7"), american(), 99), "7.00000000000000000000");
    // Beyond 20 decimals the text rounds, half away from zero.
    EXPECT_EQ(NumberInput::exact(dec("0.000000000000000000015"), american(), 0), "0.00000000000000000002");
    // These 38 digits fit neither a double nor a 64-bit integer, so the text has to come straight
    // from the decimal value.
    EXPECT_EQ(NumberInput::exact(dec("12345678901234567890123456789012345678"), american(), 0),
              "12345678901234567890123456789012345678");
}

TEST(NumberInputTest, ExactAmountShowsExactlyTheCurrencysDecimals) {
    // Here the count is exact, so the value is both rounded and padded. 2.005 is a true tie in
    // decimal and gives 2.01; as a double it lies just below the tie and would give 2.00.
    EXPECT_EQ(NumberInput::exactAmount(dec("2.005"), 2, american()), "2.01");
    EXPECT_EQ(NumberInput::exactAmount(dec("-2.005"), 2, american()), "-2.01");
    EXPECT_EQ(NumberInput::exactAmount(dec("1234.5"), 0, american()), "1235");
    EXPECT_EQ(NumberInput::exactAmount(dec("3"), 2, american()), "3.00");
    EXPECT_EQ(NumberInput::exactAmount(dec("1.2345"), 3, german()), "1,235");
    // A negative count acts as zero and does not round to hundreds.
    EXPECT_EQ(NumberInput::exactAmount(dec("1234.5"), -2, american()), "1235");
}

} // namespace
} // namespace kelvo
