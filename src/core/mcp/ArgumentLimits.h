#pragma once

#include <cstddef>
#include <string_view>

#include "core/json/JSONValue.h"

namespace kelvo::ArgumentLimits {

/// The most characters one text argument of a tool may hold: far more than any name, memo,
/// address or note of the books needs, and small enough that no call can swell the books file.
inline constexpr std::size_t maxTextCharacters = 64 * 1024;

/// The argument that carries a whole statement as text ("csv"): the statement reader's own
/// limit bounds it instead.
inline constexpr std::string_view statementText = "csv";

/// Throws `ToolError` naming the first text in `arguments` (at any depth) longer than
/// `maxTextCharacters`, statement text excepted. Texts are measured in Unicode characters, as
/// the schema's "maxLength" counts them.
void check(const JSONValue& arguments);

/// `schema` with "maxLength" `maxTextCharacters` on every text property that has none (statement
/// text excepted), inside objects and array items too, so clients see the limit `check` keeps.
[[nodiscard]] JSONValue documented(JSONValue schema);

} // namespace kelvo::ArgumentLimits
