#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvo {

/// A block of a reply's text as the chat panel draws it: agents answer in a small subset of
/// markdown (short paragraphs, dash or numbered lists, small pipe tables, code), which `parse`
/// splits into these blocks in one pass over the lines.
struct ChatBlock {
    enum class Kind : std::uint8_t { paragraph, bullets, numbered, table, code };

    Kind kind = Kind::paragraph;
    /// Paragraph (lines joined by line feeds, inline bold marks kept) and code text.
    std::string text;
    /// List items.
    std::vector<std::string> items;
    /// The number of a numbered list's first item.
    int start = 1;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    [[nodiscard]] static ChatBlock paragraph(std::string text) { return {Kind::paragraph, std::move(text), {}, 1, {}, {}}; }
    [[nodiscard]] static ChatBlock code(std::string text) { return {Kind::code, std::move(text), {}, 1, {}, {}}; }
    [[nodiscard]] static ChatBlock bullets(std::vector<std::string> items) {
        return {Kind::bullets, {}, std::move(items), 1, {}, {}};
    }
    [[nodiscard]] static ChatBlock numbered(std::vector<std::string> items, int start) {
        return {Kind::numbered, {}, std::move(items), start, {}, {}};
    }
    [[nodiscard]] static ChatBlock table(std::vector<std::string> header, std::vector<std::vector<std::string>> rows) {
        return {Kind::table, {}, {}, 1, std::move(header), std::move(rows)};
    }

    /// The blocks of `text`, in reading order; empty for an empty text. Never fails.
    [[nodiscard]] static std::vector<ChatBlock> parse(std::string_view text);
    /// The table as CSV for copying: bold marks removed, each cell written by `csvField` (text
    /// a spreadsheet would run guarded, a cell with a comma, a quote or a line break quoted),
    /// lines joined by line feeds without one after the last.
    [[nodiscard]] static std::string csv(const std::vector<std::string>& header,
                                         const std::vector<std::vector<std::string>>& rows);

    /// The cells of a table line (trimmed; one leading and one trailing bar removed).
    [[nodiscard]] static std::vector<std::string> cells(std::string_view line);
    /// The item of a bullet line ("- ", "* ", "• ", "+ "), or none.
    [[nodiscard]] static std::optional<std::string> bullet(std::string_view line);
    /// The number and item of a numbered line ("3. item", "10) item"), or none.
    [[nodiscard]] static std::optional<std::pair<int, std::string>> number(std::string_view line);

    bool operator==(const ChatBlock&) const = default;
};

} // namespace kelvo
