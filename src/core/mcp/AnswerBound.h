#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JSONValue.h"

/// The bound on one tool answer of the MCP server: no text in it is longer than `longestText`
/// characters, so an answer holds at most that many per text of the rows a tool lists (each
/// tool caps its rows). A longer text (a memo pasted whole, a long note) is cut, followed by a
/// note of its full length and how to read the rest: a reading tool, called again with the same
/// arguments and `text_from`, shows every long text from that character on.
namespace kelvo::AnswerBound {

/// The most characters (Unicode scalars) of one text in an answer.
inline constexpr std::size_t longestText = 10'000;

/// The argument of reading tools that reads on in long texts.
inline constexpr std::string_view argument = "text_from";

/// The sentence the description of a tool ends with; `readsOn` for a reading tool, which takes
/// `text_from`.
[[nodiscard]] std::string description(bool readsOn);

/// The schema of `text_from`.
[[nodiscard]] JSONValue argumentSchema();

/// Where a call asks long texts to start: `text_from` of `arguments` when it is a whole number
/// of 0 or more, else 0. Throws `ToolError` for a value that is not one.
[[nodiscard]] std::size_t from(const JSONValue* value);

/// `answer` with every text longer than `longestText` characters shown from character `from`,
/// at most `longestText` characters of it, followed by the note. `readsOn`: the tool takes
/// `text_from` (else the note says how much was left out).
[[nodiscard]] JSONValue bounded(const JSONValue& answer, std::size_t from, bool readsOn);

} // namespace kelvo::AnswerBound
