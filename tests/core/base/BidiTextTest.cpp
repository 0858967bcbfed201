#include <gtest/gtest.h>

#include <string>

#include "core/base/BidiText.h"

namespace kelvo {
namespace {

// The controls spelt out as UTF-8 bytes, independent of the constants under test.
const std::string lri = "\xE2\x81\xA6";   // U+2066 LEFT-TO-RIGHT ISOLATE
const std::string fsi = "\xE2\x81\xA8";   // U+2068 FIRST STRONG ISOLATE
const std::string pdi = "\xE2\x81\xA9";   // U+2069 POP DIRECTIONAL ISOLATE
const std::string rlm = "\xE2\x80\x8F";   // U+200F RIGHT-TO-LEFT MARK
const std::string alm = "\xD8\x9C";       // U+061C ARABIC LETTER MARK
const std::string minus = "\xE2\x88\x92"; // U+2212 MINUS SIGN

TEST(BidiTextTest, ConstantsAreTheSingleControlScalars) {
    EXPECT_EQ(BidiText::leftToRightIsolate, lri);
    EXPECT_EQ(BidiText::firstStrongIsolate, fsi);
    EXPECT_EQ(BidiText::popIsolate, pdi);
    EXPECT_EQ(BidiText::rightToLeftMark, rlm);
}

// Right to left, the whole signed amount is one isolate, so its currency sign and compact
// suffix stay where the number format put them ("+$3,645.38", not "+3,645.38$"); a code or sign
// that a space parts from the digits keeps the sign by the digits ("SAR +221.00").
TEST(BidiTextTest, SignedNumberIsolatesTheWholeSignedAmount) {
    const std::string arabicIndic123 = "\xD9\xA1\xD9\xA2\xD9\xA3";
    struct Case {
        std::string sign, number;
        bool rightToLeft;
        std::string expected;
    };
    const Case cases[] = {
        {minus, "$1,234.56", false, minus + "$1,234.56"},
        {"-", "1.234,56 \xE2\x82\xAC", false, "-1.234,56 \xE2\x82\xAC"},
        {"", "$5.00", false, "$5.00"},
        {"", "$5.00", true, "$5.00"},
        {minus, "$1,234.56", true, fsi + minus + "$1,234.56" + pdi},
        {"+", "$3,645.38", true, fsi + "+$3,645.38" + pdi},
        {"+", "$3.6K", true, fsi + "+$3.6K" + pdi},
        {minus, "1.234,56 \xE2\x82\xAC", true, fsi + minus + "1.234,56 \xE2\x82\xAC" + pdi},
        {"+", "7%", true, fsi + "+7%" + pdi},
        {"-", arabicIndic123, true, fsi + "-" + arabicIndic123 + pdi},
        {"+", "SAR\u00A0221.00", true, fsi + "SAR\u00A0+221.00" + pdi},
        {minus, "Rp 1.100.000", true, fsi + "Rp " + minus + "1.100.000" + pdi},
        {minus, "CHF\u202F1\u2019234.50", true, fsi + "CHF\u202F" + minus + "1\u2019234.50" + pdi},
        {"+", "SAR\u00A0221.00", false, "+SAR\u00A0221.00"},
        {"+", "1.234,56\u00A0\u20AC", true, fsi + "+1.234,56\u00A0\u20AC" + pdi},
        {"-", "", true, fsi + "-" + pdi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign + c.number + (c.rightToLeft ? " rtl" : " ltr"));
        EXPECT_EQ(BidiText::signedNumber(c.sign, c.number, c.rightToLeft), c.expected);
    }
}

TEST(BidiTextTest, WithBaseDirectionMarksTextsWhoseFirstLetterIsNotArabic) {
    const std::string arabicWord = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"; // مرحبا
    const std::string hebrewWord = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";         // שלום
    const std::string chineseWord = "\xE4\xBD\xA0\xE5\xA5\xBD";                // 你好
    const std::string arabicIndic12 = "\xD9\xA1\xD9\xA2";
    const std::string behWithSmallV = "\xE0\xA2\xA0";     // U+08A0
    const std::string lamAlefLigature = "\xEF\xBB\xBB";   // U+FEFB
    const std::string presentationFormA = "\xEF\xAD\x90"; // U+FB50
    struct Case {
        std::string text;
        bool marked;
    };
    const Case cases[] = {
        {arabicWord, false},
        {"Hello", true},
        {"12 items", true},
        {"12.50 - 3 = 9.50", false},
        {lri + "Invoice 7" + pdi, true},
        {rlm + "Hello", false},
        {alm + "Hello", false},
        {hebrewWord, true},
        {chineseWord, true},
        {"12 " + arabicWord, false},
        {arabicIndic12 + " " + arabicWord, false},
        {lri + pdi + arabicWord, false},
        {fsi + "+$5" + pdi + " " + arabicWord, false},
        {"(" + behWithSmallV + ")", false},
        {lamAlefLigature, false},
        {presentationFormA, false},
        {"\xFF"
         "abc",
         true}, // a broken byte is skipped, then the Latin letter decides
        {"   ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BidiText::withBaseDirection(c.text, true), c.marked ? rlm + c.text : c.text);
        EXPECT_EQ(BidiText::withBaseDirection(c.text, false), c.text);
    }
    EXPECT_EQ(BidiText::withBaseDirection("", true), "");
}

TEST(BidiTextTest, WithBaseDirectionAddsTheMarkInFrontOfAnExistingIsolate) {
    const std::string text = lri + "ACME Ltd" + pdi + " 12";
    EXPECT_EQ(BidiText::withBaseDirection(text, true), rlm + lri + "ACME Ltd" + pdi + " 12");
}

// A value filled into a right-to-left sentence is isolated when the sentence could turn it round:
// a Latin letter, or Western digits in groups parted by the marks an identifier is typed with
// (after an Arabic word each group would take its place from the right: "3816205-47"). One number,
// an amount, a decimal, a time, a slash-numbered document and Arabic words keep their order as
// they are.
TEST(BidiTextTest, IsolatedValueWrapsLatinTextsAndNumbersWrittenInGroups) {
    const std::string arabicWord = "\xD9\x85\xD9\x83\xD8\xAA\xD8\xA8"; // "مكتب"
    const struct {
        std::string text;
        bool isolated;
    } cases[] = {
        {"Old pass", true},
        {"47-3816205", true},
        {"+1 415 555 0136", true},
        {"(415) 555-0136", true},
        {"8420 1937", true},
        {"2026-0001", true},
        {"01.234.567.8-012.000", true},
        {"1234", false},
        {"1,234.56", false},
        {"12.5", false},
        {"10:30", false},
        {"2026/0001", false},
        {"-5", false},
        {"12 " + arabicWord, false},
        {arabicWord, false},
        {lri + "47-3816205" + pdi, false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BidiText::isolatedValue(c.text), c.isolated ? fsi + c.text + pdi : c.text);
    }
    // A line mixing English and Arabic goes in whole with its English part isolated, so it
    // reads right to left in the sentence's order.
    EXPECT_EQ(BidiText::isolatedValue("Sold 40 " + arabicWord), fsi + fsi + "Sold" + pdi + " 40 " + arabicWord + pdi);
}

// A line that mixes English and Arabic words isolates each run of English words (with what
// clings to its last word), so it reads right to left as one line, its parts in their order.
TEST(BidiTextTest, MixedLineIsolatesTheEnglishRunsOfALineWithArabicWords) {
    const std::string shares = "\xD8\xB3\xD9\x87\xD9\x85";                         // سهم
    const std::string aramco = "\xD8\xA3\xD8\xB1\xD8\xA7\xD9\x85\xD9\x83\xD9\x88"; // أرامكو
    const std::string dot = " \xC2\xB7 ";
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"Sold 40 " + shares + dot + aramco, fsi + "Sold" + pdi + " 40 " + shares + dot + aramco},
        {aramco + dot + "Acme Inc." + dot + shares, aramco + dot + fsi + "Acme Inc." + pdi + dot + shares},
        {shares + " Template Kit (v2)", shares + " " + fsi + "Template Kit (v2)" + pdi},
        {shares + " (USD)", shares + " " + fsi + "(USD)" + pdi},
        {"Invoice INV-0017 " + aramco, fsi + "Invoice INV-0017" + pdi + " " + aramco},
        {fsi + "Sold" + pdi + " 40 " + shares, fsi + "Sold" + pdi + " 40 " + shares},
        // A number after the last English word is the English words' unless an Arabic word
        // follows it: a description ending in a number keeps it at its own end.
        {"\xC2\xAB" + std::string("Mercury card purchase 1") + "\xC2\xBB" + shares,
         "\xC2\xAB" + fsi + "Mercury card purchase 1" + pdi + "\xC2\xBB" + shares},
        {aramco + " Payroll" + dot + "Dec 2026", aramco + " " + fsi + "Payroll" + dot + "Dec 2026" + pdi},
        {aramco + " Payroll 12:30" + dot + shares, aramco + " " + fsi + "Payroll 12:30" + pdi + dot + shares},
        {aramco + " Dec 31 2026.", aramco + " " + fsi + "Dec 31 2026" + pdi + "."},
        // An amount after a name is no number of the name's.
        {aramco + " Acme $1,250.00" + dot + shares, aramco + " " + fsi + "Acme" + pdi + " $1,250.00" + dot + shares},
        {"Stripe payout", "Stripe payout"},
        {aramco + " 40", aramco + " 40"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BidiText::mixedLine(c.text), c.expected);
    }
}

} // namespace
} // namespace kelvo
