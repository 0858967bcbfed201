#pragma once

#include "core/Decimal.h"
#include "core/JsonCoding.h"
#include "core/LocalDate.h"
#include "core/Uuid.h"

namespace kelvo {

// JSON coding of the value types that every record of the books holds. Declared here, apart
// from the types themselves, so that Decimal, LocalDate and Uuid stay free of the JSON layer;
// a header whose record lists fields of these types includes this one.

/// A decimal as a JSON number with exactly its digits ("12.5", never "12.500000001"). Reading
/// takes the number's own text; a string or any other kind is refused. Writing NaN throws
/// `JsonError` (JSON has no such number).
template <>
struct JsonCoding<Decimal> {
    static void encode(JsonWriter& writer, const Decimal& value);
    static Decimal decode(JsonNode node, DecodeContext& context);
};

/// A date as the string "YYYY-MM-DD"; reading refuses a text that is no date with the sentence
/// "Invalid date " and the text.
template <>
struct JsonCoding<LocalDate> {
    static void encode(JsonWriter& writer, const LocalDate& value);
    static LocalDate decode(JsonNode node, DecodeContext& context);
};

/// An id as its upper-case 36-character text; reading takes either case.
template <>
struct JsonCoding<Uuid> {
    static void encode(JsonWriter& writer, const Uuid& value);
    static Uuid decode(JsonNode node, DecodeContext& context);
};

} // namespace kelvo
