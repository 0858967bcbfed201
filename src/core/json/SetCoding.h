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
    static std::set<T, Compare> decode(JsonNode node, DecodeContext& context) {
        detail::expectArray(node);
        std::set<T, Compare> values;
        std::size_t index = 0;
        for (JsonNode element : node) {
            values.insert(detail::decodeElement<T>(index++, [&] { return JsonCoding<T>::decode(element, context); }));
        }
        return values;
    }
};

} // namespace kelvo
