/*
 * Converts a JSONValue tree to and from the streaming JSON writer and reader, so loose JSON can
 * sit inside a typed record. Both directions switch on the kind of the value at hand and call
 * themselves for each element or member, so recursion is as deep as the nesting. Decoding passes
 * the context down unchanged and gathers an object's members in a vector before building the
 * object from them in one step.
 */
#include "core/json/JSONValueCoding.h"

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonPullReader.h"
#include "core/json/JsonWriter.h"

namespace kelvo {

void JsonCoding<JSONValue>::encode(JsonWriter& writer, const JSONValue& value) {
    switch (value.kind()) {
    case JSONValue::Kind::null: writer.writeNull(); return;
    // The accessors return empty or nullptr for any other kind, so each dereference here relies on
    // the case just matched.
    case JSONValue::Kind::boolean: writer.writeBool(*value.flag()); return;
    case JSONValue::Kind::number: {
        // The same text the tree writes on its own (whole numbers without a fraction).
        writer.writeNumber(value.text());
        return;
    }
    case JSONValue::Kind::string: writer.writeString(*value.stringView()); return;
    case JSONValue::Kind::array:
        writer.beginArray();
        for (const JSONValue& element : *value.array()) encode(writer, element);
        writer.endArray();
        return;
    case JSONValue::Kind::object:
        writer.beginObject();
        // Members come out in the object's sorted key order, so {"b":1,"a":2} is written back with
        // "a" first.
        for (const auto& [key, member] : *value.object()) {
            writer.writeKey(key);
            encode(writer, member);
        }
        writer.endObject();
        return;
    }
}

JSONValue JsonCoding<JSONValue>::decode(JsonPullReader& reader, DecodeContext& context) {
    switch (reader.peek()) {
    case JsonKind::null: (void)reader.skipNull(); return JSONValue();
    case JsonKind::boolean: return JSONValue(reader.readBool());
    // The number's text is parsed into a double, so 9007199254740993 (2^53 + 1) comes back as
    // 9007199254740992.
    case JsonKind::number: return JSONValue::parse(reader.readNumber());
    case JsonKind::string: return JSONValue(std::string(reader.readString()));
    case JsonKind::array: {
        JSONValue::Array elements;
        reader.readArray([&](std::size_t index) {
            // Taken before the element is decoded, because decoding moves the reader past its
            // start.
            const std::size_t at = reader.offset();
            elements.push_back(detail::decodeElement<JSONValue>(index, at, [&] { return decode(reader, context); }));
        });
        return JSONValue(std::move(elements));
    }
    case JsonKind::object: {
        // Sorted once when read; a key given twice is refused, as a record's field is.
        std::vector<JSONValue::Object::value_type> members;
        std::vector<std::size_t> valueOffsets;
        reader.readMembers([&] {
            std::string key(reader.readKey()); // the key's view lives only until the next string is read
            const std::size_t at = reader.offset();
            valueOffsets.push_back(at);
            JSONValue member = detail::decodeMemberValue<JSONValue>(key, at, [&] { return decode(reader, context); });
            members.emplace_back(std::move(key), std::move(member));
        });
        std::size_t repeat = 0;
        std::optional<JSONValue::Object> object = JSONValue::Object::fromDistinctMembers(members, repeat);
        // An empty result means a key was given twice; the error carries that key and the offset
        // of a value, not of a key.
        if (!object) throw detail::repeatedKey(members[repeat].first, valueOffsets[repeat]);
        return JSONValue(std::move(*object));
    }
    }
    return JSONValue();
}

} // namespace kelvo
