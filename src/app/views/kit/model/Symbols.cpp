/*
 * Reads the tab-separated icon table and looks symbol names up in it, shortening an unknown name
 * step by step until an entry or the placeholder is found. File names are checked once, while
 * parsing, so a lookup in a parsed table returns only names that passed or the placeholder.
 */
#include "app/views/kit/model/Symbols.h"

#include <cctype>

namespace kelvo::Symbols {

namespace {

// The part between folder and extension may hold no dot or slash, so "outline/../x.svg" is
// refused.
bool plainFileName(std::string_view file) {
    std::string_view rest;
    if (file.starts_with("outline/"))
        rest = file.substr(8);
    else if (file.starts_with("filled/"))
        rest = file.substr(7);
    else
        return false;
    if (!rest.ends_with(".svg") || rest.size() <= 4) return false;
    for (char c : rest.substr(0, rest.size() - 4))
        if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '-'))
            return false;
    return true;
}

// Takes off one part per call: "bell.badge.fill" gives "bell.badge", then "bell".
std::optional<std::string> withoutSuffix(std::string_view name) {
    for (std::string_view suffix : {".fill", ".circle", ".square"}) {
        if (name.ends_with(suffix)) return std::string(name.substr(0, name.size() - suffix.size()));
    }
    if (const auto badge = name.find(".badge"); badge != std::string_view::npos)
        return std::string(name.substr(0, badge));
    return std::nullopt;
}

} // namespace

Table parse(std::string_view text) {
    Table table;
    bool header = true;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Otherwise a mirror column ending a CRLF line would read "yes\r" and not match "yes".
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (header) {
            header = false;
            continue;
        }
        const auto first = line.find('\t');
        if (first == std::string_view::npos) continue;
        const auto second = line.find('\t', first + 1);
        const std::string_view name = line.substr(0, first);
        const std::string_view file =
            line.substr(first + 1, second == std::string_view::npos ? line.npos : second - first - 1);
        // A row without a third column counts as not mirrored.
        const std::string_view mirror = second == std::string_view::npos ? std::string_view() : line.substr(second + 1);
        if (name.empty() || !plainFileName(file)) continue;
        // A later row with the same name replaces the earlier one.
        table[std::string(name)] = Entry{std::string(file), mirror == "yes"};
    }
    return table;
}

// Each failed pass makes the name shorter, so the loop ends; exact holds only for a hit on the
// first pass.
Lookup resolve(const Table& table, std::string_view name) {
    std::string current(name);
    bool exact = true;
    while (true) {
        if (auto found = table.find(current); found != table.end()) return {found->second, exact};
        exact = false;
        auto shorter = withoutSuffix(current);
        if (!shorter) break;
        current = std::move(*shorter);
    }
    return {Entry{std::string(placeholderFile), false}, false};
}

} // namespace kelvo::Symbols
