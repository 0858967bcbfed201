/*
 * Pins down a decimal type that stores a sign, a mantissa of up to 38 digits and a power-of-ten
 * exponent. Values mostly enter as text and are checked as printed text, which shows the number,
 * or through mantissa and exponent, which show the scale it is kept at. Equality ignores scale, so
 * a test that cares about trailing zeros has to look at the exponent. Results too long for the
 * mantissa are rounded half away from zero, while results too large become NaN, which then passes
 * through later arithmetic.
 */
#include <gtest/gtest.h>

#include "core/base/Decimal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "support/Values.h"

namespace kelvo {
namespace {

// Copying stays a plain memory copy and the size stays bounded, so values can be passed and stored
// in bulk cheaply.
static_assert(std::is_trivially_copyable_v<Decimal>);
static_assert(sizeof(Decimal) <= 24);
// With integer constructors alone, a double could convert silently and 2.7 would become 2.
// Refusing floating point here forces callers through fromDouble, where the conversion is spelt
// out.
static_assert(!std::is_constructible_v<Decimal, double>);
static_assert(!std::is_constructible_v<Decimal, float>);
static_assert(!std::is_convertible_v<int, Decimal>, "integers become a Decimal only on purpose");
// The counterpart of the refusals above: explicit construction from an integer must keep working.
static_assert(std::is_constructible_v<Decimal, std::int64_t>);

using test::dec;

// The largest mantissa, 38 nines. One more unit needs a 39th digit, which makes it the natural
// operand for rounding and carry cases.
const std::string max38 = "99999999999999999999999999999999999999";

TEST(DecimalTest, ParsesAndPrintsPlainText) {
    struct Case {
        std::string_view text;
        std::string printed;
    };
    // Printed text has no exponent, no plus sign, no trailing zeros after the point and no
    // negative zero. At the top of the range, 9e164 still fits because 37 zeros move into the
    // mantissa, leaving exponent 127; at the bottom, 1.5e-128 has no room for its second digit and
    // rounds to 2e-128.
    const std::vector<Case> cases = {
        {"0", "0"},
        {"-0", "0"},
        {"-0.00", "0"},
        {"+7", "7"},
        {"-12.50", "-12.5"},
        {"10.50", "10.5"},
        {"100", "100"},
        {"000123.4500", "123.45"},
        {"0.001", "0.001"},
        {"0.000001", "0.000001"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-0.5", "-0.5"},
        {"1e3", "1000"},
        {"1.5E-7", "0.00000015"},
        {"-2.5e+10", "-25000000000"},
        {"1e20", "100000000000000000000"},
        {"0e-999999", "0"},
        {"12345678901234567890123456789012345678", "12345678901234567890123456789012345678"},
        {"-0.12345678901234567890123456789012345678", "-0.12345678901234567890123456789012345678"},
        // Beyond 38 significant digits: rounded, a half away from zero; leading zeros don't count.
        {"123456789012345678901234567890123456789", "123456789012345678901234567890123456790"},
        {"-123456789012345678901234567890123456784", "-123456789012345678901234567890123456780"},
        {"99999999999999999999999999999999999999.5", "100000000000000000000000000000000000000"},
        {"0.00000000000000000000000000000000000000000012345678901234567890123456789012345678",
         "0.00000000000000000000000000000000000000000012345678901234567890123456789012345678"},
        {"0.0000000000000000000000000000000000000000001234567890123456789012345678901234567849",
         "0.00000000000000000000000000000000000000000012345678901234567890123456789012345678"},
        {"0.0000000000000000000000000000000000000000001234567890123456789012345678901234567850",
         "0.00000000000000000000000000000000000000000012345678901234567890123456789012345679"},
        // The exponent range, with trailing zeros moving into the mantissa.
        {"1e127", "1" + std::string(127, '0')},
        {"1000e125", "1" + std::string(128, '0')},
        {"9e164", "9" + std::string(164, '0')},
        {"1e-128", "0." + std::string(127, '0') + "1"},
        {"1.5e-128", "0." + std::string(127, '0') + "2"},
    };
    for (const auto& [text, printed] : cases) {
        const auto value = Decimal::parse(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(value->toString(), printed) << text;
        // Printing must lose nothing: the printed form reads back as an equal value, though its
        // exponent may differ, as with "-12.50" and "-12.5".
        EXPECT_EQ(Decimal::parse(printed), value) << text;
    }
}

// Parsing does not normalise: "-12.50" stays 1250 with exponent -2, so the scale that was typed
// survives even though toString drops the zero.
TEST(DecimalTest, KeepsTheDigitsItWasGiven) {
    const Decimal amount = dec("-12.50");
    EXPECT_EQ(amount.mantissa(), 1250U);
    EXPECT_EQ(amount.exponent(), -2);
    EXPECT_TRUE(amount.isNegative());
    EXPECT_EQ(amount.significantDigits(), 4);
    // Zero keeps a scale too, so code must not assume that a zero has exponent 0.
    EXPECT_EQ(dec("0.00").exponent(), -2);
    EXPECT_EQ(dec("1e3").exponent(), 3);
    EXPECT_EQ(dec(max38).significantDigits(), 38);
    // Zero has no significant digits, not one; a digit count used as a divisor or an index has to
    // allow for that.
    EXPECT_EQ(Decimal().significantDigits(), 0);
}

TEST(DecimalTest, RefusesTextThatIsNotANumber) {
    // The grammar is strict: no spaces, grouping marks, named values or non-ASCII digits, and at
    // least one digit in the mantissa and after an "e". The explicit length in the "1\0" entry
    // keeps the null byte in the string, which would otherwise end at "1" and parse. Out-of-range
    // text gives nullopt rather than NaN, and the huge exponents must not wrap round into valid
    // ones.
    const std::vector<std::string> garbage = {
        "",
        " ",
        " 1",
        "1 ",
        "1,000",
        "1_000",
        "-",
        "+",
        ".",
        "-.",
        "e5",
        ".e5",
        "1e",
        "1e+",
        "1e-",
        "1.2.3",
        "--1",
        "+-1",
        "0x10",
        "NaN",
        "nan",
        "inf",
        "Infinity",
        "1e5.5",
        "1d5",
        std::string("1\0", 2),
        "\xd9\xa1",
        "١",
        // Out of range, however written.
        "1e165",
        "1e999999999999",
        "-1e99999999999999999999999999999",
        "1e-167",
        "1e-999999999999",
        "1" + std::string(1000, '0'),
        "0." + std::string(10000, '0') + "1",
        std::string(100000, '9'),
    };
    for (const auto& text : garbage) {
        // The message is cut to 40 characters because some inputs run to many thousands.
        EXPECT_EQ(Decimal::parse(text), std::nullopt) << text.substr(0, 40);
    }
}

// The scale counts digits kept after the point, and a negative one rounds to tens, hundreds and so
// on. Here down means towards negative infinity and up towards positive infinity, not towards or
// away from zero: -2.341 at scale 2 gives -2.35 down and -2.34 up. The modes plain and bankers
// differ just on exact halves, where plain goes away from zero and bankers to the even digit, so
// 1250 at scale -2 gives 1300 or 1200.
TEST(DecimalTest, RoundsInEveryMode) {
    using enum RoundingMode;
    struct Case {
        std::string_view value;
        int scale;
        RoundingMode mode;
        std::string_view expected;
    };
    // A tie exists only if nothing follows the 5: bankers takes 2.345 to 2.34 but 2.3451 to 2.35.
    // For 1e-100 the dropped part is far below half a unit yet not zero, so up must still reach 1.
    const std::vector<Case> cases = {
        {"2.345", 2, plain, "2.35"},
        {"-2.345", 2, plain, "-2.35"},
        {"2.345", 2, down, "2.34"},
        {"-2.345", 2, down, "-2.35"},
        {"2.345", 2, up, "2.35"},
        {"-2.345", 2, up, "-2.34"},
        {"2.345", 2, bankers, "2.34"},
        {"-2.345", 2, bankers, "-2.34"},
        {"2.355", 2, bankers, "2.36"},
        {"2.3451", 2, bankers, "2.35"},
        {"2.344", 2, plain, "2.34"},
        {"2.349", 2, down, "2.34"},
        {"2.341", 2, up, "2.35"},
        {"-2.341", 2, down, "-2.35"},
        {"-2.349", 2, up, "-2.34"},
        {"9.995", 2, plain, "10"},
        {"2.5", 0, plain, "3"},
        {"-2.5", 0, plain, "-3"},
        {"2.5", 0, bankers, "2"},
        {"3.5", 0, bankers, "4"},
        {"-2.5", 0, down, "-3"},
        {"-2.5", 0, up, "-2"},
        {"1.2345", 3, plain, "1.235"},
        {"1.2345", 3, bankers, "1.234"},
        {"1.2344999", 3, plain, "1.234"},
        {"-1.2345", 3, down, "-1.235"},
        {"1250", -2, plain, "1300"},
        {"1250", -2, bankers, "1200"},
        {"1350", -2, bankers, "1400"},
        {"-1250", -2, plain, "-1300"},
        {"1201", -2, up, "1300"},
        {"-1201", -2, up, "-1200"},
        {"-1201", -2, down, "-1300"},
        {"49", -2, plain, "0"},
        {"50", -2, plain, "100"},
        {"0.001", 2, plain, "0"},
        {"-0.001", 2, plain, "0"},
        {"-0.001", 2, down, "-0.01"},
        {"-0.001", 2, up, "0"},
        {"0.001", 2, up, "0.01"},
        // Far more dropped digits than the mantissa holds.
        {"1e-100", 0, up, "1"},
        {"1e-100", 0, down, "0"},
        {"-1e-100", 0, down, "-1"},
        {"1e-100", 0, plain, "0"},
        {"0.5", 0, plain, "1"},
        {"0.05", 0, plain, "0"},
        {max38, -37, plain, "100000000000000000000000000000000000000"},
    };
    for (const auto& [value, scale, mode, expected] : cases) {
        const Decimal result = dec(value).rounded(scale, mode);
        EXPECT_EQ(result.toString(), expected) << value << " to " << scale << " in mode " << int(mode);
        // A small negative value such as -0.001 can round to zero, and the sign has to go with it.
        EXPECT_FALSE(result.isZero() && result.isNegative()) << value;
    }
}

// A rounded value lands at the requested scale with its zeros, so 2.999 becomes 300 with exponent
// -2 rather than 3. A value that already has fewer decimals is not padded: 1.5 at scale 3 keeps
// exponent -1.
TEST(DecimalTest, RoundingGivesTheScaleAndLeavesShorterValuesAlone) {
    const Decimal rounded = dec("2.999").rounded(2, RoundingMode::plain);
    EXPECT_EQ(rounded.mantissa(), 300U);
    EXPECT_EQ(rounded.exponent(), -2);

    const Decimal shorter = dec("1.5");
    EXPECT_EQ(shorter.rounded(3, RoundingMode::up).exponent(), -1);
    EXPECT_EQ(dec("1e100").rounded(-2, RoundingMode::plain).exponent(), 100);
}

// The unit at scale -200 is 10^200, so 5 is far below half of it and plain gives zero, whereas up
// needs the unit itself and yields NaN. INT_MIN is included because its negation does not fit an
// int, so scale arithmetic done in int would overflow.
TEST(DecimalTest, RoundingToExtremeScalesIsDefined) {
    EXPECT_EQ(dec("5").rounded(-200, RoundingMode::plain), Decimal());
    EXPECT_TRUE(dec("5").rounded(-200, RoundingMode::up).isNaN()) << "10^200 is out of range";
    EXPECT_EQ(dec("5").rounded(INT_MIN, RoundingMode::down), Decimal());
    EXPECT_EQ(dec("-1.25").rounded(INT_MAX, RoundingMode::plain), dec("-1.25"));
    EXPECT_TRUE(Decimal::nan().rounded(2, RoundingMode::plain).isNaN());
}

TEST(DecimalTest, AddsAndSubtractsExactlyAndRoundsBeyond38Digits) {
    struct Case {
        std::string_view a;
        char op;
        std::string_view b;
        std::string_view expected;
    };
    // Near 1e100 the spacing depends on the side. Below it the 38th digit is worth 1e62, so
    // subtracting 5e61 is a tie that returns to 1e100, and any excess, however far down, must tip
    // it to 9.99...e99. Above it the 38th digit is worth 1e63, so adding 5e61 vanishes and 5e62 is
    // the tie that rounds up. Digits lost while aligning the operands must therefore still
    // influence the rounding.
    const std::vector<Case> cases = {
        {"12.50", '+', "0.75", "13.25"},
        {"0.1", '+', "0.2", "0.3"},
        {"1.5", '-', "1.50", "0"},
        {"-3", '+', "1.25", "-1.75"},
        {"1e20", '-', "1e-17", "99999999999999999999.99999999999999999"},
        {max38, '+', "1", "100000000000000000000000000000000000000"},
        {max38, '+', "0.5", "100000000000000000000000000000000000000"},
        {max38, '+', "0.49", max38},
        {"12345678901234567890123456789012345678", '+', "0.5", "12345678901234567890123456789012345679"},
        {"-12345678901234567890123456789012345678", '-', "0.5", "-12345678901234567890123456789012345679"},
        {"12345678901234567890123456789012345678", '-', "0.5", "12345678901234567890123456789012345678"},
        // Operands whose exponents lie far apart.
        {"1", '+', "1e-50", "1"},
        {"1", '-', "1e-38", "0.99999999999999999999999999999999999999"},
        {"1", '-', "1e-39", "1"},
        {"1e20", '+', "1e-20", "100000000000000000000"},
        {"1e-20", '-', "1e20", "-100000000000000000000"},
        // Half a unit of the 38th digit decides; so does anything lost below it.
        {"1e100", '-', "5e61", "1e100"},
        {"1e100", '-', "5.0000000000001e61", "9.9999999999999999999999999999999999999e99"},
        {"1e100", '-', "5.0000000000000000000000000000000000001e61", "9.9999999999999999999999999999999999999e99"},
        {"1e100", '-', "4.9999999999999e61", "1e100"},
        {"1e100", '+', "4.9999999999999999999999999999999999999e61", "1e100"},
        {"1e100", '+', "5e61", "1e100"},
        {"1e100", '+', "5e62", "1.0000000000000000000000000000000000001e100"},
    };
    for (const auto& [a, op, b, expected] : cases) {
        const Decimal result = op == '+' ? dec(a) + dec(b) : dec(a) - dec(b);
        // This compares by value, so the scale of a sum is left to the next test.
        EXPECT_EQ(result, dec(expected)) << a << ' ' << op << ' ' << b << " gave " << result;
    }
}

TEST(DecimalTest, SumsTwoDecimalAmountsAtTheirScale) {
    // A hundred thousand cents make 1000 exactly, where a binary double would drift. The exponent
    // stays -2, which shows that addition does not strip trailing zeros.
    Decimal sum;
    Decimal cent = dec("0.01");
    for (int i = 0; i < 100'000; ++i) {
        sum += cent;
    }
    EXPECT_EQ(sum.toString(), "1000");
    EXPECT_EQ(sum.exponent(), -2);

    Decimal balance = dec("100.00");
    balance -= dec("250.25");
    EXPECT_EQ(balance.toString(), "-150.25");
    // Coming up to zero from a negative balance must not leave a negative zero behind.
    balance += dec("150.25");
    EXPECT_TRUE(balance.isZero());
    EXPECT_FALSE(balance.isNegative());
}

TEST(DecimalTest, MultipliesExactlyAndRoundsBeyond38Digits) {
    EXPECT_EQ((dec("1.1") * dec("1.1")).toString(), "1.21");
    EXPECT_EQ((dec("-2.5") * dec("4")).toString(), "-10");
    EXPECT_EQ((dec("-2.5") * dec("-0.2")).toString(), "0.5");
    // The exact product has 39 digits, but the last is zero, so it fits a 38-digit mantissa with
    // exponent 1 and nothing is lost.
    EXPECT_EQ((dec("12345678901234567890") * dec("12345678901234567890")).toString(),
              "152415787532388367501905199875019052100");
    // (10^38 - 1)^2 is 10^76 - 2*10^38 + 1. The first 38 digits are 37 nines and an 8, and the
    // final 1 is far too small to round them up.
    EXPECT_EQ((dec(max38) * dec(max38)).toString(), "99999999999999999999999999999999999998" + std::string(38, '0'));
    EXPECT_EQ(dec("0") * dec("-5"), Decimal());
    EXPECT_FALSE((dec("0") * dec("-5")).isNegative());
}

TEST(DecimalTest, DividesTo38SignificantDigits) {
    struct Case {
        std::string_view a;
        std::string_view b;
        std::string_view expected;
    };
    // The 38 digits count from the first nonzero one, not from the point. 2/3 ends in 7 because
    // the next digit is a 6, and dividing 1 by 38 nines gives 1e-38, since the next nonzero digit
    // lies beyond the 38th.
    const std::vector<Case> cases = {
        {"1", "3", "0.33333333333333333333333333333333333333"},
        {"2", "3", "0.66666666666666666666666666666666666667"},
        {"-2", "3", "-0.66666666666666666666666666666666666667"},
        {"1", "7", "0.14285714285714285714285714285714285714"},
        {"10", "4", "2.5"},
        {"-7", "2", "-3.5"},
        {"1", "8", "0.125"},
        {"100", "10", "10"},
        {"1", "99999999999999999999999999999999999999", "0.00000000000000000000000000000000000001"},
        {"123456789012345678901234567890", "12345678901234567890.123", "10000000000.000000000000369999093329992"},
    };
    for (const auto& [a, b, expected] : cases) {
        const Decimal result = dec(a) / dec(b);
        EXPECT_EQ(result.toString(), expected) << a << " / " << b;
    }
}

// 10.00 / 4 is 1000 / 4 with exponent -2, hence 250 and not 25 with exponent -1. Likewise 100 / 10
// stays at exponent 0 instead of becoming 1 with exponent 1.
TEST(DecimalTest, ExactQuotientKeepsTheOperandsScale) {
    const Decimal quotient = dec("10.00") / dec("4");
    EXPECT_EQ(quotient.mantissa(), 250U);
    EXPECT_EQ(quotient.exponent(), -2);
    EXPECT_EQ((dec("100") / dec("10")).exponent(), 0);
}

// A zero divisor gives NaN whatever its scale or the dividend, without throwing, so callers have
// to test the result. A zero dividend alone is ordinary and gives zero.
TEST(DecimalTest, DivisionByZeroIsNaN) {
    EXPECT_TRUE((dec("1") / dec("0")).isNaN());
    EXPECT_TRUE((dec("0") / dec("0.00")).isNaN());
    EXPECT_TRUE((dec("-5") / Decimal()).isNaN());
    EXPECT_EQ(dec("0") / dec("3"), Decimal());
}

TEST(DecimalTest, OverflowIsNaNAndUnderflowRoundsAtTheLeastExponent) {
    // The top of the range is 38 nines with exponent 127. No zeros can move into a full mantissa,
    // so a result ten times as large has nowhere to go.
    const Decimal largest = Decimal::fromParts(false, Decimal::mantissaLimit - 1, Decimal::maxExponent);
    EXPECT_FALSE(largest.isNaN());
    EXPECT_TRUE((largest * Decimal(10)).isNaN());
    EXPECT_TRUE((largest + largest).isNaN());
    EXPECT_TRUE((-largest - largest).isNaN());
    EXPECT_TRUE((dec("1e127") * dec("1e127")).isNaN());
    EXPECT_TRUE((largest / dec("0.1")).isNaN());
    // Half a unit of the last digit is 5e126 here, so adding 1e88 rounds away before the range
    // matters.
    EXPECT_FALSE((largest + dec("1e88")).isNaN()) << "rounds back to the largest value";

    // Too small is not an error in arithmetic: 1e-200 becomes zero, although parse refuses text
    // that small. Just above the limit precision shrinks instead. With the exponent held at -128,
    // 1e-100 / 3 keeps 28 threes rather than 38, and 6e-128 / 4 is 1.5 units, rounded to 2.
    EXPECT_EQ(dec("1e-100") * dec("1e-100"), Decimal());
    EXPECT_EQ((dec("1e-100") / dec("3")).toString(), "0." + std::string(100, '0') + std::string(28, '3'));
    EXPECT_EQ((dec("6e-128") / dec("4")).toString(), "0." + std::string(127, '0') + "2");
}

// One NaN operand on either side is enough, so a long calculation can be checked once at its end.
TEST(DecimalTest, NaNPropagatesThroughEveryOperation) {
    const Decimal nan = Decimal::nan();
    const Decimal one(1);
    for (const Decimal& result : {nan + one, one + nan, nan - one, one - nan, nan * one, one * nan, nan / one,
                                  one / nan, -nan, nan.magnitude(), nan.rounded(0, RoundingMode::plain)}) {
        EXPECT_TRUE(result.isNaN());
    }
    EXPECT_EQ(nan.toString(), "NaN");
    EXPECT_TRUE(std::isnan(nan.toDouble()));
    // An integer cannot express NaN, so the conversion yields 0. Together with signum 0 this looks
    // like a zero; isZero and isNaN tell the two apart.
    EXPECT_EQ(nan.toInt64(), 0);
    EXPECT_EQ(nan.signum(), 0);
    EXPECT_FALSE(nan.isZero());
    EXPECT_FALSE(nan.isNegative());
}

// Equality goes by value, and the hash has to follow it: if 1.5 and 1.50 hashed by their stored
// parts, a hash set could hold both.
TEST(DecimalTest, EqualValuesAreEqualAndHashAlike) {
    EXPECT_EQ(dec("1.5"), dec("1.50"));
    EXPECT_EQ(std::hash<Decimal>{}(dec("1.5")), std::hash<Decimal>{}(dec("1.50")));
    EXPECT_EQ(dec("0"), dec("-0.000"));
    EXPECT_EQ(dec("100"), dec("1e2"));
    EXPECT_NE(dec("1.5"), dec("-1.5"));
    EXPECT_NE(dec("1.5"), dec("1.51"));

    const std::unordered_set<Decimal> values = {
        dec("1.5"), dec("1.50"), dec("15e-1"), dec("0.15e1"),  dec("150000000000000000000000000000000000e-35"),
        dec("0"),   dec("-0"),   dec("0e5"),   dec("0.000"),   dec("-1.5"),
        dec("100"), dec("1e2"),  Decimal(100), Decimal::nan(), Decimal::nan(),
    };
    // The five are 1.5, 0, -1.5, 100 and NaN. NaN counts once because it equals itself, unlike a
    // double's.
    EXPECT_EQ(values.size(), 5U);
}

TEST(DecimalTest, ComparesAcrossExponents) {
    const std::vector<std::string_view> ascending = {
        "-1e100",
        "-1.5",
        "-12345678901234567890123456789012345678e-37",
        "-1e-100",
        "0",
        "9.9999999999999999999999999999999999999e-100",
        "0.1",
        "0.10000000000000000000000000000000000001",
        "122.99999",
        "123",
        "1.2345678901234567890123456789012345678e100",
        "99999999999999999999999999999999999999e127",
    };
    // Every pair is compared in both directions and with itself, the list index giving the
    // expected order. Neighbours such as 0.1 and 0.10000000000000000000000000000000000001 differ
    // in the last of 38 digits, so comparing through double would call them equal.
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(dec(ascending[i]) <=> dec(ascending[j]), i <=> j) << ascending[i] << " vs " << ascending[j];
        }
    }
}

// NaN has a fixed place after the numbers. Without one, as with double's NaN, the comparison would
// not be the strict weak ordering that std::sort requires.
TEST(DecimalTest, NaNSortsAfterEveryNumber) {
    std::vector<Decimal> values = {Decimal::nan(), dec("2"), dec("-1e100"), Decimal::nan(), dec("0.5")};
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values[0], dec("-1e100"));
    EXPECT_EQ(values[2], dec("2"));
    EXPECT_TRUE(values[3].isNaN());
    EXPECT_TRUE(values[4].isNaN());
    EXPECT_EQ(Decimal::nan(), Decimal::nan());
    EXPECT_GT(Decimal::nan(), dec("1e127"));
}

TEST(DecimalTest, ConvertsFromIntegers) {
    // The magnitude of the least int64 is one more than the greatest, so it cannot be negated as
    // an int64; the unsigned maximum likewise must not pass through a signed type.
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).toString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<std::uint64_t>::max()).toString(), "18446744073709551615");
    EXPECT_EQ(Decimal(static_cast<short>(-5)).toString(), "-5");
    EXPECT_EQ(Decimal(0), Decimal());
    EXPECT_EQ(Decimal(-12).signum(), -1);
}

// The shortest text that reads back as the same double is what gets converted, so 0.1 becomes
// exactly 0.1 and not the longer binary value behind it. Values outside the range become NaN, and
// that includes tiny ones: 5e-324 does not turn into zero as an underflowing product does.
TEST(DecimalTest, ConvertsFromDoubleThroughItsShortestText) {
    EXPECT_EQ(Decimal::fromDouble(0.1).toString(), "0.1");
    EXPECT_EQ(Decimal::fromDouble(123.456).toString(), "123.456");
    EXPECT_EQ(Decimal::fromDouble(-2.5e-7).toString(), "-0.00000025");
    EXPECT_EQ(Decimal::fromDouble(1e21).toString(), "1000000000000000000000");
    EXPECT_EQ(Decimal::fromDouble(-0.0).toString(), "0");
    EXPECT_TRUE(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()).isNaN());
    EXPECT_TRUE(Decimal::fromDouble(std::numeric_limits<double>::infinity()).isNaN());
    EXPECT_TRUE(Decimal::fromDouble(1e300).isNaN());
    EXPECT_TRUE(Decimal::fromDouble(5e-324).isNaN());
}

TEST(DecimalTest, ConvertsToDoubleAndInteger) {
    EXPECT_EQ(dec("0.1").toDouble(), 0.1);
    EXPECT_EQ(dec("-123.456").toDouble(), -123.456);
    // 38 nines exceed a double's precision, and the nearest double is the one written 1e38.
    EXPECT_EQ(dec(max38).toDouble(), 1e38);
    EXPECT_EQ(dec("1e-128").toDouble(), 1e-128);
    EXPECT_EQ((dec("1") / dec("3")).toDouble(), 1.0 / 3.0);

    struct Case {
        std::string_view value;
        std::int64_t expected;
    };
    // The fraction is cut off towards zero, so -2.7 gives -2, unlike rounding down. Values beyond
    // int64 stop at its nearest limit instead of wrapping: 9223372036854775808 gives the maximum,
    // one less.
    const std::vector<Case> cases = {
        {"2.7", 2},
        {"-2.7", -2},
        {"0.999", 0},
        {"1e18", 1'000'000'000'000'000'000},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775809", std::numeric_limits<std::int64_t>::min()},
        {"1e30", std::numeric_limits<std::int64_t>::max()},
        {"-1e127", std::numeric_limits<std::int64_t>::min()},
        {"1e-128", 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(dec(value).toInt64(), expected) << value;
    }
    // A zero keeps the scale it was computed at, far beyond the table of powers of ten.
    EXPECT_EQ((dec("1e40") - dec("1e40")).toInt64(), 0);
}

TEST(DecimalTest, FromPartsRoundsAndFitsTheRange) {
    // A negative flag on a zero mantissa is dropped, so building from parts cannot create a
    // negative zero either.
    EXPECT_FALSE(Decimal::fromParts(true, 0, 5).isNegative());
    EXPECT_EQ(Decimal::fromParts(true, 1250, -2).toString(), "-12.5");
    // The limit is 10^38, and 5 above it has 39 digits; the final 5 is a tie and rounds away from
    // zero to 10.
    EXPECT_EQ(Decimal::fromParts(false, Decimal::mantissaLimit + 5, 0).toString(),
              "100000000000000000000000000000000000010");
    // An exponent above 127 is brought down by moving zeros into the mantissa, here 1000 with
    // exponent 127. For 200 that would take 73 zeros, more than 38 digits can hold.
    EXPECT_EQ(Decimal::fromParts(false, 1, 130).exponent(), 127);
    EXPECT_TRUE(Decimal::fromParts(false, 1, 200).isNaN());
    // Below -128 the mantissa loses digits instead: 15 becomes 1.5 units and rounds to 2, while 4
    // becomes 0.4 and rounds to zero.
    EXPECT_EQ(Decimal::fromParts(false, 15, -129).toString(), "0." + std::string(127, '0') + "2");
    EXPECT_EQ(Decimal::fromParts(false, 4, -129), Decimal());
}

TEST(DecimalTest, NegationAndMagnitude) {
    EXPECT_EQ((-dec("12.5")).toString(), "-12.5");
    EXPECT_EQ((-dec("-12.5")).toString(), "12.5");
    // Negation must not simply flip the sign, since that would give zero a minus.
    EXPECT_FALSE((-Decimal()).isNegative());
    EXPECT_EQ(dec("-3.25").magnitude().toString(), "3.25");
    EXPECT_EQ(dec("3.25").magnitude().toString(), "3.25");
}

} // namespace
} // namespace kelvo
