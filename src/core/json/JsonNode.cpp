/*
 * Looks up object members and turns value trees back into JSON text. Both jobs branch on the flag
 * for strictly ascending keys: it permits bisection in a lookup and lets members go out in stored
 * order, while other objects need a scan or a sort. `toJson` starts the recursive writer at the
 * document's root.
 */
#include "core/json/JsonNode.h"

#include <algorithm>

#include "core/json/JsonWriter.h"

namespace kelvo {

std::optional<JsonNode> JsonNode::find(std::string_view key) const noexcept {
    if (!isObject()) {
        return std::nullopt;
    }
    const std::size_t count = size();
    if (hasSortedKeys()) {
        std::size_t low = 0;
        std::size_t high = count;
        // A matching key can only lie in [low, high). With 5 members the first probe is index 2,
        // and a smaller key there moves `low` to 3.
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            const int order = keyAt(middle).compare(key);
            if (order == 0) {
                return child(middle);
            }
            if (order < 0) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return std::nullopt;
    }
    // With keys a, b, a, looking up a meets index 2 first, so the later member wins.
    for (std::size_t i = count; i-- > 0;) {
        if (keyAt(i) == key) {
            return child(i);
        }
    }
    return std::nullopt;
}

void writeJsonNode(JsonWriter& writer, JsonNode node) {
    switch (node.kind()) {
    case JsonKind::null: writer.writeNull(); return;
    case JsonKind::boolean: writer.writeBool(node.boolValue()); return;
    case JsonKind::number: writer.writeNumber(node.numberText()); return;
    case JsonKind::string: writer.writeString(node.stringValue()); return;
    case JsonKind::array:
        writer.beginArray();
        for (JsonNode element : node) {
            writeJsonNode(writer, element);
        }
        writer.endArray();
        return;
    case JsonKind::object:
        writer.beginObject();
        if (node.hasSortedKeys()) {
            for (JsonNode value : node) {
                writer.writeKey(value.ownKey());
                writeJsonNode(writer, value);
            }
        } else {
            // Rare: texts from elsewhere. Repeated keys are all written, in their text order.
            std::vector<std::uint32_t> order(node.size());
            for (std::uint32_t i = 0; i < order.size(); ++i) {
                order[i] = i;
            }
            // Only indices are sorted, and stability keeps equal keys in text order: keys b, a, a
            // give the order 1, 2, 0.
            std::stable_sort(order.begin(), order.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return node.keyAt(a) < node.keyAt(b); });
            for (std::uint32_t i : order) {
                JsonNode value = node.child(i);
                writer.writeKey(value.ownKey());
                writeJsonNode(writer, value);
            }
        }
        writer.endObject();
        return;
    }
}

std::string JsonDocument::toJson(const JsonWriteOptions& options) const {
    JsonWriter writer(options, storage_->inputLength + storage_->inputLength / 4);
    writeJsonNode(writer, root());
    return writer.take();
}

} // namespace kelvo
