#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/JSONValue.h"

namespace kelvo::ArgumentLimits {

/// The most characters one text argument of a tool may hold: far more than any name, memo,
/// address or note of the books needs, and small enough that no call can swell the books file.
inline constexpr std::size_t maxTextCharacters = 64 * 1024;

/// The argument that carries a whole statement as text ("csv"): the statement reader's own
/// limit bounds it instead.
inline constexpr std::string_view statementText = "csv";

/// Throws `ToolError` naming the first text in `arguments` (at any depth) longer than
/// `maxTextCharacters`, or holding a character that does not show where it stands (a control
/// character other than tab and line breaks, a direction embedding, override or isolate),
/// statement text excepted. Texts are measured in Unicode characters, as the schema's
/// "maxLength" counts them.
void check(const JSONValue& arguments);

/// The numbers of the JSON text `line` (outside its strings) that its reading as binary
/// floating point changes: each one's value as read, and its text as written.
[[nodiscard]] std::vector<std::pair<double, std::string>> inexactNumbers(std::string_view line);

/// Throws `ToolError` naming the first number in `arguments` (at any depth) that `line`, the
/// request's text, wrote with more digits than a JSON number keeps: its value would reach the
/// books rounded. Amounts of any length are exact as texts ("12.50"), which the sentence says.
void checkNumbers(const JSONValue& arguments, std::string_view line);

/// `schema` with "maxLength" `maxTextCharacters` on every text property that has none (statement
/// text excepted), inside objects and array items too, so clients see the limit `check` keeps.
[[nodiscard]] JSONValue documented(JSONValue schema);

} // namespace kelvo::ArgumentLimits
