#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/help/HelpTopic.h"
#include "core/help/ResourceTree.h"

namespace kelvo {

/// The help pages: the untranslated (English) pages directly in the tree's "Help" folder, and
/// one translation per folder directly inside it, named by its language code. Read once when
/// the library is made and immutable afterwards, so any thread may use it. A language or topic
/// id is only ever looked up among what was read, never turned into a path.
class HelpLibrary {
public:
    /// Reads the pages of `tree`. Files that are not UTF-8 or not pages are skipped silently.
    explicit HelpLibrary(const ResourceTree& tree);

    /// The library of the program's own embedded pages, read on first use.
    [[nodiscard]] static const HelpLibrary& shared();

    /// All pages in file-name order, translated where `language` has a translation.
    [[nodiscard]] std::vector<HelpTopic> topics(std::optional<std::string_view> language = std::nullopt) const;
    /// The page with exactly this id, translated where possible; none when no page has it.
    [[nodiscard]] std::optional<HelpTopic> topic(std::string_view id,
                                                 std::optional<std::string_view> language = std::nullopt) const;
    /// The first untranslated page whose screens list holds `screen`.
    [[nodiscard]] std::optional<HelpTopic> topicForScreen(std::string_view screen) const;
    /// The pages matching every word of `text`, best first; pages of the language before pages
    /// found only through their untranslated text, none twice. An empty text gives all pages.
    [[nodiscard]] std::vector<HelpTopic> search(std::string_view text,
                                                std::optional<std::string_view> language = std::nullopt) const;

    /// A search term stemmed: the first of "ing", "ed", "es", "s", "e" that ends it and leaves
    /// at least four user-perceived characters is removed.
    [[nodiscard]] static std::string stem(std::string_view term);

private:
    /// Untranslated pages in file-name order.
    std::vector<HelpTopic> topics_;
    /// Language code to topic id to translated page.
    std::map<std::string, std::map<std::string, HelpTopic>, std::less<>> translations_;
};

} // namespace kelvo
