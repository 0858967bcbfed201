#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/json/DecodingError.h"
#include "core/base/EnumCases.h"
#include "core/json/JsonFields.h"
#include "core/json/JsonNode.h"
#include "core/json/JsonPullReader.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace kelvo {

/// What a decoder may need beyond the JSON value itself: texts a caller hands down to nested
/// decoders (the books file passes the day it was saved under "kelvo.savedOn", as
/// "YYYY-MM-DD"). Most decoding needs none of it.
struct DecodeContext {
    std::map<std::string, std::string, std::less<>> userInfo;
};

/// How values of type `T` are written to and read from JSON. Specialise it for a type of your
/// own with:
///
///     static void encode(JsonWriter& writer, const T& value);
///     static T decode(JsonNode node, DecodeContext& context);   // throws DecodingError
///
/// Provided here: bool, integers, double, std::string, std::optional, std::vector,
/// std::map<std::string, T>, enumerations with named cases (`NamedEnum`, coded as the case
/// name), enumerations with payload (`std::variant` of alternatives that each have a static
/// `jsonCase` name, coded as an object with one key naming the case), and records (types with a
/// static `jsonFields()`, see JsonFields.h).
template <typename T>
struct JsonCoding;

/// A record: a type that lists its fields with `jsonFieldList` in a static `jsonFields()`.
template <typename T>
concept JsonRecord = requires { T::jsonFields(); };

/// A case of an enumeration with payload: a record (possibly without fields) that names its case
/// in a static `jsonCase`.
template <typename T>
concept JsonCaseRecord = requires {
    { T::jsonCase } -> std::convertible_to<std::string_view>;
};

namespace detail {

/// A wrong-kind error: "expected a number, found a string".
[[nodiscard]] DecodingError wrongType(std::string_view expected, JsonNode found);
[[nodiscard]] bool decodeBool(JsonNode node);
[[nodiscard]] std::int64_t decodeSigned(JsonNode node, std::int64_t min, std::int64_t max);
[[nodiscard]] std::uint64_t decodeUnsigned(JsonNode node, std::uint64_t max);
[[nodiscard]] double decodeDouble(JsonNode node);
[[nodiscard]] std::string_view decodeString(JsonNode node);
/// Checks `node` is an array; decoders then walk its elements.
void expectArray(JsonNode node);
/// Checks `node` is an object.
void expectObject(JsonNode node);
/// Writes the fields of a record (not the braces) in their list's key order.
void encodeFields(JsonWriter& writer, const void* record, const JsonFieldEntry* fields, std::size_t count);
/// Reads the fields of a record from an object into `record`, which holds its initial values.
void decodeFields(JsonNode node, void* record, const JsonFieldEntry* fields, std::size_t count,
                  DecodeContext& context);
/// Writes the text of an enumeration case; throws `JsonError` when the value has no name.
void encodeCaseName(JsonWriter& writer, std::string_view name);
/// The case of a payload enumeration: the index in `names` of the one key of `node` that names a
/// case. Throws `DecodingError` (`caseCount`) unless exactly one key does.
[[nodiscard]] std::size_t findPayloadCase(JsonNode node, const std::string_view* names, std::size_t count);
[[noreturn]] void throwUnknownCase(std::string_view text);
/// Reads the fields of a record from the pull reader into `record`, which holds its initial
/// values; misses (`JsonFastPathMiss`) on anything the document decoding might read otherwise:
/// a repeated key, a missing required key, a null for a required field. `present`, when given,
/// gets a bit per field (`count` bits, 64 a word) set for each field read with a value.
void decodeFieldsFast(JsonPullReader& reader, void* record, const JsonFieldEntry* fields, std::size_t count,
                      DecodeContext& context, std::uint64_t* present = nullptr);
/// A whole number written as plain digits, within [min, max]; misses otherwise.
[[nodiscard]] std::int64_t readSignedFast(JsonPullReader& reader, std::int64_t min, std::int64_t max);
[[nodiscard]] std::uint64_t readUnsignedFast(JsonPullReader& reader, std::uint64_t max);

template <typename T, typename Function>
T decodeElement(std::size_t index, Function&& function) {
    try {
        return function();
    } catch (DecodingError& error) {
        error.prependIndex(index);
        throw;
    }
}

template <typename T, typename Function>
T decodeMemberValue(std::string_view key, Function&& function) {
    try {
        return function();
    } catch (DecodingError& error) {
        error.prependKey(key);
        throw;
    }
}

} // namespace detail

template <>
struct JsonCoding<bool> {
    using StandardCoding = void;
    static void encode(JsonWriter& writer, bool value) { writer.writeBool(value); }
    static bool decode(JsonNode node, DecodeContext&) { return detail::decodeBool(node); }
};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct JsonCoding<T> {
    using StandardCoding = void;
    static void encode(JsonWriter& writer, T value) {
        if constexpr (std::is_signed_v<T>) {
            writer.writeInt(value);
        } else {
            writer.writeUInt(value);
        }
    }
    static T decode(JsonNode node, DecodeContext&) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<T>(detail::decodeSigned(node, std::numeric_limits<T>::min(),
                                                       std::numeric_limits<T>::max()));
        } else {
            return static_cast<T>(detail::decodeUnsigned(node, std::numeric_limits<T>::max()));
        }
    }
};

template <>
struct JsonCoding<double> {
    static void encode(JsonWriter& writer, double value) { writer.writeDouble(value); }
    static double decode(JsonNode node, DecodeContext&) { return detail::decodeDouble(node); }
};

template <>
struct JsonCoding<std::string> {
    using StandardCoding = void;
    static void encode(JsonWriter& writer, const std::string& value) { writer.writeString(value); }
    static std::string decode(JsonNode node, DecodeContext&) {
        return std::string(detail::decodeString(node));
    }
};

template <typename T>
struct JsonCoding<std::optional<T>> {
    using StandardCoding = void;
    static void encode(JsonWriter& writer, const std::optional<T>& value) {
        if (value) {
            JsonCoding<T>::encode(writer, *value);
        } else {
            writer.writeNull();
        }
    }
    static std::optional<T> decode(JsonNode node, DecodeContext& context) {
        if (node.isNull()) {
            return std::nullopt;
        }
        return JsonCoding<T>::decode(node, context);
    }
};

template <typename T>
struct JsonCoding<std::vector<T>> {
    using StandardCoding = void;
    static void encode(JsonWriter& writer, const std::vector<T>& values) {
        writer.beginArray();
        for (const auto& value : values) {
            JsonCoding<T>::encode(writer, value);
        }
        writer.endArray();
    }
    static std::vector<T> decode(JsonNode node, DecodeContext& context) {
        detail::expectArray(node);
        std::vector<T> values;
        values.reserve(node.size());
        std::size_t index = 0;
        for (JsonNode element : node) {
            values.push_back(detail::decodeElement<T>(index++, [&] { return JsonCoding<T>::decode(element, context); }));
        }
        return values;
    }
};

template <typename T>
struct JsonCoding<std::map<std::string, T>> {
    static void encode(JsonWriter& writer, const std::map<std::string, T>& values) {
        writer.beginObject();
        for (const auto& [key, value] : values) {
            writer.writeKey(key);
            JsonCoding<T>::encode(writer, value);
        }
        writer.endObject();
    }
    /// A key given twice keeps the value given last.
    static std::map<std::string, T> decode(JsonNode node, DecodeContext& context) {
        detail::expectObject(node);
        std::map<std::string, T> values;
        for (JsonNode child : node) {
            const std::string_view key = child.ownKey();
            values.insert_or_assign(std::string(key), detail::decodeMemberValue<T>(key, [&] {
                                        return JsonCoding<T>::decode(child, context);
                                    }));
        }
        return values;
    }
};

template <NamedEnum E>
struct JsonCoding<E> {
    using StandardCoding = void;
    static void encode(JsonWriter& writer, E value) { detail::encodeCaseName(writer, enumName(value)); }
    static E decode(JsonNode node, DecodeContext&) {
        const std::string_view text = detail::decodeString(node);
        if (auto value = enumFromName<E>(text)) {
            return *value;
        }
        detail::throwUnknownCase(text);
    }
};

/// An enumeration with payload: `{"caseName": payload}`. Reading counts the keys that name a case
/// (other keys are ignored) and needs exactly one.
template <JsonCaseRecord... Cases>
struct JsonCoding<std::variant<Cases...>> {
    using Variant = std::variant<Cases...>;
    static constexpr std::string_view names[] = {std::string_view(Cases::jsonCase)...};

    static void encode(JsonWriter& writer, const Variant& value) {
        writer.beginObject();
        std::visit(
            [&](const auto& payload) {
                using Case = std::decay_t<decltype(payload)>;
                writer.writeKey(Case::jsonCase);
                JsonCoding<Case>::encode(writer, payload);
            },
            value);
        writer.endObject();
    }

    static Variant decode(JsonNode node, DecodeContext& context) {
        const std::size_t index = detail::findPayloadCase(node, names, sizeof...(Cases));
        return decodeCase(node, index, context, std::index_sequence_for<Cases...>{});
    }

private:
    template <std::size_t I>
    static Variant decodeAlternative(JsonNode payload, DecodeContext& context) {
        using Case = std::variant_alternative_t<I, Variant>;
        return Variant(std::in_place_index<I>, JsonCoding<Case>::decode(payload, context));
    }

    template <std::size_t... I>
    static Variant decodeCase(JsonNode node, std::size_t index, DecodeContext& context,
                              std::index_sequence<I...>) {
        using Decoder = Variant (*)(JsonNode, DecodeContext&);
        static constexpr Decoder decoders[] = {&decodeAlternative<I>...};
        const std::string_view key = names[index];
        const JsonNode payload = *node.find(key);
        return detail::decodeMemberValue<Variant>(key, [&] { return decoders[index](payload, context); });
    }
};

template <JsonRecord T>
struct JsonCoding<T> {
    using StandardCoding = void;
    static constexpr auto fields = T::jsonFields();

    static void encode(JsonWriter& writer, const T& value) {
        writer.beginObject();
        detail::encodeFields(writer, &value, fields.entries.data(), fields.entries.size());
        writer.endObject();
    }
    static T decode(JsonNode node, DecodeContext& context) {
        T value{};
        detail::decodeFields(node, &value, fields.entries.data(), fields.entries.size(), context);
        return value;
    }
};

/// How values of type `T` are read from a `JsonPullReader`, the fast road for large files (see
/// `tryDecodeJsonFast`). Specialised for the types the books file holds in bulk; any other type
/// takes its value's text and reads it through its `JsonCoding`, which gives the same value.
/// A fast decoder never reports an error itself: when the value is not what it expects, it
/// misses (`JsonPullReader::miss()`) and the whole text is read the thorough way instead.
/// Whether `T` is coded by one of the general codings above (not by a coding of its own, which
/// the fast decoders below would bypass).
template <typename T>
concept StandardJsonCoding = requires { typename JsonCoding<T>::StandardCoding; };

template <typename T>
struct JsonFastCoding {
    static T decode(JsonPullReader& reader, DecodeContext& context) {
        const JsonDocument document = JsonReader::parse(reader.skipValue());
        return JsonCoding<T>::decode(document.root(), context);
    }
};

/// Whether values of type `T` can be read in place (`JsonFastCoding<T>::decodeInto`), as
/// records can; lists use it to spare a move of each element.
template <typename T>
concept JsonFastInPlace = requires(JsonPullReader& reader, T& value, DecodeContext& context) {
    JsonFastCoding<T>::decodeInto(reader, value, context);
};

template <>
struct JsonFastCoding<bool> {
    static bool decode(JsonPullReader& reader, DecodeContext&) { return reader.readBool(); }
};

template <std::integral T>
    requires(!std::same_as<T, bool>) && StandardJsonCoding<T>
struct JsonFastCoding<T> {
    static T decode(JsonPullReader& reader, DecodeContext&) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<T>(
                detail::readSignedFast(reader, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            return static_cast<T>(detail::readUnsignedFast(reader, std::numeric_limits<T>::max()));
        }
    }
};

template <>
struct JsonFastCoding<std::string> {
    static std::string decode(JsonPullReader& reader, DecodeContext&) { return std::string(reader.readString()); }
};

template <typename T>
    requires StandardJsonCoding<std::optional<T>>
struct JsonFastCoding<std::optional<T>> {
    static std::optional<T> decode(JsonPullReader& reader, DecodeContext& context) {
        if (reader.skipNull()) {
            return std::nullopt;
        }
        return JsonFastCoding<T>::decode(reader, context);
    }
};

template <typename T>
    requires StandardJsonCoding<std::vector<T>>
struct JsonFastCoding<std::vector<T>> {
    /// The elements are gathered in a buffer kept per thread, so the vector is allocated once at
    /// its exact size (books hold hundreds of thousands of small ones, such as entries' lines).
    static constexpr std::size_t kKeptSpare = 256;

    static std::vector<T> decode(JsonPullReader& reader, DecodeContext& context) {
        thread_local std::vector<T> spare;
        std::vector<T> gathered = std::move(spare); // a nested vector of T finds it empty
        gathered.clear();
        reader.readArray([&] {
            if constexpr (JsonFastInPlace<T>) {
                JsonFastCoding<T>::decodeInto(reader, gathered.emplace_back(), context);
            } else {
                gathered.push_back(JsonFastCoding<T>::decode(reader, context));
            }
        });
        std::vector<T> values(std::make_move_iterator(gathered.begin()), std::make_move_iterator(gathered.end()));
        gathered.clear();
        if (gathered.capacity() <= kKeptSpare) {
            spare = std::move(gathered); // a large one is let go rather than held for the thread's life
        }
        return values;
    }
};

template <NamedEnum E>
    requires StandardJsonCoding<E>
struct JsonFastCoding<E> {
    static E decode(JsonPullReader& reader, DecodeContext&) {
        if (auto value = enumFromName<E>(reader.readString())) {
            return *value;
        }
        JsonPullReader::miss();
    }
};

template <JsonRecord T>
    requires StandardJsonCoding<T>
struct JsonFastCoding<T> {
    static constexpr auto fields = T::jsonFields();

    static T decode(JsonPullReader& reader, DecodeContext& context) {
        T value{};
        decodeInto(reader, value, context);
        return value;
    }
    /// Fills `value`, which holds a default-constructed record, in place (lists of records use
    /// it to spare a move of each record).
    static void decodeInto(JsonPullReader& reader, T& value, DecodeContext& context) {
        detail::decodeFieldsFast(reader, &value, fields.entries.data(), fields.entries.size(), context);
    }
};

/// The value of type `T` in JSON `text` read the fast way, or nothing when the fast road cannot
/// be sure of it (then `decodeJson` gives the value or the exact error). Meant for large texts
/// this program wrote: no document is built, records are filled straight from the text.
template <typename T>
[[nodiscard]] std::optional<T> tryDecodeJsonFast(std::string_view text, DecodeContext& context) {
    try {
        JsonPullReader reader(text);
        std::optional<T> value(JsonFastCoding<T>::decode(reader, context));
        reader.finish();
        return value;
    } catch (const JsonFastPathMiss&) {
        return std::nullopt;
    } catch (const Error&) {
        return std::nullopt; // a value read the thorough way failed: that way reports it
    }
}

/// `value` as JSON text (compact unless `options` say otherwise); throws `JsonError` for values
/// JSON cannot hold (a non-finite double, a string that is not UTF-8).
///
/// The buffer is sized from the last text of the same type written on this thread, so saving
/// the same books again does not regrow (and copy) a hundred-megabyte string step by step.
template <typename T>
[[nodiscard]] std::string encodeJson(const T& value, JsonWriteOptions options = {}) {
    thread_local std::size_t lastSize = 0;
    JsonWriter writer(options, lastSize + lastSize / 8);
    JsonCoding<T>::encode(writer, value);
    std::string text = writer.take();
    lastSize = text.size();
    return text;
}

/// The value of type `T` in `node`; throws `DecodingError`.
template <typename T>
[[nodiscard]] T decodeJson(JsonNode node, DecodeContext& context) {
    return JsonCoding<T>::decode(node, context);
}

/// The value of type `T` in JSON `text`; throws `JsonError` for malformed text and
/// `DecodingError` for a value that is not a `T`.
template <typename T>
[[nodiscard]] T decodeJson(std::string_view text) {
    const JsonDocument document = JsonReader::parse(text);
    DecodeContext context;
    return JsonCoding<T>::decode(document.root(), context);
}

} // namespace kelvo
