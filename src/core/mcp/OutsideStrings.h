#pragma once

#include <cstddef>
#include <string_view>

namespace kelvo {

/// Walks the JSON text `text` from `from`, calling `visit(at)` for each byte outside its strings
/// (their quotes and escapes skipped); `visit` gives the position to go on from, `at` to take the
/// next byte, or `text.size()` to stop. For scanners of a request's text that the reader has
/// read already, so the text is sound JSON.
template <typename Visit>
void walkOutsideStrings(std::string_view text, std::size_t from, Visit&& visit) {
    bool inString = false;
    for (std::size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        at = visit(at);
    }
}

} // namespace kelvo
