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

} // namespace kelvo::SetupTools
