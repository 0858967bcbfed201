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

#include "core/base/EnumCases.h"
#include "core/json/DecodingError.h"
#include "core/json/JsonFields.h"
#include "core/json/JsonPullReader.h"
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
///     static T decode(JsonPullReader& reader, DecodeContext& context);   // throws DecodingError
///
/// A decoder reads exactly one value from the reader (or throws). Errors name the path of the
/// value and its byte offset: decoders of containers add their key or index on the way out.
///
/// Provided here: bool, integers, double, std::string, std::optional, std::vector,
/// std::map<std::string, T>, enumerations with named cases (`NamedEnum`, coded as the case
/// name), enumerations with payload (`std::variant` of alternatives that each have a static
/// `jsonCase` name, coded as an object with one key naming the case), and records (types with a
/// static `jsonFields()`, see JsonFields.h).
template <typename T>
struct JsonCoding;

/// A record: a type that lists its fields with `jsonFieldList` in a static `jsonFields()`.
/// A record whose coding is compiled once, in its own source file, only declares
/// `jsonFields()` in its header and says so with `jsonFieldsInSource`: the field list then
/// costs nothing to the many files that include the header.
template <typename T>
concept JsonRecord = requires {
    T::jsonFields();
}
|| requires { requires T::jsonFieldsInSource; };

/// A case of an enumeration with payload: a record (possibly without fields) that names its case
/// in a static `jsonCase`.
template <typename T>
concept JsonCaseRecord = requires {
    { T::jsonCase } -> std::convertible_to<std::string_view>;
};

namespace detail {

[[nodiscard]] bool decodeBool(JsonPullReader& reader);
[[nodiscard]] std::int64_t decodeSigned(JsonPullReader& reader, std::int64_t min, std::int64_t max);
[[nodiscard]] std::uint64_t decodeUnsigned(JsonPullReader& reader, std::uint64_t max);
[[nodiscard]] double decodeDouble(JsonPullReader& reader);
[[nodiscard]] std::string_view decodeString(JsonPullReader& reader);
/// Writes the fields of a record (not the braces) in their list's key order.
void encodeFields(JsonWriter& writer, const void* record, const JsonFieldEntry* fields, std::size_t count);
/// Reads the fields of a record from an object into `record`, which holds its initial values.
/// Unknown keys are skipped; a field's key given twice is refused (`repeatedKey`): one of its
/// values would be lost, as a merge or a hand edit that leaves a second "entries" would lose
/// the first one's; so is a key that is a field's name in other letter case or with hidden marks
/// ("entrieS", "entr\u200Bies": `respelledKey`), which no version writes and whose value would
/// be dropped at the next write; null leaves a defaulted field at its initial value. `present`, when given, gets a bit per field (`count`
/// bits, 64 a word) set for each field read with a value.
void decodeFields(JsonPullReader& reader, void* record, const JsonFieldEntry* fields, std::size_t count,
                  DecodeContext& context, std::uint64_t* present = nullptr);
/// Writes the text of an enumeration case; throws `JsonError` when the value has no name.
void encodeCaseName(JsonWriter& writer, std::string_view name);
[[noreturn]] void throwUnknownCase(std::string_view text);
/// The error of a payload enumeration whose object does not name exactly one case.
[[nodiscard]] DecodingError wrongCaseCount();
/// The error of an object that gives `key` twice, the second time at byte `at`; its path ends in
/// the key.
[[nodiscard]] DecodingError repeatedKey(std::string_view key, std::size_t at);
/// The error of an object that gives `key`, the name of `field` in other letter case or with
/// hidden marks, its value at byte `at`; its path ends in the key.
[[nodiscard]] DecodingError respelledKey(std::string_view key, std::string_view field, std::size_t at);
/// The index of `key` in `names`, or `count`.
[[nodiscard]] std::size_t caseIndex(std::string_view key, const std::string_view* names, std::size_t count) noexcept;

/// Runs `function` to read the element at `index` of an array, adding the index (and the
/// element's byte offset, `at`) to an error's path.
template <typename T, typename Function>
T decodeElement(std::size_t index, std::size_t at, Function&& function) {
    try {
        return function();
    } catch (DecodingError& error) {
        error.setOffset(at);
        error.prependIndex(index);
        throw;
    }
}

/// Runs `function` to read the value of member `key` (which starts at byte `at`), adding the
/// key to an error's path.
template <typename T, typename Function>
T decodeMemberValue(std::string_view key, std::size_t at, Function&& function) {
    try {
        return function();
    } catch (DecodingError& error) {
        error.setOffset(at);
        error.prependKey(key);
        throw;
    }
}

/// Reads an enumeration with payload, `{"caseName": payload}`: skips keys that name no case
/// (`names`, `count` of them) and calls `decodeCase(index)` to read the payload of the one that
/// does, giving its result; refuses (`caseCount`) an object that names no case or more than one.
template <typename Value, typename DecodeCase>
Value decodeOneCase(JsonPullReader& reader, const std::string_view* names, std::size_t count, DecodeCase&& decodeCase) {
    std::optional<Value> found;
    std::size_t foundIndex = count;
    const std::size_t objectAt = reader.offset();
    reader.readObject([&](std::string_view key) {
        const std::size_t index = caseIndex(key, names, count);
        if (index == count) {
            reader.skipValue();
            return;
        }
        if (index == foundIndex) {
            throw repeatedKey(names[index], reader.offset());
        }
        if (found) {
            throw wrongCaseCount();
        }
        foundIndex = index;
        const std::size_t at = reader.offset();
        found.emplace(decodeMemberValue<Value>(names[index], at, [&] { return decodeCase(index); }));
    });
    if (!found) {
        DecodingError error = wrongCaseCount();
        error.setOffset(objectAt);
        throw error;
    }
    return std::move(*found);
}

} // namespace detail

template <>
struct JsonCoding<bool> {
    static void encode(JsonWriter& writer, bool value) { writer.writeBool(value); }
    static bool decode(JsonPullReader& reader, DecodeContext&) { return detail::decodeBool(reader); }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct JsonCoding<T> {
    static void encode(JsonWriter& writer, T value) {
        if constexpr (std::is_signed_v<T>) {
            writer.writeInt(value);
        } else {
            writer.writeUInt(value);
        }
    }
    static T decode(JsonPullReader& reader, DecodeContext&) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<T>(
                detail::decodeSigned(reader, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            return static_cast<T>(detail::decodeUnsigned(reader, std::numeric_limits<T>::max()));
        }
    }
};

template <>
struct JsonCoding<double> {
    static void encode(JsonWriter& writer, double value) { writer.writeDouble(value); }
    static double decode(JsonPullReader& reader, DecodeContext&) { return detail::decodeDouble(reader); }
};

template <>
struct JsonCoding<std::string> {
    static void encode(JsonWriter& writer, const std::string& value) { writer.writeString(value); }
    static std::string decode(JsonPullReader& reader, DecodeContext&) {
        return std::string(detail::decodeString(reader));
    }
};

template <typename T>
struct JsonCoding<std::optional<T>> {
    static void encode(JsonWriter& writer, const std::optional<T>& value) {
        if (value) {
            JsonCoding<T>::encode(writer, *value);
        } else {
            writer.writeNull();
        }
    }
    static std::optional<T> decode(JsonPullReader& reader, DecodeContext& context) {
        if (reader.skipNull()) {
            return std::nullopt;
        }
        return JsonCoding<T>::decode(reader, context);
    }
};

/// Whether values of type `T` can be read in place (`JsonCoding<T>::decodeInto`), as records
/// can; lists use it to spare a move of each element.
template <typename T>
concept JsonInPlace = requires(JsonPullReader& reader, T& value, DecodeContext& context) {
    JsonCoding<T>::decodeInto(reader, value, context);
};

/// Reads the elements of an array with `add(index, at)` for each, `at` being the element's byte
/// offset; an error gets the element's index in its path.
template <typename Add>
void decodeJsonArray(JsonPullReader& reader, Add&& add) {
    reader.readArray([&](std::size_t index) {
        const std::size_t at = reader.offset();
        detail::decodeElement<void>(index, at, [&] { add(); });
    });
}

template <typename T>
struct JsonCoding<std::vector<T>> {
    /// The elements are gathered in a buffer kept per thread, so the vector is allocated once at
    /// its exact size (books hold hundreds of thousands of small ones, such as entries' lines).
    static constexpr std::size_t kKeptSpare = 256;

    static void encode(JsonWriter& writer, const std::vector<T>& values) {
        writer.beginArray();
        for (const auto& value : values) {
            JsonCoding<T>::encode(writer, value);
        }
        writer.endArray();
    }
    static std::vector<T> decode(JsonPullReader& reader, DecodeContext& context) {
        thread_local std::vector<T> spare;
        std::vector<T> gathered = std::move(spare); // a nested vector of T finds it empty
        gathered.clear();
        decodeJsonArray(reader, [&] {
            if constexpr (JsonInPlace<T>) {
                JsonCoding<T>::decodeInto(reader, gathered.emplace_back(), context);
            } else {
                gathered.push_back(JsonCoding<T>::decode(reader, context));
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
    /// A key given twice is refused (`repeatedKey`).
    static std::map<std::string, T> decode(JsonPullReader& reader, DecodeContext& context) {
        std::map<std::string, T> values;
        reader.readObject([&](std::string_view keyText) {
            std::string key(keyText); // the key's view lives only until the next string is read
            const std::size_t at = reader.offset();
            T value = detail::decodeMemberValue<T>(key, at, [&] { return JsonCoding<T>::decode(reader, context); });
            if (values.contains(key)) {
                throw detail::repeatedKey(key, at);
            }
            values.emplace(std::move(key), std::move(value));
        });
        return values;
    }
};

template <NamedEnum E>
struct JsonCoding<E> {
    static void encode(JsonWriter& writer, E value) { detail::encodeCaseName(writer, enumName(value)); }
    static E decode(JsonPullReader& reader, DecodeContext&) {
        const std::string_view text = detail::decodeString(reader);
        if (auto value = enumFromName<E>(text)) {
            return *value;
        }
        detail::throwUnknownCase(text);
    }
};

/// An enumeration with payload: `{"caseName": payload}`. Reading skips keys that name no case
/// and needs exactly one that does.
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

    static Variant decode(JsonPullReader& reader, DecodeContext& context) {
        return decodeCases(reader, context, std::index_sequence_for<Cases...>{});
    }

private:
    template <std::size_t I>
    static Variant decodeAlternative(JsonPullReader& reader, DecodeContext& context) {
        using Case = std::variant_alternative_t<I, Variant>;
        return Variant(std::in_place_index<I>, JsonCoding<Case>::decode(reader, context));
    }

    template <std::size_t... I>
    static Variant decodeCases(JsonPullReader& reader, DecodeContext& context, std::index_sequence<I...>) {
        using Decoder = Variant (*)(JsonPullReader&, DecodeContext&);
        static constexpr Decoder decoders[] = {&decodeAlternative<I>...};
        return detail::decodeOneCase<Variant>(reader, names, sizeof...(Cases),
                                              [&](std::size_t index) { return decoders[index](reader, context); });
    }
};

/// A record, coded by its field list. A plain class template (not the constrained
/// specialization below) so that a record's header can declare
/// `extern template struct RecordCoding<Record>;` and its source compile the coding once
/// (`template struct RecordCoding<Record>;`): every other file then calls it instead of
/// instantiating the whole field list again.
template <typename T>
struct RecordCoding {
    static void encode(JsonWriter& writer, const T& value);
    static T decode(JsonPullReader& reader, DecodeContext& context);
    /// Fills `value`, which holds a default-constructed record, in place (lists of records use
    /// it to spare a move of each record).
    static void decodeInto(JsonPullReader& reader, T& value, DecodeContext& context);
    /// The keys of the record's fields in key order: every key its JSON object can hold, for
    /// those that name what a record's keys mean to the user (the change history's labels).
    static std::vector<std::string_view> keys();
};

template <JsonRecord T>
struct JsonCoding<T> : RecordCoding<T> {};

template <typename T>
void RecordCoding<T>::encode(JsonWriter& writer, const T& value) {
    static constexpr auto fields = T::jsonFields();
    writer.beginObject();
    detail::encodeFields(writer, &value, fields.entries.data(), fields.entries.size());
    writer.endObject();
}

template <typename T>
T RecordCoding<T>::decode(JsonPullReader& reader, DecodeContext& context) {
    T value{};
    decodeInto(reader, value, context);
    return value;
}

template <typename T>
void RecordCoding<T>::decodeInto(JsonPullReader& reader, T& value, DecodeContext& context) {
    static constexpr auto fields = T::jsonFields();
    detail::decodeFields(reader, &value, fields.entries.data(), fields.entries.size(), context);
}

template <typename T>
std::vector<std::string_view> RecordCoding<T>::keys() {
    static constexpr auto fields = T::jsonFields();
    std::vector<std::string_view> keys;
    keys.reserve(fields.entries.size());
    for (const detail::JsonFieldEntry& entry : fields.entries) keys.push_back(entry.key);
    return keys;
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

/// The value of type `T` in JSON `text`, read straight from the text (no document is built);
/// throws `JsonError` for malformed text and `DecodingError` for a value that is not a `T`,
/// both with the byte offset of the fault. `context` is handed to the nested decoders.
template <typename T>
[[nodiscard]] T decodeJson(std::string_view text, DecodeContext& context) {
    JsonPullReader reader(text);
    try {
        T value = JsonCoding<T>::decode(reader, context);
        reader.finish();
        return value;
    } catch (DecodingError& error) {
        error.setOffset(0);
        throw;
    }
}

/// The value of type `T` in JSON `text`, with no context.
template <typename T>
[[nodiscard]] T decodeJson(std::string_view text) {
    DecodeContext context;
    return decodeJson<T>(text, context);
}

} // namespace kelvo
