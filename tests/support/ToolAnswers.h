#pragma once

// Reading tool answers in tests.

#include <string>
#include <string_view>

#include "core/json/JSONValue.h"

namespace kelvo::test {

/// The member `key` of an answer as text: "absent" without the key, "null" for null, "?" for a
/// value that is not text or a number.
inline std::string answerField(const JSONValue& value, std::string_view key) {
    const JSONValue* member = value[key];
    return member == nullptr ? "absent" : member->isNull() ? "null" : member->string().value_or("?");
}

} // namespace kelvo::test
