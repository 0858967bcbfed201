#pragma once

#include <map>
#include <string>

#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/base/Uuid.h"

namespace kelvo {

/// A map keyed by id as a JSON object whose member names are the ids' upper-case texts. Reading
/// accepts names in either letter case and drops, without a message, members whose name is not
/// an id text (the books file format asks for that). Two names for the same id (they can differ
/// only in letter case, in a hand-edited file) keep the value given last, as a repeated key does.
template <typename T>
struct JsonCoding<std::map<Uuid, T>> {
    static void encode(JsonWriter& writer, const std::map<Uuid, T>& values) {
        // Ids order like their upper-case texts, so the members come out in key order.
        writer.beginObject();
        for (const auto& [id, value] : values) {
            const auto text = id.toChars();
            writer.writeKey(std::string_view(text.data(), text.size()));
            JsonCoding<T>::encode(writer, value);
        }
        writer.endObject();
    }
    static std::map<Uuid, T> decode(JsonNode node, DecodeContext& context) {
        detail::expectObject(node);
        std::map<Uuid, T> values;
        for (JsonNode child : node) {
            const std::string_view key = child.ownKey();
            const std::optional<Uuid> id = Uuid::parse(key);
            if (!id) {
                continue;
            }
            values.insert_or_assign(*id, detail::decodeMemberValue<T>(key, [&] {
                                        return JsonCoding<T>::decode(child, context);
                                    }));
        }
        return values;
    }
};

} // namespace kelvo
