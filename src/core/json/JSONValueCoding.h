#pragma once

#include "core/json/JSONValue.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

/// A loose JSON tree inside a record (a provider-format message kept in a chat thread): written
/// as the tree itself, read back as whatever JSON stands there. Numbers pass through doubles,
/// as everywhere in `JSONValue`.
template <>
struct JsonCoding<JSONValue> {
    static void encode(JsonWriter& writer, const JSONValue& value);
    static JSONValue decode(JsonPullReader& reader, DecodeContext& context);
};

} // namespace kelvo
