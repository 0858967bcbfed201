#pragma once

#include <cstddef>
#include <set>

#include "core/json/JsonCoding.h"

namespace kelvo {

/// A set as a JSON array in the set's own ascending order, so equal sets always give the same
/// text whatever order their elements were added in. Reading takes the array in any order; an
/// element given twice counts once.
template <typename T, typename Compare>
struct JsonCoding<std::set<T, Compare>> {
    static void encode(JsonWriter& writer, const std::set<T, Compare>& values) {
        writer.beginArray();
        for (const auto& value : values) {
            JsonCoding<T>::encode(writer, value);
        }
        writer.endArray();
    }
    static std::set<T, Compare> decode(JsonPullReader& reader, DecodeContext& context) {
        std::set<T, Compare> values;
        decodeJsonArray(reader, [&] { values.insert(JsonCoding<T>::decode(reader, context)); });
        return values;
    }
};

} // namespace kelvo
