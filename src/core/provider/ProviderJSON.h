#pragma once

// Small readers shared by the two wire formats and the model listing: replies come from
// outside, so every member may be missing or of any kind.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JSONValue.h"

namespace kelvo::ProviderJSON {

/// The most values a provider's reply may hold (every element, member and container counts):
/// chat replies and model lists hold a few thousand, so a reply past this is a broken or hostile
/// server, refused before its tree takes more than about 60 MB.
inline constexpr std::size_t maxReplyValues = 1'000'000;

/// `body` read as JSON within `maxReplyValues`. Throws `JsonError` (`tooLarge` past the budget).
[[nodiscard]] JSONValue parseReply(std::string_view body);

/// The member `key` read as text (a string, or a number's text); none otherwise.
[[nodiscard]] std::optional<std::string> text(const JSONValue& value, std::string_view key);
/// The member `key` read as a token count (a number truncated, or a string of an integer);
/// 0 when missing, unreadable or below zero.
[[nodiscard]] std::int64_t count(const JSONValue* value, std::string_view key);
/// The member `key` when it is an array, else an empty one.
[[nodiscard]] const JSONValue::Array& array(const JSONValue& value, std::string_view key);
/// The call id of a reply, or a fresh upper-case UUID text when it has none.
[[nodiscard]] std::string callID(std::optional<std::string> id);
/// The first `limit` bytes of `data` as UTF-8 text, every invalid sequence (a character cut at
/// the limit too) replaced by U+FFFD.
[[nodiscard]] std::string utf8Prefix(std::string_view data, std::size_t limit);
/// Whether `effort` is one of the levels sent to providers ("low", "medium", "high").
[[nodiscard]] bool isEffortLevel(std::string_view effort) noexcept;

} // namespace kelvo::ProviderJSON
