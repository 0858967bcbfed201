#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/views/kit/model/MoneyText.h"

namespace kelvo {
namespace {

const Locale english("en_US");
const Locale german("de_DE");

struct Field {
    std::string text;
    CurrencyCode currency = CurrencyCode::usd();
    bool allowsNegative = false;
    int extraDecimals = 0;
    Locale locale = english;

    // The user turns the text into `proposed` in one edit.
    Field& edit(const std::string& proposed) {
        text = MoneyText::update(text, proposed, currency, allowsNegative, extraDecimals, locale);
        return *this;
    }
    // The user types `typed` at the end, one character at a time.
    std::vector<std::string> type(const std::vector<std::string>& typed) {
        std::vector<std::string> shown;
        for (const auto& c : typed) shown.push_back(edit(text + c).text);
        return shown;
    }
    void leave() { text = MoneyText::regrouped(text, currency, allowsNegative, extraDecimals, locale); }
};

TEST(MoneyTextTest, TypingAtTheEndRegroupsAtOnce) {
    Field field;
    EXPECT_EQ(field.type({"1", "2", "3", "4"}), (std::vector<std::string>{"1", "12", "123", "1,234"}));
    EXPECT_EQ(field.type({"5", "6", "7"}), (std::vector<std::string>{"12,345", "123,456", "1,234,567"}));
}

TEST(MoneyTextTest, KeystrokesFollowTheRegroupingRules) {
    const struct {
        const char* before;
        const char* proposed;
        const char* expected;
    } cases[] = {
        {"1,234", "1,23", "123"},   // backspace at the end
        {"1,234", "1234", "1,234"}, // a deleted grouping mark comes back
        {"12", "12a", "12"},        // letters, blanks and plus are refused
        {"12", "12 ", "12"},
        {"12", "+12", "12"},
        {"12", "12.", "12."},
        {"12.", "12.5", "12.5"},
        {"12.5", "12.5.", "12.5"},    // a second decimal mark
        {"12.50", "12.501", "12.50"}, // surplus decimals are cut
        {"", ".", "0."},
        {"", "0", "0"},
        {"0", "05", "5"},
        {"000", "0007", "7"},
        {"1,234", "1,2534", "1,2534"}, // a digit in the middle stays as typed
        {"", "1 234,56", "123,456"},   // a paste read with this style's marks
        {"1,234", "7", "7"},           // select all, type a digit
        {"1,234", "", ""},
        {"12", "12\u0661", "12"}, // digits of other scripts are dropped
    };
    for (const auto& c : cases) {
        Field field{c.before};
        EXPECT_EQ(field.edit(c.proposed).text, c.expected) << '"' << c.before << "\" -> \"" << c.proposed << '"';
    }
}

TEST(MoneyTextTest, MinusSignsOnlyWhereNegativesAreAllowed) {
    const struct {
        bool allowed;
        const char* before;
        const char* proposed;
        const char* expected;
    } cases[] = {
        {false, "", "-", ""},      {true, "", "-", "-"},      {true, "12", "-12", "-12"},
        {true, "", "\u2212", "-"}, {true, "12", "12-", "12"}, {true, "1.", "1.-", "1."},
    };
    for (const auto& c : cases) {
        Field field{c.before};
        field.allowsNegative = c.allowed;
        EXPECT_EQ(field.edit(c.proposed).text, c.expected) << c.allowed << " \"" << c.proposed << '"';
    }
}

TEST(MoneyTextTest, DecimalsFollowTheCurrencyAndExtraDecimals) {
    Field yen{"12", CurrencyCode("JPY")};
    EXPECT_EQ(yen.edit("12.").text, "12");
    // Without minor units the mark is dropped as it is typed, so the next digit joins the
    // whole part; a pasted fraction is cut off with its mark.
    Field typedYen{"", CurrencyCode("JPY")};
    EXPECT_EQ(typedYen.type({"1", "2", ".", "3"}), (std::vector<std::string>{"1", "12", "12", "123"}));
    Field pastedYen{"", CurrencyCode("JPY")};
    EXPECT_EQ(pastedYen.edit("12.3").text, "12");
    Field yenWithExtra{"12", CurrencyCode("JPY"), false, 2};
    EXPECT_EQ(yenWithExtra.edit("12.").text, "12.");
    EXPECT_EQ(yenWithExtra.edit("12.34").text, "12.34");

    // Changing to a currency without decimals and back.
    Field field{"12.50"};
    field.currency = CurrencyCode("JPY");
    field.leave();
    EXPECT_EQ(field.text, "12");
    field.currency = CurrencyCode::usd();
    field.leave();
    EXPECT_EQ(field.text, "12");
}

TEST(MoneyTextTest, LeavingTheFieldRegroupsWithoutPadding) {
    Field middle{"1,2534"};
    middle.leave();
    EXPECT_EQ(middle.text, "12,534");
    Field short_{"12.5"};
    short_.leave();
    EXPECT_EQ(short_.text, "12.5");
}

// A compact amount field, once left, writes its cents in full; what does not read as a number
// is only regrouped.
TEST(MoneyTextTest, ACompletedAmountWritesTheCurrencysDecimals) {
    const struct {
        const char* text;
        CurrencyCode currency;
        int extraDecimals;
        const Locale& locale;
        const char* expected;
    } cases[] = {
        {"20", CurrencyCode::usd(), 0, english, "20.00"},
        {"1,2534", CurrencyCode::usd(), 0, english, "12,534.00"},
        {"12.5", CurrencyCode::usd(), 0, english, "12.50"},
        {"12.345", CurrencyCode::usd(), 2, english, "12.345"},
        {"20", CurrencyCode("JPY"), 0, english, "20"},
        {"1234", CurrencyCode::usd(), 0, german, "1.234,00"},
        {"", CurrencyCode::usd(), 0, english, ""},
        {"12.", CurrencyCode::usd(), 0, english, "12."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MoneyText::completed(c.text, c.currency, false, c.extraDecimals, c.locale), c.expected);
    }
}

TEST(MoneyTextTest, AStyleWithADecimalComma) {
    Field field;
    field.locale = german;
    EXPECT_EQ(field.type({"1", "2", "3", "4", ",", "5"}),
              (std::vector<std::string>{"1", "12", "123", "1.234", "1.234,", "1.234,5"}));
    EXPECT_EQ(field.edit("1.234,5.").text, "1.234,5");
    EXPECT_EQ(MoneyText::zeroPlaceholder(CurrencyCode::usd(), german), "0,00");
    EXPECT_EQ(MoneyText::zeroPlaceholder(CurrencyCode::usd(), english), "0.00");
    EXPECT_EQ(MoneyText::zeroPlaceholder(CurrencyCode("JPY"), english), "0");
}

TEST(MoneyTextTest, TheCaretKeepsItsDistanceFromTheEnd) {
    // "1234|" becomes "1,234|"; "12|34" typed as "12|534" then regrouped keeps 2 from the end.
    EXPECT_EQ(MoneyText::caretKeepingDistanceFromEnd(u"1234", 4, u"1,234"), 5);
    EXPECT_EQ(MoneyText::caretKeepingDistanceFromEnd(u"12534", 3, u"12,534"), 4);
    EXPECT_EQ(MoneyText::caretKeepingDistanceFromEnd(u"1,234", 0, u"7"), 0);
}

} // namespace
} // namespace kelvo
