/*
 * Loads help pages out of a resource tree once, then answers lookups and ranked searches from
 * memory. The constructor passes page files through load() into an ordered list of untranslated
 * pages and one id-keyed map per language folder. topics() lays a translation over the
 * untranslated list, and topic() and search() build on its result, while topicForScreen() reads
 * the untranslated list alone.
 */
#include "core/help/HelpLibrary.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/base/UnicodeText.h"
#include "core/json/Utf8.h"

namespace kelvo {

namespace {

constexpr std::string_view helpFolder = "Help";

/// The page files directly in `folder` whose name ends in ".md" (exactly), sorted by file name,
/// read as pages; files that are not UTF-8 or not pages are skipped.
std::vector<HelpTopic> load(const ResourceTree& tree, std::string_view folder) {
    std::vector<ResourceFile> files = tree.files(folder);
    // The paths share the folder prefix, so this is file-name order, byte by byte: "Help/B.md"
    // comes before "Help/a.md".
    std::sort(files.begin(), files.end(), [](const ResourceFile& a, const ResourceFile& b) { return a.path < b.path; });
    std::vector<HelpTopic> topics;
    for (const ResourceFile& file : files) {
        if (!file.path.ends_with(".md")) continue;
        if (Utf8::firstInvalid(file.bytes) != std::string_view::npos) continue;
        if (std::optional<HelpTopic> topic = HelpTopic::parse(file.bytes)) topics.push_back(std::move(*topic));
    }
    return topics;
}

/// The number of user-perceived characters (grapheme clusters) of `text`.
std::size_t characterCount(std::string_view text) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without an iterator, code points stand in for clusters: a letter followed by a combining
    // accent then counts 2 instead of 1.
    if (U_FAILURE(status) || !characters) return static_cast<std::size_t>(unicode.countChar32());
    characters->setText(unicode);
    std::size_t count = 0;
    // The iterator starts at boundary 0, so each further boundary closes one cluster; an empty
    // text is done at once and counts 0.
    for (std::int32_t at = characters->next(); at != icu::BreakIterator::DONE; at = characters->next()) ++count;
    return count;
}

/// `text` with every code span (a backtick, anything but backticks, the next backtick) made one
/// space; a last unpaired backtick stays.
std::string withoutCodeSpans(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (true) {
        const std::size_t open = text.find('`');
        const std::size_t close = open == std::string_view::npos ? open : text.find('`', open + 1);
        if (close == std::string_view::npos) {
            out += text;
            return out;
        }
        out += text.substr(0, open);
        // The space keeps the words on both sides apart: "net`x`work" becomes "net work", which a
        // search for "network" does not find.
        out += ' ';
        text.remove_prefix(close + 1);
    }
}

/// Non-overlapping occurrences of `term` in `text`, left to right.
std::size_t occurrences(std::string_view text, std::string_view term) {
    std::size_t count = 0;
    // `term` must not be empty, or the search would stay at one position forever; terms() drops
    // empty pieces for that reason. "aaaa" holds "aa" twice, not three times.
    for (std::size_t at = text.find(term); at != std::string_view::npos; at = text.find(term, at + term.size())) {
        ++count;
    }
    return count;
}

std::vector<std::string> terms(std::string_view text) {
    // Lowercased before stemming because stem() compares with lowercase suffixes. Only spaces
    // split the text, and a repeated word stays in the list and scores again.
    const std::string lower = UnicodeText::lowercased(text);
    std::vector<std::string> found;
    std::string_view rest = lower;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        const std::string_view piece = rest.substr(0, space);
        if (!piece.empty()) found.push_back(HelpLibrary::stem(piece));
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return found;
}

/// A term in the title counts 100; each mention in summary and body 1, at most 20 per term. A
/// page missing any term scores 0.
std::size_t score(const HelpTopic& topic, const std::vector<std::string>& terms) {
    const std::string title = UnicodeText::lowercased(topic.title);
    const std::string text = UnicodeText::lowercased(withoutCodeSpans(topic.summary + " " + topic.body));
    std::size_t total = 0;
    for (const std::string& term : terms) {
        const bool inTitle = title.find(term) != std::string::npos;
        // Matching is by substring, so the stem "clos" finds "closing" and "closed". For "closing
        // books", a page with "Closing" in its title, 3 mentions of "clos" and 2 of "book" gets
        // 100 + 3 + 2 = 105.
        const std::size_t mentions = std::min<std::size_t>(occurrences(text, term), 20);
        if (!inTitle && mentions == 0) return 0;
        total += (inTitle ? 100 : 0) + mentions;
    }
    return total;
}

std::vector<HelpTopic> searchIn(std::string_view text, const std::vector<HelpTopic>& topics) {
    const std::vector<std::string> wanted = terms(text);
    if (wanted.empty()) return topics;
    std::vector<std::pair<std::size_t, const HelpTopic*>> scored;
    for (const HelpTopic& topic : topics) {
        if (const std::size_t points = score(topic, wanted); points > 0) scored.emplace_back(points, &topic);
    }
    // Stable, so pages with equal points keep the order of `topics`. The pointers lead into that
    // list, and pages are copied only after sorting.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<HelpTopic> found;
    found.reserve(scored.size());
    for (const auto& [points, topic] : scored) found.push_back(*topic);
    return found;
}

} // namespace

HelpLibrary::HelpLibrary(const ResourceTree& tree) : topics_(load(tree, helpFolder)) {
    for (const std::string_view language : tree.folders(helpFolder)) {
        std::map<std::string, HelpTopic> byID;
        for (HelpTopic& topic : load(tree, std::string(helpFolder) + "/" + std::string(language))) {
            byID.try_emplace(topic.id, std::move(topic)); // the first file of an id wins
        }
        // A folder without usable pages still gets an empty map; topics() then falls back page by
        // page.
        translations_.emplace(std::string(language), std::move(byID));
    }
}

const HelpLibrary& HelpLibrary::shared() {
    // Initialised once by the language's rules, even when several threads make the first call
    // together.
    static const HelpLibrary library(ResourceTree::embedded());
    return library;
}

std::vector<HelpTopic> HelpLibrary::topics(std::optional<std::string_view> language) const {
    if (!language) return topics_;
    const auto translation = translations_.find(*language);
    if (translation == translations_.end()) return topics_;
    std::vector<HelpTopic> localised;
    localised.reserve(topics_.size());
    for (const HelpTopic& topic : topics_) {
        const auto translated = translation->second.find(topic.id);
        if (translated == translation->second.end()) {
            localised.push_back(topic);
            continue;
        }
        // Only title, summary and body come from the translation; screens and related stay as in
        // the untranslated page. A translated page whose id has no untranslated counterpart is
        // therefore not listed.
        HelpTopic page = topic;
        page.title = translated->second.title;
        page.summary = translated->second.summary;
        page.body = translated->second.body;
        localised.push_back(std::move(page));
    }
    return localised;
}

std::optional<HelpTopic> HelpLibrary::topic(std::string_view id, std::optional<std::string_view> language) const {
    // topics() returns a fresh list of copies, so the match can be moved out without touching the
    // library.
    for (HelpTopic& topic : topics(language)) {
        if (topic.id == id) return std::move(topic);
    }
    return std::nullopt;
}

std::optional<HelpTopic> HelpLibrary::topicForScreen(std::string_view screen) const {
    for (const HelpTopic& topic : topics_) {
        if (std::find(topic.screens.begin(), topic.screens.end(), screen) != topic.screens.end()) return topic;
    }
    return std::nullopt;
}

std::vector<HelpTopic> HelpLibrary::search(std::string_view text, std::optional<std::string_view> language) const {
    const std::vector<HelpTopic> localised = topics(language);
    // Compared by value: when the language changes no page, a second pass would only find the same
    // matches again.
    if (!language || localised == topics_) return searchIn(text, topics_);
    std::vector<HelpTopic> found = searchIn(text, localised);
    // Points are not compared between the two passes: a page matched in the language with 1 point
    // stays ahead of one matched here with 100.
    for (const HelpTopic& match : searchIn(text, topics_)) {
        const auto seen = [&](const HelpTopic& each) { return each.id == match.id; };
        if (std::any_of(found.begin(), found.end(), seen)) continue;
        // The match came from untranslated text, but the caller gets the page as the language
        // shows it.
        const auto translated = std::find_if(localised.begin(), localised.end(), seen);
        if (translated != localised.end()) found.push_back(*translated);
    }
    return found;
}

std::string HelpLibrary::stem(std::string_view term) {
    // At most one suffix goes, and one that leaves too little passes the turn to the next:
    // "invoices" becomes "invoic", while "taxes" without "es" has three characters, so "s" goes
    // and "taxe" remains. The suffixes are ASCII, so the cut never splits a UTF-8 character.
    for (const std::string_view suffix : {"ing", "ed", "es", "s", "e"}) {
        if (!term.ends_with(suffix)) continue;
        const std::string_view rest = term.substr(0, term.size() - suffix.size());
        if (characterCount(rest) >= 4) return std::string(rest);
    }
    return std::string(term);
}

} // namespace kelvo
