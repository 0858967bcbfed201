/*
 * Checks that a thrown error gives back its sentence word for word, and that long values are cut
 * for quoting with their full size stated.
 */
#include <gtest/gtest.h>

#include "core/base/Error.h"

namespace kelvo {
namespace {

TEST(ErrorTest, CarriesItsSentence) {
    try {
        throw WrittenError("The books file could not be read.");
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "The books file could not be read.");
        // Shown as it is written: no key of the tables, no values.
        const ErrorSentence sentence = e.sentence();
        EXPECT_FALSE(sentence.key());
        EXPECT_TRUE(sentence.values().empty());
        EXPECT_EQ(sentence.written(), "The books file could not be read.");
    }
}

TEST(ErrorTest, QuotedValuesAreCutToAReadableLength) {
    const std::string sixty(60, '7');
    std::string accented;
    while (accented.size() < 100) accented += "\xC3\xA9";
    // Up to 60 bytes a value is quoted whole; from 61 on it keeps at most 40 bytes and adds its
    // total. The cut never splits a letter: after the leading x, byte 40 would be the first half
    // of an é, so only 39 bytes stay (1 + 38).
    const struct {
        std::string value;
        std::string quoted;
    } cases[] = {
        {"", ""},
        {"12.5", "12.5"},
        {sixty, sixty},
        {sixty + "7", std::string(40, '7') + "\u2026 (61 bytes)"},
        {std::string(10'000'000, '9'), std::string(40, '9') + "\u2026 (10,000,000 bytes)"},
        {accented, accented.substr(0, 40) + "\u2026 (100 bytes)"},
        {"x" + accented, "x" + accented.substr(0, 38) + "\u2026 (101 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(quotedValue(c.value), c.quoted) << c.value.substr(0, 70);
}

} // namespace
} // namespace kelvo
