#include "core/base/SentenceEnd.h"

namespace kelvo {
namespace {

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The pop directional isolate (U+2069) in UTF-8: a word set into a sentence of the other
// direction comes wrapped in an isolate, so its own period stands just before this mark.
constexpr std::string_view popIsolate = "\xE2\x81\xA9";

// `word` without the isolate ends that close it.
std::string_view withoutClosingIsolates(std::string_view word) {
    while (endsWith(word, popIsolate)) word.remove_suffix(popIsolate.size());
    return word;
}

// Replaces every occurrence of `word` + "." with `word`, scanning once from the left.
std::string collapsedAfter(const std::string& text, std::string_view word) {
    std::string doubled;
    doubled.reserve(word.size() + 1);
    doubled.append(word).push_back('.');

    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(doubled); at != std::string::npos; at = text.find(doubled, from)) {
        result.append(text, from, at - from).append(word);
        from = at + doubled.size();
    }
    if (from == 0) return text;
    result.append(text, from, std::string::npos);
    return result;
}

} // namespace

std::string collapsingRepeatedPeriod(std::string_view text, std::span<const std::string> insertedWords) {
    std::string result(text);
    for (const std::string& word : insertedWords) {
        const std::string_view bare = withoutClosingIsolates(word);
        if (bare.size() > 1 && endsWith(bare, ".") && !endsWith(bare, "..")) result = collapsedAfter(result, word);
    }
    return result;
}

} // namespace kelvo
