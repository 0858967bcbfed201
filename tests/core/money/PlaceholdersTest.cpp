/*
 * Exercises the filling of printf-like formats and the listing of their placeholders. fill matches
 * each placeholder with an argument by turn or by position and writes numbers with the locale's
 * marks and digits. A placeholder that cannot be used stays in the text as written, so bad input
 * shows up in the result and not as an error. The list from of is ordered by argument, which lets
 * a translation with another word order equal its source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/money/Placeholders.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;
using Args = std::vector<FormatArgument>;
using Conversion = Placeholders::Placeholder::Conversion;

std::string filled(std::string_view format, const Args& arguments, const char* locale = "en_US") {
    return Placeholders::fill(format, arguments, Locale(locale));
}

TEST(PlaceholdersTest, FillsEachConversionFromItsArgument) {
    // Integers stay ungrouped in any row, even in German. Decimals round first and get their sign
    // afterwards: -0.04 at one decimal is 0.0, while -0.05 is -0.1. A numbered placeholder does
    // not advance the turn of the plain ones, so "%2$@ %@ %@" with a and b gives "b a b". %@ keeps
    // a decimal's own digits, where a bare %f writes six.
    const struct {
        const char* name;
        const char* format;
        Args arguments;
        const char* locale;
        const char* expected;
    } cases[] = {
        {"no placeholder", "Saved", {}, "en_US", "Saved"},
        {"text", "Invoice sent to %@.", {"Acme"}, "en_US", "Invoice sent to Acme."},
        {"integer kinds", "%d %ld %lld %u %lu", {1, -2, 3LL, 4U, 5UL}, "en_US", "1 -2 3 4 5"},
        {"integer never grouped", "%d entries", {1234567}, "de_DE", "1234567 entries"},
        {"negative under u keeps its sign", "%u", {-7}, "en_US", "-7"},
        {"decimal with precision", "%.2f%%", {dec("12.345")}, "en_US", "12.35%"},
        {"decimal rounds half away from zero", "%.0f", {dec("-2.5")}, "en_US", "-3"},
        {"plain f has six decimals", "%f", {dec("1.5")}, "en_US", "1.500000"},
        {"decimal mark of the locale", "%.2f", {dec("1234.5")}, "de_DE", "1234,50"},
        {"integer into f", "%.1f", {3}, "en_US", "3.0"},
        {"rounding to zero drops the minus", "%.1f and %.0f", {dec("-0.04"), dec("-0.4")}, "en_US", "0.0 and 0"},
        {"rounding away from zero keeps it", "%.1f", {dec("-0.05")}, "en_US", "-0.1"},
        {"digits of the locale", "%ld of %.1f", {12, dec("2.5")}, "en_US@numbers=arab", "١٢ of ٢٫٥"},
        {"number into object", "%@ / %@", {42, dec("0.125")}, "fr_FR", "42 / 0,125"},
        {"positional reorder", "%2$@ の %1$@", {"Acme", "請求書"}, "en_US", "請求書 の Acme"},
        {"positional does not move the turn", "%2$@ %@ %@", {"a", "b"}, "en_US", "b a b"},
        {"positional precision", "%1$.3f", {dec("2")}, "en_US", "2.000"},
        {"doubled percent without arguments", "%@%% of weekly limit", {"80"}, "en_US", "80% of weekly limit"},
        {"large decimal keeps its digits",
         "%@",
         {dec("12345678901234567890.123456789")},
         "en_US",
         "12345678901234567890.123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(filled(c.format, c.arguments, c.locale), c.expected);
    }
}

// Formats written by agents into the books or by translators reach the formatter; none of them
// may read past the arguments given, and each unusable placeholder shows as written.
TEST(PlaceholdersTest, HostileFormatsLeaveUnusablePlaceholdersAsWritten) {
    // In "%d %@" with x and y, x does not fit but is still used up, so y keeps its place. %n takes
    // no turn, which leaves a for the %@ after it. The twenty-digit position exceeds 64 bits and
    // must not wrap round to a valid index. A filled-in "%@%n" is plain text; scanning it again
    // would consume the next argument.
    const struct {
        const char* name;
        const char* format;
        Args arguments;
        const char* expected;
    } cases[] = {
        {"missing argument", "%@ paid %@", {"Ann"}, "Ann paid %@"},
        {"no arguments at all", "%@ %d %.2f %1$@", {}, "%@ %d %.2f %1$@"},
        {"surplus arguments ignored", "%@", {"a", "b", 3}, "a"},
        {"text into integer", "%d items", {"many"}, "%d items"},
        {"decimal into integer", "%d", {dec("1.5")}, "%d"},
        {"text into decimal", "%.2f", {"1.5"}, "%.2f"},
        {"unfitting argument still takes its turn", "%d %@", {"x", "y"}, "%d y"},
        {"n writes nothing", "%n%n%@", {"a"}, "%n%na"},
        {"s and x are text", "%s %x %p", {"a", 1, 2}, "%s %x %p"},
        {"lone percent at the end", "100%", {"a"}, "100%"},
        {"percent before a blank", "50 % off", {}, "50 % off"},
        {"position zero", "%0$@", {"a"}, "%0$@"},
        {"position out of range", "%3$@", {"a", "b"}, "%3$@"},
        {"huge position", "%99999999999999999999$@", {"a"}, "%99999999999999999999$@"},
        {"width is not read", "%5d|%-3@", {1, "a"}, "%5d|%-3@"},
        {"precision too large", "%.99f", {dec("1")}, "%.99f"},
        {"precision without digits", "%.f", {dec("1")}, "%.f"},
        {"unfinished long", "%l", {1}, "%l"},
        {"unfinished position", "%1$", {"a"}, "%1$"},
        {"inserted text is not read again", "%@ %@", {"%@%n", "b"}, "%@%n b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(filled(c.format, c.arguments), c.expected);
    }
}

TEST(PlaceholdersTest, ListsPlaceholdersByArgumentWhateverTheirOrder) {
    using P = Placeholders::Placeholder;
    const std::vector<P> source = Placeholders::of("%@ owes %.2f since %@ (%%)");
    // Each entry holds the argument's index from zero, the conversion and the precision. %% yields
    // no entry.
    EXPECT_EQ(source,
              (std::vector<P>{{0, Conversion::object, 0}, {1, Conversion::decimal, 2}, {2, Conversion::object, 0}}));
    // The placeholders appear as 3, 1, 2 but are listed as 0, 1, 2, so the list equals the
    // source's.
    EXPECT_EQ(Placeholders::of("%3$@ : %1$@ doit %2$.2f"), source);
    // Precision belongs to the comparison: a translation that turns %.2f into %.0f counts as
    // different, just like one that drops a placeholder.
    EXPECT_NE(Placeholders::of("%@ owes %.0f since %@"), source);
    EXPECT_NE(Placeholders::of("%@ owes since %@"), source);
    EXPECT_TRUE(Placeholders::of("100% sure %s").empty());
}

} // namespace
} // namespace kelvo
