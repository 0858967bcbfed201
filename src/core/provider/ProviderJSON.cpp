#include "core/provider/ProviderJSON.h"

#include <unicode/unistr.h>

#include <algorithm>

#include "core/base/Uuid.h"

namespace kelvo::ProviderJSON {

JSONValue parseReply(std::string_view body) { return JSONValue::parse(body, maxReplyValues); }

std::optional<std::string> text(const JSONValue& value, std::string_view key) {
    const JSONValue* member = value[key];
    return member ? member->string() : std::nullopt;
}

std::int64_t count(const JSONValue* value, std::string_view key) {
    if (value == nullptr) return 0;
    const JSONValue* member = (*value)[key];
    if (member == nullptr) return 0;
    // A negative count is nonsense from the provider; as a cost it would pay money back.
    return std::max<std::int64_t>(member->integer().value_or(0), 0);
}

const JSONValue::Array& array(const JSONValue& value, std::string_view key) {
    static const JSONValue::Array empty;
    const JSONValue* member = value[key];
    const JSONValue::Array* elements = member ? member->array() : nullptr;
    return elements ? *elements : empty;
}

std::string callID(std::optional<std::string> id) { return id ? std::move(*id) : Uuid::random().toString(); }

std::string utf8Prefix(std::string_view data, std::size_t limit) {
    const std::size_t length = std::min(data.size(), limit);
    std::string text;
    icu::UnicodeString::fromUTF8(icu::StringPiece(data.data(), static_cast<std::int32_t>(length))).toUTF8String(text);
    return text;
}

bool isEffortLevel(std::string_view effort) noexcept {
    return effort == "low" || effort == "medium" || effort == "high";
}

} // namespace kelvo::ProviderJSON
