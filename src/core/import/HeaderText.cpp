/*
 * Reduces a column title to two forms, a trimmed lower-case key and a list of lower-case words,
 * and tests labels against them. Labels go through the same word cutting as titles, so their words
 * compare byte for byte. The label test runs from strict to loose: the whole key, then a run of
 * whole words, then the ending of a single word.
 */
#include "core/import/HeaderText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/base/UnicodeText.h"
#include "core/import/StatementCell.h"

namespace kelvo {

namespace {

// The text without blanks, line breaks and punctuation at either end.
std::string_view trimmedKey(std::string_view text) {
    const auto trims = [](UChar32 c) { return UnicodeText::isWhitespaceOrNewline(c) || u_ispunct(c); };
    auto size = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    std::int32_t start = 0;
    while (start < size) {
        std::int32_t next = start;
        UChar32 c = 0;
        U8_NEXT(text.data(), next, size, c);
        // Malformed UTF-8 gives a negative `c`; trimming stops there and those bytes stay in the
        // key.
        if (c < 0 || !trims(c)) break;
        start = next;
    }
    // Bounded by the new `start`, so a title of punctuation alone ends as an empty key.
    while (size > start) {
        std::int32_t previous = size;
        UChar32 c = 0;
        U8_PREV(text.data(), start, previous, c);
        if (c < 0 || !trims(c)) break;
        size = previous;
    }
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(size - start));
}

} // namespace

HeaderText::HeaderText(std::string_view title)
    : key_(trimmedKey(UnicodeText::lowercased(title))), words_(wordsOf(title)) {}

std::vector<std::string> HeaderText::wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    const auto size = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    bool previousUpper = false;
    bool previousLower = false;
    const auto finish = [&] {
        if (!word.empty()) words.push_back(UnicodeText::lowercased(word));
        word.clear();
    };
    for (std::int32_t i = 0; i < size;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(text.data(), i, size, c);
        if (c < 0 || !u_isalnum(c)) {
            finish();
            previousUpper = previousLower = false;
            continue;
        }
        const bool upper = u_isupper(c) != 0;
        const bool lower = u_islower(c) != 0;
        if (upper && previousLower) finish(); // "tradePrice"
        // At the "o" of "IBCommission" `word` holds "IBC": "IB" is finished and "C" stays to take
        // the rest. In "Trade" it holds just "T", so nothing is cut.
        if (lower && previousUpper && word.size() > 1) {
            // "IBCommission": the last capital starts the next word.
            std::int32_t last = static_cast<std::int32_t>(word.size());
            U8_BACK_1(reinterpret_cast<const std::uint8_t*>(word.data()), 0, last);
            const std::string head = word.substr(0, static_cast<std::size_t>(last));
            const std::string tail = word.substr(static_cast<std::size_t>(last));
            // `word.size()` counts bytes, so a lone capital such as "Ä" gets here with nothing
            // before it; it must stay whole.
            if (!head.empty()) {
                word = head;
                finish();
                word = tail;
            }
        }
        word.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
        // A digit clears both flags, so "price2" remains one word.
        previousUpper = upper;
        previousLower = lower;
    }
    finish();
    return words;
}

HeaderLabel::HeaderLabel(std::string_view label)
    : text(label), characters(StatementCell::characterCount(label)), words(HeaderText::wordsOf(label)) {}

bool HeaderText::names(std::string_view word) const { return names(HeaderLabel(word)); }

bool HeaderText::names(const HeaderLabel& label) const {
    if (key_ == label.text) return true;
    if (label.characters < 3) return false;
    const std::vector<std::string>& wanted = label.words;
    // Without the empty test, a label of punctuation alone would match at the first position of
    // every title.
    if (wanted.empty() || wanted.size() > words_.size()) return false;
    for (std::size_t at = 0; at + wanted.size() <= words_.size(); ++at) {
        if (std::equal(wanted.begin(), wanted.end(), words_.begin() + static_cast<std::ptrdiff_t>(at))) return true;
    }
    // Short words end too many others: "date", with four characters, is not found in "update".
    if (wanted.size() != 1 || StatementCell::characterCount(wanted.front()) < 5) return false;
    const std::string& single = wanted.front();
    return std::any_of(words_.begin(), words_.end(),
                       [&](const std::string& own) { return own.size() > single.size() && own.ends_with(single); });
}

} // namespace kelvo
