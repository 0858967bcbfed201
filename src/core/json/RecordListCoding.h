#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/RecordList.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

/// A record list codes as a JSON array of its records, like a vector.
template <typename T>
struct JsonCoding<RecordList<T>> {
    static void encode(JsonWriter& writer, const RecordList<T>& values) {
        writer.beginArray();
        if (writer.keepsRuns()) {
            // Chunk by chunk, each chunk's text kept under the chunk: a chunk the last encoding
            // kept (one this state still shares with it) is copied, not encoded again.
            using Elements = std::pair<const typename RecordList<T>::Element*, std::size_t>;
            values.forEachHeldChunk([&](const auto* first, std::size_t count, std::shared_ptr<const void> chunk) {
                const Elements elements(first, count);
                writer.writeRun(
                    std::move(chunk), count,
                    [](JsonWriter& into, const void* context) {
                        const auto& [data, size] = *static_cast<const Elements*>(context);
                        for (std::size_t i = 0; i < size; ++i) {
                            JsonCoding<T>::encode(into, *data[i]);
                        }
                    },
                    &elements);
            });
        } else {
            for (const auto& value : values) {
                JsonCoding<T>::encode(writer, value);
            }
        }
        writer.endArray();
    }
    static RecordList<T> decode(JsonPullReader& reader, DecodeContext& context) {
        std::vector<typename RecordList<T>::Element> elements;
        decodeJsonArray(reader, [&] {
            if constexpr (JsonInPlace<T>) {
                auto record = std::make_shared<T>();
                JsonCoding<T>::decodeInto(reader, *record, context);
                elements.push_back(std::move(record));
            } else {
                elements.push_back(std::make_shared<const T>(JsonCoding<T>::decode(reader, context)));
            }
        });
        return RecordList<T>::fromElements(std::move(elements));
    }
};

} // namespace kelvo
