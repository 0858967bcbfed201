#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

/// One help page after reading: a markdown file with a small header block between two "---"
/// lines. The file name plays no part: the page's identity is the `id` of its header.
struct HelpTopic {
    /// The page's key: links, the help pane's selection and the agents' help tool use it.
    std::string id;
    /// The page title.
    std::string title;
    /// A short text shown under the title and in lists; empty when the header has none.
    std::string summary;
    /// Raw values of the screens this page explains.
    std::vector<std::string> screens;
    /// Ids of other pages, in the order written.
    std::vector<std::string> related;
    /// The page text in markdown, trimmed.
    std::string body;

    /// Reads a whole page file; none when the text is not a page (no opening "---" line with a
    /// line feed, no closing "---" line, or no `id` or `title`). Never partly accepted.
    [[nodiscard]] static std::optional<HelpTopic> parse(std::string_view text);

    /// The whole page as one markdown text: "# " and the title, a blank line, the summary, a
    /// blank line and the body (an empty summary still leaves its blank lines).
    [[nodiscard]] std::string markdown() const;

    friend bool operator==(const HelpTopic&, const HelpTopic&) = default;
};

} // namespace kelvo
