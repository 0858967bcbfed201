#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace kelvo {

class JsonWriter;
class JsonPullReader;
struct DecodeContext;
template <typename T>
struct JsonCoding;

/// When a field that has a value is left out of the JSON object. An unset `std::optional`
/// field is always left out (never written as null).
enum class JsonOmit : std::uint8_t {
    never,       ///< Always written (unless an unset optional).
    whenEmpty,   ///< Left out while the container is empty (`.empty()`).
    whenInitial, ///< Left out while it equals the field of a default-constructed record.
};

namespace detail {

/// One field of a record, with its record type erased so that the loops over fields are
/// compiled once (JsonCoding.cpp) rather than once per record type.
struct JsonFieldEntry {
    std::string_view key;
    bool required;
    /// Whether the field is left out of the object; null when it is always written.
    bool (*omitted)(const void* record);
    /// Writes the field's value (the key is written by the caller).
    void (*encode)(JsonWriter& writer, const void* record);
    /// Reads the field's value from the reader into the record.
    void (*decode)(JsonPullReader& reader, void* record, DecodeContext& context);
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename M>
struct MemberTraits;
template <typename R, typename V>
struct MemberTraits<V R::*> {
    using Record = R;
    using Value = V;
};

template <auto Member>
using RecordOf = typename MemberTraits<decltype(Member)>::Record;
template <auto Member>
using ValueOf = typename MemberTraits<decltype(Member)>::Value;

// The coding of one value type, compiled once per type and called from the field thunks of
// every record that has a field of that type. Kept out of line on purpose: inlining it into
// each thunk multiplies the code (and the compile time) by the number of fields.
template <typename Value>
[[gnu::noinline]] void encodeValue(JsonWriter& writer, const Value& value) {
    JsonCoding<Value>::encode(writer, value);
}

template <typename Value>
[[gnu::noinline]] void decodeValue(JsonPullReader& reader, Value& value, DecodeContext& context) {
    value = JsonCoding<Value>::decode(reader, context);
}

template <auto Member>
void encodeMember(JsonWriter& writer, const void* record) {
    encodeValue<ValueOf<Member>>(writer, static_cast<const RecordOf<Member>*>(record)->*Member);
}

template <auto Member>
void decodeMember(JsonPullReader& reader, void* record, DecodeContext& context) {
    decodeValue<ValueOf<Member>>(reader, static_cast<RecordOf<Member>*>(record)->*Member, context);
}

template <auto Member, JsonOmit Rule>
bool isMemberOmitted(const void* record) {
    using Record = RecordOf<Member>;
    using Value = ValueOf<Member>;
    const Value& value = static_cast<const Record*>(record)->*Member;
    if constexpr (IsOptional<Value>::value) {
        static_assert(Rule != JsonOmit::whenEmpty, "an optional field is left out while unset");
        if (!value.has_value()) {
            return true;
        }
    } else if constexpr (Rule == JsonOmit::whenEmpty) {
        return value.empty();
    }
    if constexpr (Rule == JsonOmit::whenInitial) {
        static const Record initial{};
        return value == initial.*Member;
    }
    return false;
}

template <auto Member, JsonOmit Rule>
constexpr auto omittedFunction() -> bool (*)(const void*) {
    if constexpr (Rule == JsonOmit::never && !IsOptional<ValueOf<Member>>::value) {
        return nullptr;
    } else {
        return &isMemberOmitted<Member, Rule>;
    }
}

} // namespace detail

/// One field of record type `Record`, made by `jsonRequired` or `jsonDefaulted`.
template <typename Record>
struct JsonField {
    detail::JsonFieldEntry entry;
};

/// A field whose key must be present when reading (a missing key is a `DecodingError`).
/// `Member` is a pointer to the data member, `key` the JSON key.
template <auto Member, JsonOmit Rule = JsonOmit::never>
[[nodiscard]] constexpr JsonField<detail::RecordOf<Member>> jsonRequired(std::string_view key) {
    return {detail::JsonFieldEntry{key, true, detail::omittedFunction<Member, Rule>(), &detail::encodeMember<Member>,
                                   &detail::decodeMember<Member>}};
}

/// A field that keeps the value it has in a default-constructed record when its key is absent
/// or null. `Rule` says when it is left out while writing.
template <auto Member, JsonOmit Rule = JsonOmit::never>
[[nodiscard]] constexpr JsonField<detail::RecordOf<Member>> jsonDefaulted(std::string_view key) {
    return {detail::JsonFieldEntry{key, false, detail::omittedFunction<Member, Rule>(), &detail::encodeMember<Member>,
                                   &detail::decodeMember<Member>}};
}

/// The fields of a record, sorted by key when the list is made (at compile time, as the list
/// is a constant), so that writing streams them in key order without sorting.
template <typename Record, std::size_t N>
struct JsonFieldList {
    std::array<detail::JsonFieldEntry, N> entries;
};

/// Makes the field list of a record. A record lists its fields once, in a static member
/// function, and is then coded by `JsonCoding` (see JsonCoding.h):
///
///     struct JournalLine {
///         Uuid id;
///         Decimal debit;
///         std::optional<std::string> memo;
///         std::vector<Tag> tags;
///         bool operator==(const JournalLine&) const = default;
///
///         static constexpr auto jsonFields() {
///             return jsonFieldList(jsonRequired<&JournalLine::id>("id"),
///                                  jsonRequired<&JournalLine::debit>("debit"),
///                                  jsonDefaulted<&JournalLine::memo>("memo"),
///                                  jsonDefaulted<&JournalLine::tags, JsonOmit::whenEmpty>("tags"));
///         }
///     };
///
/// Two fields with the same key stop the compilation.
template <typename Record, typename... More>
[[nodiscard]] constexpr auto jsonFieldList(JsonField<Record> first, JsonField<More>... more) {
    static_assert((std::is_same_v<Record, More> && ...), "every field must belong to the same record");
    JsonFieldList<Record, 1 + sizeof...(More)> list{{first.entry, more.entry...}};
    auto& e = list.entries;
    for (std::size_t i = 1; i < e.size(); ++i) {
        for (std::size_t j = i; j > 0 && e[j].key < e[j - 1].key; --j) {
            const auto swap = e[j];
            e[j] = e[j - 1];
            e[j - 1] = swap;
        }
    }
    for (std::size_t i = 1; i < e.size(); ++i) {
        if (e[i].key == e[i - 1].key) {
            throw "two fields of a record have the same JSON key";
        }
    }
    return list;
}

/// The field list of a record without stored fields (a case of an enumeration that carries no
/// payload): it codes as `{}`.
template <typename Record>
[[nodiscard]] constexpr auto jsonFieldList() {
    return JsonFieldList<Record, 0>{};
}

} // namespace kelvo
