/*
 * Builds CSV rows cell by cell, guarding against formulas before quoting, so an added apostrophe
 * lands inside the quotation marks.
 */
#include "core/base/CSVText.h"

#include <algorithm>

namespace kelvo {

namespace {

// "-", digits, then at most one point followed by digits: the form `Format::csv` writes.
bool isPlainNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        // `all_of` is true for an empty range, so the emptiness test is what rejects "-", "-.5"
        // and "-5.".
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(whole) && (point == std::string_view::npos || digits(fraction));
}

} // namespace

std::string csvField(std::string_view field) {
    std::string guarded;
    if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos &&
        !isPlainNumber(field)) {
        guarded = "'";
    }
    guarded += field;
    // Tested on the guarded text: -5,00 is no plain number because of its comma, so it becomes
    // '-5,00 and leaves as "'-5,00".
    if (guarded.find_first_of(",\"\n\r") == std::string::npos) return guarded;
    std::string quoted = "\"";
    for (char c : guarded) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

void appendCSVRow(std::string& text, std::span<const std::string> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += ',';
        text += csvField(cells[i]);
    }
    // Added even when `cells` is empty, which gives a blank line.
    text += '\n';
}

} // namespace kelvo
