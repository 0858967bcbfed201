/*
 * Checks the two text functions of the import rules: matches, which looks for a rule's text inside
 * a bank description, and keyWords, which reduces a description to its lowercase words without
 * numbers and noise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/import/ImportRules.h"

namespace kelvo {
namespace {

ImportRule rule(const char* text) { return ImportRule{Uuid::random(), text, Uuid::random(), std::nullopt, 0}; }

// Spaces and tabs are trimmed at the ends but a newline is not: "fee\n" misses "FEE" and matches
// "fee\nmonthly". Inner spaces count, and a text that is empty after trimming matches nothing, or
// it would match every line.
TEST(ImportRuleTest, TrimmedTextMatchesIgnoringCaseAndDiacritics) {
    struct Case {
        const char* rule;
        const char* description;
        bool matches;
    };
    for (const Case& c : std::vector<Case>{{"", "", false},
                                           {" \t ", "anything", false},
                                           {" Streamly\t", "STREAMLY 866 AMSTERDAM", true},
                                           {" Streamly ", "streamly", true},
                                           {"stream ly", "STREAMLY", false},
                                           {"fee\n", "FEE", false},
                                           {"fee\n", "fee\nmonthly", true},
                                           {"Müller", "MULLER GMBH", true},
                                           {"Muller", "Müller GmbH", true},
                                           {"cafe", "CAFÉ", true}}) {
        EXPECT_EQ(matches(rule(c.rule), c.description), c.matches) << c.rule << " / " << c.description;
    }
}

// Digits and signs end a word, so "AB12CD" gives two. Single letters and noise words such as
// "pos", "card" and "pt" drop out, while repeats stay in order.
TEST(KeyWordsTest, LettersOnlyLowercasedWithoutNoiseWords) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(keyWords("POS 4411 BLUE BEAN CAFE #88 OSLO"), (Words{"blue", "bean", "cafe", "oslo"}));
    EXPECT_EQ(keyWords("Card payment to GREENLEAF STORES 3456"), (Words{"to", "greenleaf", "stores"}));
    EXPECT_EQ(keyWords("PT Sinar Jaya Tbk"), (Words{"sinar", "jaya"}));
    EXPECT_EQ(keyWords("CITYCAB *TRIP 4411 CITYCAB BV"), (Words{"citycab", "trip", "citycab", "bv"}));
    EXPECT_EQ(keyWords("12/03 4411-7788"), Words{});
    EXPECT_EQ(keyWords("MASTER CARD"), Words{"master"});
    EXPECT_EQ(keyWords("A B C"), Words{});
    EXPECT_EQ(keyWords("AB12CD"), (Words{"ab", "cd"}));
    // The bytes CC 81 are a combining acute accent in UTF-8; it stays with its letter instead of
    // splitting the word.
    EXPECT_EQ(keyWords("Cafe\xCC\x81 e\xCC\x81x"), (Words{"cafe\xCC\x81", "e\xCC\x81x"}));
    EXPECT_EQ(keyWords(""), Words{});
}

} // namespace
} // namespace kelvo
