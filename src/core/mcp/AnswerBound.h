#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JSONValue.h"

/// The bound on one tool answer of the MCP server. No text in it is longer than `longestText`
/// characters: a longer text (a memo pasted whole, a long note) is cut, followed by a note of
/// its full length and how to read the rest. And the answer as written is no longer than
/// `longestAnswer` characters however many texts it holds (26 memos of 9,990 characters each
/// would make 260,000): a longer one is cut the same way. A reading tool, called again with the
/// same arguments and `text_from`, shows every long text from that character on; with
/// `answer_from`, the answer from that character on.
namespace kelvo::AnswerBound {

/// The most characters (Unicode scalars) of one text in an answer.
inline constexpr std::size_t longestText = 10'000;
/// The most characters of an answer as written, its texts already bounded.
inline constexpr std::size_t longestAnswer = 50'000;

/// The argument of reading tools that reads on in long texts.
inline constexpr std::string_view argument = "text_from";
/// The argument of reading tools that reads on in a long answer.
inline constexpr std::string_view answerArgument = "answer_from";

/// The sentence the description of a tool ends with; `readsOn` for a reading tool, which takes
/// `text_from` and `answer_from`.
[[nodiscard]] std::string description(bool readsOn);

/// The schema of `text_from`.
[[nodiscard]] JSONValue argumentSchema();
/// The schema of `answer_from`.
[[nodiscard]] JSONValue answerArgumentSchema();

/// Where a call asks to start: the value of the argument `name` when it is a whole number of 0
/// or more, else 0. Throws `ToolError` for a value that is not one.
[[nodiscard]] std::size_t from(const JSONValue* value, std::string_view name = argument);

/// `answer` with every text longer than `longestText` characters shown from character `from`,
/// at most `longestText` characters of it, followed by the note. `readsOn`: the tool takes
/// `text_from` (else the note says how much was left out).
[[nodiscard]] JSONValue bounded(const JSONValue& answer, std::size_t from, bool readsOn);

/// The written answer `text` when it has at most `longestAnswer` characters; else its part from
/// character `from`, at most `longestAnswer` characters, followed by the note. `readsOn`: the
/// tool takes `answer_from`.
[[nodiscard]] std::string boundedAnswer(std::string_view text, std::size_t from, bool readsOn);

} // namespace kelvo::AnswerBound
