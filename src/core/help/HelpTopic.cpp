/*
 * Splits a page file into header fields and a markdown body, and joins title, summary and body
 * into one text again. parse() works on views into its input and copies the summary, the lists and
 * the body only once an id and a title were found.
 */
#include "core/help/HelpTopic.h"

#include "core/base/UnicodeText.h"

namespace kelvo {

namespace {

// Both line feeds belong to the match, so a closing "---" that ends the file without a line feed
// does not count.
constexpr std::string_view separator = "\n---\n";

/// The items of a comma list, each trimmed of blanks, empty ones dropped. No quoting: quotes
/// and brackets stay part of the items.
std::vector<std::string> listItems(std::string_view value) {
    std::vector<std::string> items;
    while (true) {
        // "sales, , tax" gives "sales" and "tax". With no comma left, substr() takes the whole
        // remainder and the loop ends after it.
        const std::size_t comma = value.find(',');
        const std::string_view item = UnicodeText::trimmingBlanks(value.substr(0, comma));
        if (!item.empty()) items.emplace_back(item);
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    return items;
}

} // namespace

std::optional<HelpTopic> HelpTopic::parse(std::string_view text) {
    if (!text.starts_with("---\n")) return std::nullopt;
    // The match may begin with the opening line's own line feed: "---\n---\n" gives 3, where
    // `close - 4` would wrap around, hence the check that leaves the header empty. For "---\nid:
    // a\n---\n" it gives 9, and the header is the 5 bytes "id: a".
    const std::size_t close = text.find(separator);
    if (close == std::string_view::npos) return std::nullopt;
    // The header runs from after the opening line to the closing line; the body is everything
    // after it, further "---" lines included.
    const std::string_view header = close >= 4 ? text.substr(4, close - 4) : std::string_view();
    const std::string_view body = UnicodeText::trimmingWhitespace(text.substr(close + separator.size()));

    std::optional<std::string> id;
    std::optional<std::string> title;
    std::string_view summary;
    std::string_view screens;
    std::string_view related;
    std::string_view rest = header;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // The first colon splits the line, so "title: Tax: basics" keeps "Tax: basics" as its
        // value. Unknown keys are ignored, and of a repeated key the last line counts.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = UnicodeText::trimmingBlanks(line.substr(0, colon));
        const std::string_view value = UnicodeText::trimmingBlanks(line.substr(colon + 1));
        if (key == "id") {
            id = std::string(value);
        } else if (key == "title") {
            title = std::string(value);
        } else if (key == "summary") {
            summary = value;
        } else if (key == "screens") {
            screens = value;
        } else if (key == "related") {
            related = value;
        }
    }
    if (!id || !title) return std::nullopt;
    return HelpTopic{std::move(*id),     std::move(*title),  std::string(summary),
                     listItems(screens), listItems(related), std::string(body)};
}

std::string HelpTopic::markdown() const { return "# " + title + "\n\n" + summary + "\n\n" + body; }

} // namespace kelvo
