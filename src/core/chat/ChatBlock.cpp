/*
 * Splits a reply into blocks line by line and writes tables as CSV text. parse feeds each line to
 * a Parser, which gathers paragraph lines, list items or table rows until a line of another sort
 * arrives; flush then appends what was gathered to the output. Opening one collection flushes the
 * earlier one, so at most one is open at a time and the blocks keep reading order. Lines inside a
 * code fence bypass the other line rules. cells, bullet and number recognise the line forms and
 * hold no state.
 */
#include "core/chat/ChatBlock.h"

#include "core/base/CSVText.h"
#include "core/base/UnicodeText.h"

namespace kelvo {

namespace {

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) text += separator;
        text += parts[i];
    }
    return text;
}

bool isFence(std::string_view trimmed) { return trimmed.starts_with("```"); }

// A separator row of a table: every cell non-empty and made of "-", ":" and spaces.
bool isSeparatorRow(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        if (cell.empty() || cell.find_first_not_of("-: ") != std::string::npos) return false;
    }
    return !cells.empty();
}

// What is open while the lines are read, and the blocks made so far.
struct Parser {
    std::vector<ChatBlock> out;
    std::vector<std::string> paragraph;
    std::vector<std::string> bullets;
    std::vector<std::string> numbered;
    // Set when a numbered list opens. The numbers of later items are dropped, so "3. a" and "7. b"
    // give start 3 and two items.
    int start = 1;
    std::vector<std::vector<std::string>> table;
    // Has a value from the opening fence on, even before the first code line, so an empty fence
    // still yields a block.
    std::optional<std::vector<std::string>> code;

    void flush() {
        if (!paragraph.empty()) out.push_back(ChatBlock::paragraph(joined(paragraph, "\n")));
        if (!bullets.empty()) out.push_back(ChatBlock::bullets(bullets));
        if (!numbered.empty()) out.push_back(ChatBlock::numbered(numbered, start));
        // A single row is no table: "| a | b |" alone becomes the paragraph "a · b".
        if (table.size() == 1) {
            out.push_back(ChatBlock::paragraph(joined(table.front(), " · ")));
        } else if (table.size() > 1) {
            std::vector<std::vector<std::string>> rows(table.begin() + 1, table.end());
            out.push_back(ChatBlock::table(table.front(), std::move(rows)));
        }
        paragraph.clear();
        bullets.clear();
        numbered.clear();
        table.clear();
    }

    void line(std::string_view raw) {
        const std::string_view trimmed = UnicodeText::trimmingBlanks(raw);
        // Tested before the other rules, so blank lines, bars and hashes inside a fence stay code.
        // The raw line is stored to keep its indentation.
        if (code) {
            if (isFence(trimmed)) {
                out.push_back(ChatBlock::code(joined(*code, "\n")));
                code.reset();
            } else {
                code->emplace_back(raw);
            }
            return;
        }
        if (isFence(trimmed)) {
            flush();
            code.emplace();
            return;
        }
        if (trimmed.empty()) {
            flush();
            return;
        }
        if (trimmed.starts_with('|')) {
            std::vector<std::string> cells = ChatBlock::cells(trimmed);
            // Never stored, so flush can take row 0 as the header and everything after it as data.
            if (isSeparatorRow(cells)) return;
            if (table.empty()) flush();
            table.push_back(std::move(cells));
            return;
        }
        if (!table.empty()) flush();
        if (std::optional<std::string> item = ChatBlock::bullet(trimmed)) {
            if (bullets.empty()) flush();
            bullets.push_back(std::move(*item));
            return;
        }
        if (auto numberedItem = ChatBlock::number(trimmed)) {
            if (numbered.empty()) {
                flush();
                start = numberedItem->first;
            }
            numbered.push_back(std::move(numberedItem->second));
            return;
        }
        // Read from the raw line, because trimming has removed the indentation. An indented line
        // continues the last item of an open list.
        const bool indented = raw.starts_with("  ");
        if (indented && !bullets.empty()) {
            bullets.back() += " " + std::string(trimmed);
            return;
        }
        if (indented && !numbered.empty()) {
            numbered.back() += " " + std::string(trimmed);
            return;
        }
        // An open paragraph is not flushed here, so consecutive plain lines gather into one block.
        if (!bullets.empty() || !numbered.empty()) flush();
        if (trimmed.starts_with('#')) {
            flush();
            // A heading becomes a bold paragraph: "## Totals" gives "**Totals**", and hashes alone
            // give no block.
            std::string_view heading = trimmed;
            while (heading.starts_with('#')) heading.remove_prefix(1);
            heading = UnicodeText::trimmingBlanks(heading);
            if (!heading.empty()) out.push_back(ChatBlock::paragraph("**" + std::string(heading) + "**"));
            return;
        }
        paragraph.emplace_back(trimmed);
    }
};

} // namespace

std::vector<ChatBlock> ChatBlock::parse(std::string_view text) {
    Parser parser;
    if (text.empty()) return parser.out;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find('\n', begin);
        parser.line(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    // A fence left open at the end still gives its code. Opening it flushed everything older, so
    // the flush below cannot put earlier text after it.
    if (parser.code) parser.out.push_back(ChatBlock::code(joined(*parser.code, "\n")));
    parser.flush();
    return parser.out;
}

std::string ChatBlock::csv(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows) {
    const auto line = [](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            std::string cell = cells[i];
            // The search resumes at the erased spot, so "****" vanishes whole, while "***" leaves
            // one star.
            for (std::size_t at = cell.find("**"); at != std::string::npos; at = cell.find("**", at)) cell.erase(at, 2);
            if (i) text += ',';
            text += csvField(cell);
        }
        return text;
    };
    std::string text = line(header);
    for (const auto& row : rows) text += "\n" + line(row);
    return text;
}

std::vector<std::string> ChatBlock::cells(std::string_view line) {
    if (line.starts_with('|')) line.remove_prefix(1);
    if (line.ends_with('|')) line.remove_suffix(1);
    std::vector<std::string> result;
    std::size_t begin = 0;
    // Empty cells are kept, so later cells stay in their columns: "|a||b|" gives "a", an empty
    // cell and "b".
    while (true) {
        const std::size_t bar = line.find('|', begin);
        const std::string_view piece =
            line.substr(begin, bar == std::string_view::npos ? std::string_view::npos : bar - begin);
        result.emplace_back(UnicodeText::trimmingBlanks(piece));
        if (bar == std::string_view::npos) break;
        begin = bar + 1;
    }
    return result;
}

std::optional<std::string> ChatBlock::bullet(std::string_view line) {
    // The blank belongs to the marker, so "**bold** text" and "-5" are not taken for bullets.
    for (std::string_view marker : {"- ", "* ", "• ", "+ "}) {
        if (line.starts_with(marker)) return std::string(UnicodeText::trimmingBlanks(line.substr(marker.size())));
    }
    return std::nullopt;
}

std::optional<std::pair<int, std::string>> ChatBlock::number(std::string_view line) {
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    // Three digits at most keep stoi in range and leave a line such as "2024. Results" as plain
    // text.
    if (digits == 0 || digits > 3) return std::nullopt;
    const std::string_view rest = line.substr(digits);
    if (!rest.starts_with(". ") && !rest.starts_with(") ")) return std::nullopt;
    // For "10) item", digits is 2 and rest is ") item"; skipping two characters of rest leaves
    // "item".
    return std::pair<int, std::string>(std::stoi(std::string(line.substr(0, digits))),
                                       std::string(UnicodeText::trimmingBlanks(rest.substr(2))));
}

} // namespace kelvo
