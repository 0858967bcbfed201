#pragma once

#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/json/JSONValue.h"

namespace kelvo::SetupTools {

// The value rules the setup tools read their arguments by.

/// A JSON string as given, untrimmed; none for a missing key or any other kind.
[[nodiscard]] inline std::optional<std::string> text(const JSONValue* value) {
    if (value == nullptr || value->kind() != JSONValue::Kind::string) return std::nullopt;
    return value->string();
}

/// A JSON number through its text, or a JSON string with its commas removed; none for any other
/// kind and for text that does not read as a number.
[[nodiscard]] inline std::optional<Decimal> decimal(const JSONValue* value) {
    if (value == nullptr) return std::nullopt;
    const JSONValue::Kind kind = value->kind();
    if (kind != JSONValue::Kind::number && kind != JSONValue::Kind::string) return std::nullopt;
    return value->decimal();
}

} // namespace kelvo::SetupTools
