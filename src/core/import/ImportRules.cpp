/*
 * Tests import rules against descriptions and splits descriptions into key words. Both sides of a
 * rule test go through the same folding, so a plain byte search is enough; matches() folds both
 * for a single pair, while a RuleMatcher kept by the caller folds its rule once. Key words are
 * lower-cased instead of folded.
 */
#include "core/import/ImportRules.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

#include "core/base/UnicodeText.h"

namespace kelvo {

namespace {

// Compared with whole lower-cased words, so entries must be in lower case.
constexpr std::array<std::string_view, 24> stopWords{
    "pos", "ref", "card", "debit", "credit", "purchase", "payment", "transfer", "trf", "the", "and",  "via",
    "www", "com", "inc",  "llc",   "ltd",    "co",       "pt",      "tbk",      "id",  "us",  "visa", "mastercard"};

bool isMark(UChar32 c) {
    const auto category = static_cast<UCharCategory>(u_charType(c));
    return category == U_NON_SPACING_MARK || category == U_COMBINING_SPACING_MARK || category == U_ENCLOSING_MARK;
}

} // namespace

RuleMatcher::RuleMatcher(const ImportRule& rule) {
    const std::string_view trimmed = UnicodeText::trimmingBlanks(rule.text);
    // An empty text would be found in every description, so a blank rule is flagged here and
    // refused in matchesFolded.
    empty_ = trimmed.empty();
    if (!empty_) text_ = UnicodeText::folded(trimmed, true);
}

bool RuleMatcher::matchesFolded(std::string_view folded) const {
    return !empty_ && folded.find(text_) != std::string_view::npos;
}

std::string foldedDescription(std::string_view description) { return UnicodeText::folded(description, true); }

bool matches(const ImportRule& rule, std::string_view description) {
    return RuleMatcher(rule).matchesFolded(foldedDescription(description));
}

std::vector<std::string> keyWords(std::string_view description) {
    const std::string lower = UnicodeText::lowercased(description);
    std::vector<std::string> words;
    std::string word;
    std::size_t characters = 0;
    const auto endWord = [&] {
        // Counts letters rather than bytes, so a lone "é", two bytes in UTF-8, is still too short.
        if (characters >= 2 && std::find(stopWords.begin(), stopWords.end(), word) == stopWords.end()) {
            words.push_back(word);
        }
        word.clear();
        characters = 0;
    };
    const auto size = static_cast<std::int32_t>(lower.size());
    for (std::int32_t i = 0; i < size;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(lower.data(), i, size, c);
        const std::string_view bytes(lower.data() + start, static_cast<std::size_t>(i - start));
        // Comes before the alphabetic test because some marks, such as Indic vowel signs, are
        // alphabetic too and would be counted as letters.
        if (c >= 0 && !word.empty() && isMark(c)) {
            word += bytes; // a combining accent belongs to the letter before it
        } else if (c >= 0 && u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) {
            word += bytes;
            ++characters;
        } else {
            // A digit, a blank or a malformed byte ends the word: "Coffee2Go" gives "coffee" and
            // "go".
            endWord();
        }
    }
    endWord();
    return words;
}

} // namespace kelvo
