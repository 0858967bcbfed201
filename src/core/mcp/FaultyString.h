#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// The string of a JSON text in which the reader found a fault of its content (a bad escape, a
/// lone surrogate, bytes that are not UTF-8, an unescaped control character), so that a request
/// refused for it can be answered with the field it names. Found by walking the text's structure
/// up to the fault: the text before the string need only be well-formed in its brackets,
/// separators and quotes.
struct FaultyString {
    /// The member the string is or belongs to, as a path from the top: "params.arguments.memo",
    /// "params.arguments.lines[2].memo"; empty for a string at the top of the text.
    std::string path;
    /// Whether the string is a key (of the object `path` names) rather than a value.
    bool isKey = false;
    /// The byte of its opening quote and the byte of its closing quote.
    std::size_t begin = 0;
    std::size_t end = 0;

    /// The closed string of `text` whose quotes hold the byte `offset` (its opening quote
    /// included); none when that byte lies outside every string, the string is not closed, or the
    /// text before it is not shaped as JSON.
    [[nodiscard]] static std::optional<FaultyString> at(std::string_view text, std::size_t offset);

    /// The path of the member or element whose value is the number or literal that starts at byte
    /// `offset` of `text` (a number too large to read, say), as `path` names a string's; none
    /// when no such value starts there or the text before it is not shaped as JSON.
    [[nodiscard]] static std::optional<std::string> valuePath(std::string_view text, std::size_t offset);
};

} // namespace kelvo
