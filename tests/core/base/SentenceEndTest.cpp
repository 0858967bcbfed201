/*
 * Checks the removal of the doubled period that appears when an inserted name ending in a period
 * meets the sentence's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/SentenceEnd.h"

namespace kelvo {
namespace {

TEST(SentenceEndTest, CollapsesThePeriodAfterInsertedWords) {
    const struct {
        const char* name;
        std::string text;
        // Entries are judged one by one, and one that does not qualify is passed over without
        // stopping the rest: the lone period between the two company names leaves both of them
        // collapsed. To qualify, a word needs a single final period with something before it, not
        // counting a closing isolate mark.
        std::vector<std::string> words;
        // One period goes at each place where the word is followed by another, so three in a row
        // become two, not one.
        std::string expected;
    } cases[] = {
        {"no words", "Sent to Acme Inc..", {}, "Sent to Acme Inc.."},
        {"empty text", "", {"Acme Inc."}, ""},
        {"sentence end", "Invoice sent to Acme Inc..", {"Acme Inc."}, "Invoice sent to Acme Inc."},
        {"every occurrence, also mid-text", "e.g.. this, e.g.. that", {"e.g."}, "e.g. this, e.g. that"},
        {"lone period skipped", "Done..", {"."}, "Done.."},
        {"word ending in two periods skipped", "Wait... more..", {"more.."}, "Wait... more.."},
        {"word without period skipped", "Acme..", {"Acme"}, "Acme.."},
        {"two characters are enough", "Plan a..", {"a."}, "Plan a."},
        {"case-sensitive", "Sent to ACME INC..", {"Acme Inc."}, "Sent to ACME INC.."},
        {"one period removed per occurrence", "Acme Inc...", {"Acme Inc."}, "Acme Inc.."},
        {"single period untouched", "Acme Inc. is paid.", {"Acme Inc."}, "Acme Inc. is paid."},
        {"words applied in turn",
         "Acme Inc.. and Beta Ltd..",
         {"Acme Inc.", ".", "Beta Ltd."},
         "Acme Inc. and Beta Ltd."},
        {"non-ASCII word", "Envoyée à Société S.A..", {"Société S.A."}, "Envoyée à Société S.A."},
        // An isolated name (U+2068 ... U+2069) keeps its period inside the isolate.
        {"isolated word", "لـ \u2068Acme Inc.\u2069.", {"\u2068Acme Inc.\u2069"}, "لـ \u2068Acme Inc.\u2069"},
        {"isolated word without period skipped", "لـ \u2068Acme\u2069.", {"\u2068Acme\u2069"}, "لـ \u2068Acme\u2069."},
        {"isolate alone skipped", "x\u2069.", {"\u2069"}, "x\u2069."},
    };
    for (const auto& c : cases) EXPECT_EQ(collapsingRepeatedPeriod(c.text, c.words), c.expected) << c.name;
}

} // namespace
} // namespace kelvo
