#include "core/import/CSVTable.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/base/UnicodeText.h"

namespace kelvo {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool blank(std::string_view cell) { return UnicodeText::trimmingBlanks(cell).empty(); }

// The length of the line break at `at` (LF, CR LF, CR), 0 when none stands there.
std::size_t csvLineBreak(std::string_view text, std::size_t at) {
    if (text[at] == '\n') return 1;
    if (text[at] == '\r') return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    return 0;
}

// The length of a line break of the separator count at `at`: the CSV ones, vertical tab, form
// feed, U+0085, U+2028 and U+2029.
std::size_t anyLineBreak(std::string_view text, std::size_t at) {
    if (std::size_t length = csvLineBreak(text, at)) return length;
    if (text[at] == '\v' || text[at] == '\f') return 1;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xC2\x85")) return 2;
    if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) return 3;
    return 0;
}

} // namespace

std::size_t CSVTable::cellBytes(std::size_t size) {
    // A string keeps up to 15 bytes in place; a longer one allocates its size and a terminator.
    constexpr std::size_t inPlace = 15;
    return sizeof(std::string) + (size > inPlace ? size + 1 : 0);
}

CSVTable CSVTable::parse(std::string_view text, std::optional<char> separator) {
    return *parseLimited(text, separator, std::numeric_limits<std::size_t>::max());
}

std::optional<CSVTable> CSVTable::parseWithin(std::string_view text, std::size_t byteLimit) {
    return parseLimited(text, std::nullopt, byteLimit);
}

std::optional<CSVTable> CSVTable::parseLimited(std::string_view text, std::optional<char> separator,
                                               std::size_t byteLimit) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    const char sep = separator.value_or(CSVTable::separator(text));

    CSVTable table;
    std::size_t used = 0;
    bool tooLarge = false;
    std::vector<std::string> row;
    std::string cell;
    bool inQuotes = false;
    const auto endRow = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        if (std::any_of(row.begin(), row.end(), [](const std::string& c) { return !blank(c); })) {
            used += sizeof(row);
            for (std::string& c : row) {
                c = std::string(UnicodeText::trimmingBlanks(c));
                used += cellBytes(c.size());
            }
            if (used > byteLimit)
                tooLarge = true;
            else
                table.rows.push_back(std::move(row));
        }
        row.clear();
    };

    std::size_t i = 0;
    while (i < text.size() && !tooLarge) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    i += 2;
                    continue;
                }
                // The closing quote; what follows is read outside quotes.
                inQuotes = false;
                ++i;
                continue;
            }
            cell += c;
            ++i;
            continue;
        }
        if (c == '"' && blank(cell)) {
            cell.clear();
            inQuotes = true;
            ++i;
        } else if (c == sep) {
            row.push_back(std::move(cell));
            cell.clear();
            // A row of many empty cells costs before it ends: count them as they come.
            if (row.size() * sizeof(std::string) + used > byteLimit) tooLarge = true;
            ++i;
        } else if (std::size_t length = csvLineBreak(text, i)) {
            endRow();
            i += length;
        } else {
            cell += c;
            ++i;
        }
    }
    if (!tooLarge) endRow();
    if (tooLarge) return std::nullopt;
    return table;
}

char CSVTable::separator(std::string_view text) {
    constexpr std::size_t examined = 20;
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size() && lines.size() < examined;) {
        if (std::size_t length = anyLineBreak(text, i)) {
            if (i > start) lines.push_back(text.substr(start, i - start));
            i += length;
            start = i;
        } else {
            ++i;
        }
    }
    if (lines.size() < examined && start < text.size()) lines.push_back(text.substr(start));

    constexpr std::array<char, 4> candidates{',', ';', '\t', '|'};
    const auto countOutsideQuotes = [](std::string_view line, char candidate) {
        std::size_t count = 0;
        bool quoted = false;
        for (const char c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (c == candidate && !quoted)
                ++count;
        }
        return count;
    };
    // The reference line is the first one holding any candidate, so a title line without a
    // separator does not hide the table below it; a candidate the reference line lacks does
    // not score.
    const auto reference = std::find_if(lines.begin(), lines.end(), [&](std::string_view line) {
        return std::any_of(candidates.begin(), candidates.end(),
                           [&](char candidate) { return countOutsideQuotes(line, candidate) > 0; });
    });
    if (reference == lines.end()) return ',';

    char best = ',';
    std::size_t bestScore = 0;
    for (const char candidate : candidates) {
        const std::size_t first = countOutsideQuotes(*reference, candidate);
        if (first == 0) continue;
        std::size_t score = first;
        for (const std::string_view line : lines) score += countOutsideQuotes(line, candidate) == first ? 10 : 0;
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

std::size_t CSVTable::columnCount() const {
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    return width;
}

} // namespace kelvo
