#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/MoneyText.h"
#include "app/views/kit/model/NumberTakes.h"
#include "core/money/NumberInput.h"
#include "support/AmountWritings.h"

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
    // The keys behind `text`, as the field keeps them; those of a text it was given at first.
    std::optional<std::string> typed = std::nullopt;

    // The user turns the text into `proposed` in one edit.
    Field& edit(const std::string& proposed) {
        const MoneyText::Typing before{text, typed.value_or(MoneyText::typing(text, locale).typed)};
        const MoneyText::Typing after = MoneyText::update(before, proposed, currency, allowsNegative, extraDecimals, locale);
        text = after.shown;
        typed = after.typed;
        return *this;
    }
    // The user types `typed` at the end, one character at a time.
    std::vector<std::string> type(const std::vector<std::string>& typed) {
        std::vector<std::string> shown;
        for (const auto& c : typed) shown.push_back(edit(text + c).text);
        return shown;
    }
    void leave() {
        const MoneyText::Typing now{text, typed.value_or(MoneyText::typing(text, locale).typed)};
        text = MoneyText::settled(now, currency, allowsNegative, extraDecimals, locale);
        typed = std::nullopt;
    }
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
        {"12", "12a", "12a"},       // a letter stays as typed: "1e3" is never 13
        {"12", "12 ", "12"},        // blanks and a leading plus read as nothing
        {"12", "+12", "12"},
        {"12", "12.", "12."},
        {"12.", "12.5", "12.5"},
        {"12.5", "12.5.", "12.5."},   // a second decimal mark stays as typed: "1.2.3" is never 1.23
        {"12.50", "12.501", "12.50"}, // a decimal past the currency's is refused as it is typed
        {"", ".", "0."},
        {"", "0", "0"},
        {"0", "05", "5"},
        {"000", "0007", "7"},
        {"1,234", "1,2534", "1,2534"}, // a digit in the middle stays as typed
        {"", "1 234,56", "1,234.56"},  // a paste read as the number reader reads it
        {"", "12.345", "12.345"},      // a pasted fraction the currency does not keep stays
        {"", "1.234,56", "1.234,56"},  // a paste the reader refuses stays as it is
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
        // Where no minus is taken it stays as typed, so -45 is never 45.
        {false, "", "-", "-"},     {false, "", "-45", "-45"}, {true, "", "-", "-"},
        {true, "12", "-12", "-12"}, {true, "", "\u2212", "-"}, {true, "12", "12-", "12-"},
        {true, "1.", "1.-", "1.-"},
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
    // Without minor units the mark is dropped as it is typed, and so is every digit after it:
    // the fraction never joins the whole part. Deleting at the end takes off what was shown.
    Field typedYen{"", CurrencyCode("JPY")};
    EXPECT_EQ(typedYen.type({"1", "2", "3", "4", ".", "5", "6"}),
              (std::vector<std::string>{"1", "12", "123", "1,234", "1,234", "1,234", "1,234"}));
    EXPECT_EQ(typedYen.edit("1,23").text, "123");
    EXPECT_EQ(typedYen.type({"9"}), (std::vector<std::string>{"1,239"}));
    // A pasted fraction is no amount in yen: it stays as typed, and the field marks it.
    Field pastedYen{"", CurrencyCode("JPY")};
    EXPECT_EQ(pastedYen.edit("12.3").text, "12.3");
    Field yenWithExtra{"12", CurrencyCode("JPY"), false, 2};
    EXPECT_EQ(yenWithExtra.edit("12.").text, "12.");
    EXPECT_EQ(yenWithExtra.edit("12.34").text, "12.34");

    // Changing to a currency without decimals keeps the cents rather than drop them unseen; the
    // amount reads again once the currency takes it.
    Field field{"12.50"};
    field.currency = CurrencyCode("JPY");
    field.leave();
    EXPECT_EQ(field.text, "12.50");
    field.currency = CurrencyCode::usd();
    field.leave();
    EXPECT_EQ(field.text, "12.50");
}

TEST(MoneyTextTest, LeavingTheFieldRegroupsWithoutPadding) {
    // The grouping mark was the field's: the digit typed before it makes the amount 12,534.
    Field middle{"1,234"};
    EXPECT_EQ(middle.edit("1,2534").text, "1,2534");
    middle.leave();
    EXPECT_EQ(middle.text, "12,534");
    Field short_{"12.5"};
    short_.leave();
    EXPECT_EQ(short_.text, "12.5");
}

// A compact amount field, once left, writes its cents in full; what does not read as a number
// is only regrouped. The field completes the typing behind the text it shows.
TEST(MoneyTextTest, ACompletedAmountWritesTheCurrencysDecimals) {
    const struct {
        const char* text;
        CurrencyCode currency;
        int extraDecimals;
        const Locale& locale;
        const char* expected;
    } cases[] = {
        {"20", CurrencyCode::usd(), 0, english, "20.00"},
        {"12534", CurrencyCode::usd(), 0, english, "12,534.00"},
        {"1.234,56", CurrencyCode::usd(), 0, english, "1.234,56"},
        {"12.5", CurrencyCode::usd(), 0, english, "12.50"},
        {"12.345", CurrencyCode::usd(), 2, english, "12.345"},
        {"20", CurrencyCode("JPY"), 0, english, "20"},
        {"1234", CurrencyCode::usd(), 0, german, "1.234,00"},
        {"", CurrencyCode::usd(), 0, english, ""},
        {"12.", CurrencyCode::usd(), 0, english, "12."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string typed = MoneyText::typing(c.text, c.locale).typed;
        EXPECT_EQ(MoneyText::completed(typed, c.currency, false, c.extraDecimals, c.locale), c.expected);
    }
}

TEST(MoneyTextTest, AStyleWithADecimalComma) {
    Field field;
    field.locale = german;
    EXPECT_EQ(field.type({"1", "2", "3", "4", ",", "5"}),
              (std::vector<std::string>{"1", "12", "123", "1.234", "1.234,", "1.234,5"}));
    // A point after the decimal comma stays as the keys typed it, the grouping mark the field's.
    EXPECT_EQ(field.edit("1.234,5.").text, "1234,5.");
    EXPECT_EQ(MoneyText::zeroPlaceholder(CurrencyCode::usd(), german), "0,00");
    EXPECT_EQ(MoneyText::zeroPlaceholder(CurrencyCode::usd(), english), "0.00");
    EXPECT_EQ(MoneyText::zeroPlaceholder(CurrencyCode("JPY"), english), "0");
}

// A mark of the other kind that the number reader takes as the decimal separator (one, not
// followed by exactly three digits) is the separator as the user types, in either style: the
// field never shows or saves a hundred times the amount typed.
TEST(MoneyTextTest, AMarkOfTheOtherKindTypedAsTheDecimalSeparator) {
    const Locale french("fr_FR");
    const std::string thin = "\u202F";
    const struct {
        const char* name;
        const Locale& locale;
        std::vector<std::string> keys;
        std::vector<std::string> shown;
        std::string left; // once the field is left
    } cases[] = {
        {"a point in French", french, {"2", "2", ".", "5", "0"}, {"2", "22", "22,", "22,5", "22,50"}, "22,50"},
        {"a point in German", german, {"2", "2", ".", "5"}, {"2", "22", "22,", "22,5"}, "22,5"},
        {"a comma in English", english, {"1", "2", "4", "0", ",", "0", "0"},
         {"1", "12", "124", "1,240", "1,240.", "1,240.0", "1,240.00"}, "1,240.00"},
        // Three digits after it make it a grouping mark again, as the reader reads "1,000".
        {"a comma that groups", english, {"1", ",", "0", "0", "0"}, {"1", "1.", "1.0", "1.00", "1,000"}, "1,000"},
        {"a point that groups in French", french, {"1", ".", "0", "0", "0"},
         {"1", "1,", "1,0", "1,00", "1" + thin + "000"}, "1" + thin + "000"},
        // Two of them group: a group of three reads, a shorter one stays as typed.
        {"two commas", english, {"1", ",", "0", "0", "0", ",", "5", "0", "0"},
         {"1", "1.", "1.0", "1.00", "1,000", "1,000,", "1,000,5", "1,000,50", "1,000,500"}, "1,000,500"},
        {"two commas and a short group", english, {"1", ",", "0", "0", "0", ",", "5"},
         {"1", "1.", "1.0", "1.00", "1,000", "1,000,", "1,000,5"}, "1,000,5"},
        // After the separator a mark makes no amount the reader reads: it stays as typed.
        {"a point after a comma", english, {"1", ",", "5", "."}, {"1", "1.", "1.5", "1,5."}, "1,5."},
        {"a comma after a point", english, {"1", ".", "5", ","}, {"1", "1.", "1.5", "1.5,"}, "1.5,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field field;
        field.locale = c.locale;
        EXPECT_EQ(field.type(c.keys), c.shown);
        field.leave();
        EXPECT_EQ(field.text, c.left);
    }
}

// Keys deleted at the end take their own off what was typed: the field's grouping marks were
// never the user's, and a mark typed as the separator stays one.
TEST(MoneyTextTest, DeletingAtTheEndKeepsWhatTheMarksMeant) {
    Field grouped;
    grouped.type({"1", "2", "3", "4", "5"});
    EXPECT_EQ(grouped.edit("12,34").text, "1,234");
    EXPECT_EQ(grouped.type({"6"}), (std::vector<std::string>{"12,346"}));

    Field separated;
    separated.type({"1", "2", "4", "0", ",", "5", "0"});
    EXPECT_EQ(separated.edit("1,240.5").text, "1,240.5");
    EXPECT_EQ(separated.edit("1,240.").text, "1,240.");
    EXPECT_EQ(separated.edit("1,240").text, "1,240");
    EXPECT_EQ(separated.type({"0"}), (std::vector<std::string>{"12,400"}));

    // Surplus decimals, never shown, go with the digit before them.
    Field surplus;
    surplus.type({"1", "2", ".", "3", "4", "5", "6"});
    EXPECT_EQ(surplus.text, "12.34");
    EXPECT_EQ(surplus.edit("12.3").text, "12.3");
    EXPECT_EQ(surplus.type({"9"}), (std::vector<std::string>{"12.39"}));

    // A digit deleted inside a group stays as typed and, once the field is left, regroups:
    // the marks were the field's own.
    Field inside{"1,235,567"};
    EXPECT_EQ(inside.edit("1,235,67").text, "1,235,67");
    inside.leave();
    EXPECT_EQ(inside.text, "123,567");
}

// The characters of `text`, one key each.
std::vector<std::string> keysOf(const std::string& text) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
        keys.push_back(text.substr(i, length));
        i += length;
    }
    return keys;
}

// Every writing of an amount, in every number style, typed key by key and pasted into fields of
// two decimals (with a minus and without), none and four: what the field holds once left is the
// amount the number reader reads from the writing, or, where the reader refuses it or the field
// does not take the number it reads, the writing as it was typed, which the field refuses. Only
// a decimal typed past those the field keeps is refused as it is typed, the amount shown kept.
TEST(MoneyTextTest, EveryWritingHoldsTheAmountTheReaderReadsOrStaysAsTyped) {
    const struct {
        const char* name;
        CurrencyCode currency;
        bool allowsNegative;
        int extraDecimals;
    } fields[] = {
        {"dollars", CurrencyCode::usd(), false, 0},
        {"dollars or less", CurrencyCode::usd(), true, 0},
        {"yen", CurrencyCode("JPY"), false, 0},
        {"a price of four decimals", CurrencyCode::usd(), false, 2},
    };
    for (const test::NumberStyle& style : test::numberStyles) {
        const Locale locale(style.locale);
        for (const auto& f : fields) {
            const NumberTakes takes{f.currency.minorUnits() + f.extraDecimals, f.allowsNegative};
            for (const char* writing : test::amountWritings) {
                for (const bool keyByKey : {true, false}) {
                    SCOPED_TRACE(std::string(style.name) + ", " + f.name + ", \"" + writing + "\" " +
                                 (keyByKey ? "typed key by key" : "pasted"));
                    Field field{"", f.currency, f.allowsNegative, f.extraDecimals, locale};
                    if (keyByKey)
                        field.type(keysOf(writing));
                    else
                        field.edit(writing);
                    field.leave();
                    const std::optional<Decimal> read = NumberInput::parse(writing, locale);
                    const std::optional<Decimal> taken = takes.held(writing, locale);
                    const bool onlyTooManyDecimals =
                        read && !taken && NumberTakes{std::nullopt, f.allowsNegative}.held(writing, locale);
                    if (taken) {
                        EXPECT_EQ(takes.held(field.text, locale), taken) << "it holds \"" << field.text << '"';
                    } else if (onlyTooManyDecimals && keyByKey) {
                        // The keys past the decimals showed nothing: what it holds is the amount
                        // before them, nothing where that had no whole digit (",5" in yen).
                        const RoundingMode towardZero = read->isNegative() ? RoundingMode::up : RoundingMode::down;
                        const Decimal cut = read->rounded(*takes.decimals, towardZero);
                        if (!field.text.empty() || !cut.isZero())
                            EXPECT_EQ(takes.held(field.text, locale), cut) << "it holds \"" << field.text << '"';
                    } else {
                        EXPECT_EQ(field.text, writing);
                        EXPECT_TRUE(takes.refuses(field.text, locale));
                    }
                }
            }
        }
    }
}

// A count reads as a whole number written in the number style, its digits in any script; any
// fraction, a sign, a letter or an exponent holds none, never the digits picked out of it.
TEST(NumberTakesTest, ACountHoldsAWholeNumberAsWrittenOrNone) {
    const struct {
        const char* writing;
        std::optional<std::int64_t> english;
        std::optional<std::int64_t> german;
    } cases[] = {
        {"12", 12, 12},
        {"007", 7, 7},
        {"+12", 12, 12},
        {" 12 ", 12, 12},
        {"1,000", 1000, std::nullopt},
        {"1.000", std::nullopt, 1000},
        {"1 000", 1000, 1000},
        {"12.0", std::nullopt, std::nullopt},
        {"12,0", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"12a4", std::nullopt, std::nullopt},
        {"-5", std::nullopt, std::nullopt},
        {"\u22125", std::nullopt, std::nullopt},
        {"$12", std::nullopt, std::nullopt},
        {"\u0661\u0662", 12, 12},
        {"\u06F4\u06F2", 42, 42},
        {"\uFF13\uFF10", 30, 30},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    const NumberTakes count = NumberTakes::wholeNumber();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.writing + '"');
        EXPECT_EQ(count.heldWhole(c.writing, english), c.english);
        EXPECT_EQ(count.heldWhole(c.writing, german), c.german);
        EXPECT_EQ(count.refuses(c.writing, english), *c.writing && !c.english);
    }
    // A minus where the count takes one.
    EXPECT_EQ(NumberTakes::wholeNumber(true).heldWhole("-5", english), -5);
}

TEST(MoneyTextTest, TheCaretKeepsItsDistanceFromTheEnd) {
    // "1234|" becomes "1,234|"; "12|34" typed as "12|534" then regrouped keeps 2 from the end.
    EXPECT_EQ(MoneyText::caretKeepingDistanceFromEnd(u"1234", 4, u"1,234"), 5);
    EXPECT_EQ(MoneyText::caretKeepingDistanceFromEnd(u"12534", 3, u"12,534"), 4);
    EXPECT_EQ(MoneyText::caretKeepingDistanceFromEnd(u"1,234", 0, u"7"), 0);
}

} // namespace
} // namespace kelvo
