/*
 * Checks JSONValue from three sides: parsing text, writing it back, and reading a value through
 * its typed accessors. Parsing reports bad text by throwing JsonError, while an accessor that
 * can't convert a value answers with an empty optional or a null pointer. The accessors differ in
 * what they accept from a string, so the same text may be a number to one and nothing to another.
 * Equality and hashing come last, because a value can also be the key of an unordered set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/base/Decimal.h"
#include "core/json/JSONValue.h"
#include "core/json/JsonError.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;
using Kind = JSONValue::Kind;

constexpr double infinity = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so the tests below check it through its written text or an
// empty optional, never by equality.
const double notANumber = std::nan("");

TEST(JSONValueTest, ParseDecidesEachKindOfValue) {
    const struct {
        const char* text;
        Kind kind;
    } cases[] = {
        {"42", Kind::number},     {"-0.5e3", Kind::number}, {"\"a string\"", Kind::string}, {"true", Kind::boolean},
        {"false", Kind::boolean}, {"null", Kind::null},     {" [1, \"x\"] ", Kind::array},  {"{}", Kind::object},
    };
    for (const auto& c : cases) EXPECT_EQ(JSONValue::parse(c.text).kind(), c.kind) << c.text;

    EXPECT_EQ(JSONValue::parse("42"), JSONValue(42));
    EXPECT_EQ(JSONValue::parse("true"), JSONValue(true));
    // A boolean stays apart from the number 1, although C++ would convert one to the other.
    EXPECT_NE(JSONValue::parse("true"), JSONValue(1));
    EXPECT_EQ(JSONValue::parse("\"caf\\u00e9 \\/\""), JSONValue("café /"));
}

// Look-ups by key, array() and object() return pointers into the value, null when the key is
// missing or the kind differs. The assertions stop the test before a null one is dereferenced.
TEST(JSONValueTest, ParseBuildsNestedValues) {
    const JSONValue value = JSONValue::parse(R"({"name":"Rent","lines":[{"amount":"12.50"},{"amount":3}],"ok":true})");
    ASSERT_NE(value["lines"], nullptr);
    const JSONValue::Array* lines = value["lines"]->array();
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0]["amount"]->decimal(), dec("12.50"));
    EXPECT_EQ((*lines)[1]["amount"]->integer(), 3);
    EXPECT_EQ(value["name"]->string(), "Rent");
    EXPECT_EQ(value["ok"]->flag(), true);
    EXPECT_EQ(value["missing"], nullptr);
    EXPECT_EQ(JSONValue(5)["key"], nullptr); // not an object
    EXPECT_EQ(value.object()->size(), 3u);
    EXPECT_EQ(JSONValue(5).array(), nullptr);
    EXPECT_EQ(JSONValue(5).object(), nullptr);
}

// A reading stops at the second mention of the first key given again in the text, names it and
// the object holding it; keys repeated in different objects are none.
TEST(JSONValueTest, ParseRefusesARepeatedKeyNamingItAndItsPlace) {
    // Returns the error's detail and offset, or "read" when the text is accepted, so both outcomes
    // can be compared in the same way.
    const auto refusal = [](std::string_view text) -> std::pair<std::string, std::size_t> {
        try {
            (void)JSONValue::parse(text);
        } catch (const JsonError& error) {
            EXPECT_EQ(error.errorCase(), JsonErrorCase::repeatedKey) << text;
            return {error.detail(), error.offset()};
        }
        return {"read", 0};
    };
    // Offset 13 is the opening quote of the second "a", not the start of the object or of the
    // value.
    const std::pair<std::string, std::size_t> first{R"(the key "a" is given twice)", 13};
    EXPECT_EQ(refusal(R"({"a":1,"b":2,"a":3})"), first);
    // The "k" found in both array elements is no repeat, since each object has its own keys. The
    // place counts array elements from zero, hence x[1].
    EXPECT_EQ(refusal(R"({"x":[{"k":1},{"k":1,"z":0,"z":0}]})").first, R"(the key "z" is given twice in x[1])");
    EXPECT_EQ(refusal(R"([{"p":{"q":{"r":1,"r":2}}}])").first, R"(the key "r" is given twice in [0].p.q)");
    // Both "a" and "b" come twice, and "a" is named because its second mention is reached first.
    EXPECT_EQ(refusal(R"({"b":1,"a":2,"c":3,"a":4,"b":5})").first, R"(the key "a" is given twice)");
    EXPECT_EQ(refusal(R"({"k\u0041":1,"kA":2})").first, R"(the key "kA" is given twice)");
    EXPECT_EQ(refusal(R"({"a":{"x":1},"b":{"x":1},"c":[{"x":1},{"x":2}]})").first, "read");
}

TEST(JSONValueTest, ParseHoldsNumbersAsDoubles) {
    // The text is 2^53 + 1, which no double can hold, so it reads as the neighbour 2^53 without an
    // error.
    EXPECT_EQ(JSONValue::parse("9007199254740993").number(), 9007199254740992.0); // beyond 2^53
    EXPECT_EQ(JSONValue::parse("0.1").number(), 0.1);
    // Too small for a double reads as zero, keeping the sign.
    EXPECT_EQ(JSONValue::parse("1e-400").number(), 0.0);
    // The sign bit is examined because -0.0 == 0.0 would hold either way.
    EXPECT_TRUE(std::signbit(*JSONValue::parse("-1e-400").number()));
}

TEST(JSONValueTest, ParseRefusesMalformedTextWithAnError) {
    // Among these, 1e400 is well-formed JSON but too large for a double. It is refused rather than
    // read as infinity, unlike 1e-400 above, which quietly becomes zero.
    const char* cases[] = {
        "",      "   ",    "{",  "[1,]",    "tru",      "1 2",    R"({"a":1,})", R"("\x")", "\xff", "01", "NaN",
        "1e400", "-1e400", "[1", "{\"a\"}", "'single'", "\"open", "{1:2}",       "[1]]",    "+1",   ".5", "1.",
    };
    for (const char* text : cases) {
        EXPECT_THROW((void)JSONValue::parse(text), JsonError) << text;
    }
    try {
        (void)JSONValue::parse("[1,]");
        FAIL();
    } catch (const JsonError& error) {
        // A syntax error must carry a position; npos would mean that it has none.
        EXPECT_NE(error.offset(), JsonError::npos);
        EXPECT_NE(std::string(error.what()), "");
    }
    try {
        (void)JSONValue::parse("[1, -1e400]");
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_EQ(error.errorCase(), JsonErrorCase::invalidNumber);
        // The offset is that of the minus sign, after the bracket, the 1, the comma and the space,
        // so it points at the start of the number.
        EXPECT_EQ(error.offset(), 4u);
    }
    // So many open brackets must end in a JsonError; a parser that recursed without a limit could
    // run out of stack instead of throwing.
    const std::string deep(100000, '[');
    EXPECT_THROW((void)JSONValue::parse(deep), JsonError);
}

// The compact form has no spaces, leaves slashes unescaped and writes characters beyond ASCII as
// they are, while quotes, backslashes and tabs are escaped.
TEST(JSONValueTest, TextIsCompactWithSortedKeysAndPlainSlashes) {
    const JSONValue value = JSONValue::makeObject({{"b", 1}, {"a", JSONValue::makeArray({true, nullptr})}});
    EXPECT_EQ(value.text(), R"({"a":[true,null],"b":1})");
    EXPECT_EQ(JSONValue("a/b").text(), R"("a/b")");
    EXPECT_EQ(JSONValue("quote \" back \\ tab \t nul ").text(), R"("quote \" back \\ tab \t nul ")");
    EXPECT_EQ(JSONValue("é ✓").text(), "\"é ✓\"");
    EXPECT_EQ(JSONValue().text(), "null");
    EXPECT_EQ(JSONValue(JSONValue::Array{}).text(), "[]");
    EXPECT_EQ(JSONValue(JSONValue::Object{}).text(), "{}");
}

// The indented form puts two spaces before each level and a space on both sides of the colon.
// Asking data() for the plain form gives the same text as text().
TEST(JSONValueTest, PrettyDataIndentsOneMemberPerLine) {
    const JSONValue value = JSONValue::makeObject({{"z", "x/y"}, {"a", JSONValue::makeArray({1, 2.5})}});
    EXPECT_EQ(value.data(true), "{\n  \"a\" : [\n    1,\n    2.5\n  ],\n  \"z\" : \"x/y\"\n}");
    EXPECT_EQ(value.data(false), value.text());
}

// The limit applies to the size of the number, in both signs: 999999999999999 keeps its digits,
// while 1e15 takes the shorter exponent form. Past the limit digits may still win: 1e15 + 2 has
// sixteen, fewer characters than its exponent form would need.
TEST(JSONValueTest, WritesWholeNumbersBelow1e15AsIntegersAndOthersAsShortestDoubles) {
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {12, "12"},
        {999999999999999, "999999999999999"},
        {-999999999999999, "-999999999999999"},
        {1e15, "1e+15"},
        {-1e15, "-1e+15"},
        {1e15 + 2, "1000000000000002"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {-0.0, "0"},
        {1e300, "1e+300"},
        {123456.789, "123456.789"},
    };
    // Negative zero is written as 0 and still passes the comparison after parsing, since the two
    // zeros are equal.
    for (const auto& c : cases) {
        const JSONValue value(c.number);
        EXPECT_EQ(value.text(), c.text) << c.number;
        EXPECT_EQ(JSONValue::parse(value.text()), value) << c.text; // reads back as the same double
    }
}

// JSON has no way to write infinity or NaN. One such number deep inside takes the whole document
// with it, so the sound member "ok" is lost too, in both the compact and the indented form.
TEST(JSONValueTest, NonFiniteNumberWritesTheWholeValueAsNull) {
    for (double number : {infinity, -infinity, notANumber}) {
        const JSONValue nested = JSONValue::makeObject({{"ok", 1}, {"bad", JSONValue::makeArray({number})}});
        EXPECT_EQ(nested.text(), "null");
        EXPECT_EQ(nested.data(true), "null");
        EXPECT_EQ(JSONValue(number).text(), "null");
    }
}

TEST(JSONValueTest, StringsThatAreNotUtf8WriteWithReplacementCharacters) {
    // 0xff can't occur in UTF-8, and 0xc3 opens a two-byte character that never ends. Each becomes
    // U+FFFD, the bytes EF BF BD, in keys as well as in values, so that the text can be parsed
    // again.
    const JSONValue value = JSONValue::makeObject({{"k\xff", "a\xc3"}, {"ok", "fine"}});
    EXPECT_EQ(value.text(), "{\"k\xEF\xBF\xBD\":\"a\xEF\xBF\xBD\",\"ok\":\"fine\"}");
    EXPECT_NO_THROW((void)JSONValue::parse(value.text()));
}

TEST(JSONValueTest, TextRoundTripsThroughParse) {
    // These are already in the form text() writes, with sorted keys and no spaces, or the exact
    // comparison would fail. The indented form is only compared by the value it parses to.
    const char* texts[] = {
        R"({"a":[true,false,null,"x"],"b":{"c":-1.5,"d":[]},"e":"line\nbreak"})",
        R"([1,2.25,-3,"\u0001"])",
        R"("just a string")",
        "0",
    };
    for (const char* text : texts) {
        const JSONValue value = JSONValue::parse(text);
        EXPECT_EQ(value.text(), text);
        EXPECT_EQ(JSONValue::parse(value.data(true)), value) << text;
    }
}

// This differs from text(), which gives 1e15 an exponent, whereas string() still writes 1e16 in
// plain digits and turns to an exponent by 1e20. Booleans, null and non-finite numbers have no
// string.
TEST(JSONValueTest, StringAccessorWritesNumbersAsTheirShortestText) {
    EXPECT_EQ(JSONValue(3).string(), "3");
    EXPECT_EQ(JSONValue(3.0).string(), "3");
    EXPECT_EQ(JSONValue(0.1).string(), "0.1");
    EXPECT_EQ(JSONValue(-0.0).string(), "0");
    EXPECT_EQ(JSONValue(-2.5).string(), "-2.5");
    EXPECT_EQ(JSONValue(123456789012.5).string(), "123456789012.5");
    EXPECT_EQ(JSONValue(1e16).string(), "10000000000000000");
    EXPECT_EQ(JSONValue(1e20).string(), "1e+20");
    EXPECT_EQ(JSONValue(0.00001).string(), "1e-05");
    EXPECT_EQ(JSONValue("text").string(), "text");
    EXPECT_EQ(JSONValue(infinity).string(), std::nullopt);
    EXPECT_EQ(JSONValue(notANumber).string(), std::nullopt);
    EXPECT_EQ(JSONValue(true).string(), std::nullopt);
    EXPECT_EQ(JSONValue().string(), std::nullopt);
}

// A text may have one sign followed by digits alone; spaces, commas, points and exponents give
// nothing, as does a value one above the 64-bit maximum. Numbers lose their fraction towards zero,
// 4.7 to 4 and -2.9 to -2. Out of range they must give nothing, because casting such a double to
// an integer is undefined in C++.
TEST(JSONValueTest, IntegerAccessorReadsStrictDigitsAndTruncatesNumbers) {
    const struct {
        JSONValue value;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"+42", 42},
        {"-42", -42},
        {"007", 7},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", std::nullopt},
        {"4.2", std::nullopt},
        {" 42", std::nullopt},
        {"1,000", std::nullopt},
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        {4.7, 4},
        {-2.9, -2},
        {-9.2e18, -9200000000000000000},
        {1e19, std::nullopt},
        {-1e19, std::nullopt},
        {infinity, std::nullopt},
        {notANumber, std::nullopt},
        {true, std::nullopt},
        {JSONValue(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.integer(), c.expected) << c.value.text();
}

// Here exponents are read, so "1e3" is 1000 though integer() refuses it. The text must be used up
// entirely, without spaces around it. "inf" and "nan", which C++ number parsing commonly accepts,
// give nothing, and so does an overflow such as "1e400".
TEST(JSONValueTest, NumberAccessorReadsWholeTextsAsFiniteDoubles) {
    const struct {
        JSONValue value;
        std::optional<double> expected;
    } cases[] = {
        {2.5, 2.5},
        {"2.5", 2.5},
        {"-2.5", -2.5},
        {"+1.5", 1.5},
        {"1e3", 1000.0},
        {" 2.5", std::nullopt},
        {"2.5 ", std::nullopt},
        {"2,5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"+-1", std::nullopt},
        {"", std::nullopt},
        {true, std::nullopt},
        {JSONValue(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.number(), c.expected) << c.value.text();
}

// Commas are dropped wherever they stand, so "1,5" is 15 and not one and a half, while number()
// refuses a comma. A double goes through its shortest text: 2.675 stays 2.675 although the stored
// binary value lies slightly below it. 9007199254740993.0 is rounded by C++ itself before
// JSONValue sees it.
TEST(JSONValueTest, DecimalAccessorReadsNumbersFromTheirShortestTextAndDropsCommas) {
    const struct {
        JSONValue value;
        const char* expected; // nullptr: none
    } cases[] = {
        {"1,234.5", "1234.5"},
        {"1,234.50", "1234.50"},
        {"1,5", "15"},
        {"-0.001", "-0.001"},
        {0.1, "0.1"},
        {2.675, "2.675"},
        {12, "12"},
        // Large doubles give their shortest digits, not the binary expansion (…683968).
        {1.2345678901234568e20, "123456789012345680000"},
        {1e22, "10000000000000000000000"},
        {9007199254740993.0, "9007199254740992"},
        {"abc", nullptr},
        {"1.2.3", nullptr},
        {"", nullptr},
        {infinity, nullptr},
        {true, nullptr},
        {JSONValue(), nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> read = c.value.decimal();
        if (c.expected == nullptr) {
            EXPECT_FALSE(read.has_value()) << c.value.text();
        } else {
            // Stops here when nothing was read, since the next line dereferences the optional.
            ASSERT_TRUE(read.has_value()) << c.value.text();
            EXPECT_EQ(*read, dec(c.expected)) << c.value.text();
        }
    }
    // Exactly 0.1, not the binary double's 0.1000000000000000055...
    EXPECT_EQ(JSONValue(0.1).decimal()->toString(), "0.1");
}

// Unlike integer() and number(), which read texts, flag() answers for booleans alone: neither
// "true" nor 1 counts.
TEST(JSONValueTest, FlagAccessorConvertsNothing) {
    EXPECT_EQ(JSONValue(true).flag(), true);
    EXPECT_EQ(JSONValue(false).flag(), false);
    EXPECT_EQ(JSONValue("true").flag(), std::nullopt);
    EXPECT_EQ(JSONValue(1).flag(), std::nullopt);
    EXPECT_EQ(JSONValue().flag(), std::nullopt);
}

// The result is a string value, not a number. Halves round away from zero, 12.345 to 12.35 and
// -1.005 to -1.01. Trailing zeros are dropped, so 0.995 gives "1", and an amount that rounds to
// nothing loses its minus sign.
TEST(JSONValueTest, MoneyRoundsToTwoDecimalsAndWritesPlainText) {
    const struct {
        const char* amount;
        const char* text;
    } cases[] = {
        {"2.675", "2.68"}, {"12.345", "12.35"},           {"10.50", "10.5"}, {"7", "7"}, {"-1.005", "-1.01"},
        {"-0.001", "0"},   {"1234567.891", "1234567.89"}, {"0.995", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(JSONValue::money(dec(c.amount)), JSONValue(c.text)) << c.amount;
}

// The C++ type decides the kind. A string literal is the risky one: its pointer converts to bool
// by a built-in conversion, which C++ prefers to building a std::string.
TEST(JSONValueTest, LiteralsMakeTheExpectedCases) {
    EXPECT_EQ(JSONValue(7).kind(), Kind::number);
    EXPECT_EQ(JSONValue(std::int64_t{1} << 40).number(), 1099511627776.0);
    EXPECT_EQ(JSONValue("text").kind(), Kind::string); // never the bool constructor
    EXPECT_EQ(JSONValue(std::string("text")).kind(), Kind::string);
    EXPECT_EQ(JSONValue(false).kind(), Kind::boolean);
    EXPECT_EQ(JSONValue(nullptr).kind(), Kind::null);
    EXPECT_EQ(JSONValue().kind(), Kind::null);
    const JSONValue object = JSONValue::makeObject({{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(object["a"]->integer(), 3); // the later value wins
    EXPECT_EQ(object.object()->size(), 2u);
}

// Equal values must hash alike or an unordered set would keep both. This matters for the two
// zeros, equal but different in their bits, and for objects whose members were given in another
// order.
TEST(JSONValueTest, EqualityAndHashIgnoreMemberOrderAndSignOfZero) {
    const JSONValue first = JSONValue::makeObject({{"a", 1}, {"b", JSONValue::makeArray({"x", true})}});
    const JSONValue second = JSONValue::parse(R"({"b":["x",true],"a":1.0})");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.hash(), second.hash());
    EXPECT_EQ(JSONValue(0.0), JSONValue(-0.0));
    EXPECT_EQ(JSONValue(0.0).hash(), JSONValue(-0.0).hash());

    EXPECT_NE(JSONValue(1), JSONValue("1"));
    EXPECT_NE(JSONValue(1), JSONValue(true));
    EXPECT_NE(JSONValue(), JSONValue(false));
    EXPECT_NE(JSONValue::makeArray({1, 2}), JSONValue::makeArray({2, 1}));
    // A member holding null is not the same as a missing member.
    EXPECT_NE(JSONValue::makeObject({{"a", 1}}), JSONValue::makeObject({{"a", 1}, {"b", nullptr}}));
    EXPECT_NE(JSONValue(notANumber), JSONValue(notANumber));

    // Five values go in and three stay: the equal objects count once, the two zeros count once,
    // and null is the third.
    const std::unordered_set<JSONValue> set{first, second, JSONValue(0.0), JSONValue(-0.0), JSONValue()};
    EXPECT_EQ(set.size(), 3u);
}

} // namespace
} // namespace kelvo
