#pragma once

#include <map>
#include <string>

#include "core/base/Uuid.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"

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
    static std::map<Uuid, T> decode(JsonPullReader& reader, DecodeContext& context) {
        std::map<Uuid, T> values;
        reader.readObject([&](std::string_view keyText) {
            const std::optional<Uuid> id = Uuid::parse(keyText);
            if (!id) {
                reader.skipValue();
                return;
            }
            const auto key = id->toChars(); // the key's view lives only until the next string is read
            const std::size_t at = reader.offset();
            T value = detail::decodeMemberValue<T>(std::string_view(key.data(), key.size()), at,
                                                   [&] { return JsonCoding<T>::decode(reader, context); });
            // Two spellings of one id (upper and lower case) name the same record twice.
            if (!values.emplace(*id, std::move(value)).second) {
                throw detail::repeatedKey(std::string_view(key.data(), key.size()), at);
            }
        });
        return values;
    }
};

} // namespace kelvo
