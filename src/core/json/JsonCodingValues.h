#pragma once

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

namespace detail {
void encodeDecimal(JsonWriter& writer, const Decimal& value);
[[nodiscard]] Decimal decodeDecimal(JsonPullReader& reader);
void encodeUuid(JsonWriter& writer, const Uuid& value);
[[nodiscard]] Uuid decodeUuid(JsonPullReader& reader);
void encodeLocalDate(JsonWriter& writer, const LocalDate& value);
[[nodiscard]] LocalDate decodeLocalDate(JsonPullReader& reader);
} // namespace detail

/// A decimal is a JSON number with its exact digits (12.50 is written 12.5: the value, not the
/// scale, is kept). Reading takes the number's text, so no digit passes through a double. NaN
/// cannot be written (`JsonError`).
template <>
struct JsonCoding<Decimal> {
    static void encode(JsonWriter& writer, const Decimal& value) { detail::encodeDecimal(writer, value); }
    static Decimal decode(JsonPullReader& reader, DecodeContext&) { return detail::decodeDecimal(reader); }
};

/// An id is its 36-character text in upper case; either case is read.
template <>
struct JsonCoding<Uuid> {
    static void encode(JsonWriter& writer, const Uuid& value) { detail::encodeUuid(writer, value); }
    static Uuid decode(JsonPullReader& reader, DecodeContext&) { return detail::decodeUuid(reader); }
};

/// A date is its "YYYY-MM-DD" text, read with `LocalDate::parse`; text that is no real date
/// (a 13th month, a 30th of February) fails with "Invalid date " and the text.
template <>
struct JsonCoding<LocalDate> {
    static void encode(JsonWriter& writer, const LocalDate& value) { detail::encodeLocalDate(writer, value); }
    static LocalDate decode(JsonPullReader& reader, DecodeContext&) { return detail::decodeLocalDate(reader); }
};

} // namespace kelvo
