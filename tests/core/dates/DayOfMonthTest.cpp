/*
 * Checks the text for a day number in several languages, from one table of number, language code
 * and expected label.
 */
#include <gtest/gtest.h>

#include "core/dates/DayOfMonth.h"

namespace kelvo {
namespace {

TEST(DayOfMonthTest, LabelsDaysByLanguage) {
    struct Case {
        std::int64_t number;
        const char* language;
        const char* label;
    };
    // English takes its ending from the last digit, except that 11, 12 and 13 take "th", also
    // after hundreds: 101 gives "101st" but 111 gives "111th". The sign does not matter, so -21
    // ends like 21. French marks only the 1, and codes without a rule give the bare number.
    const Case cases[] = {
        {1, "en", "1st"},
        {2, "en", "2nd"},
        {3, "en", "3rd"},
        {4, "en", "4th"},
        {11, "en", "11th"},
        {12, "en", "12th"},
        {13, "en", "13th"},
        {21, "en", "21st"},
        {22, "en", "22nd"},
        {23, "en", "23rd"},
        {24, "en", "24th"},
        {30, "en", "30th"},
        {31, "en", "31st"},
        {101, "en", "101st"},
        {111, "en", "111th"},
        {112, "en", "112th"},
        {113, "en", "113th"},
        {0, "en", "0th"},
        {-21, "en", "-21st"},
        {-11, "en", "-11th"},
        {1, "fr", "1er"},
        {2, "fr", "2"},
        {21, "fr", "21"},
        {5, "de", "5."},
        {1, "de", "1."},
        {5, "ja", "5\xE6\x97\xA5"},
        {31, "zh", "31\xE6\x97\xA5"},
        {3, "it", "3"},
        {1, "ar", "1"},
        {2, "", "2"},
        {1, "EN", "1"},
        {1, "en_US", "1"}, // codes are compared as they stand
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayOfMonth::label(c.number, c.language), c.label) << c.number << " " << c.language;
    }
}

} // namespace
} // namespace kelvo
