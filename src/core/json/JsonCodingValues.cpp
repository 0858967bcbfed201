#include "core/json/JsonCodingValues.h"

#include "core/json/JsonError.h"

namespace kelvo::detail {

void encodeDecimal(JsonWriter& writer, const Decimal& value) {
    if (value.isNaN()) {
        throw JsonError(JsonErrorCase::nonFiniteNumber, JsonError::npos, "a decimal amount is not a number");
    }
    writer.writeNumber(value.toString());
}

Decimal decodeDecimal(JsonPullReader& reader) {
    // Amounts are nearly always written plainly: their parts go straight into the decimal,
    // which is what reading their text would give.
    if (JsonPullReader::PlainNumber plain; reader.readPlainNumber(plain)) {
        return Decimal::fromParts(plain.negative, plain.digits, -plain.fractionDigits);
    }
    const std::string_view text = reader.readNumber();
    if (auto value = Decimal::parse(text)) {
        return *value;
    }
    throw DecodingError(DecodingErrorCase::invalidValue, "the number " + quotedValue(text) + " is out of range");
}

void encodeUuid(JsonWriter& writer, const Uuid& value) {
    const auto text = value.toChars();
    writer.writeString(std::string_view(text.data(), text.size()));
}

Uuid decodeUuid(JsonPullReader& reader) {
    const std::string_view text = decodeString(reader);
    if (auto value = Uuid::parse(text)) {
        return *value;
    }
    throw DecodingError(DecodingErrorCase::invalidValue, "\"" + quotedValue(text) + "\" is not an id");
}

void encodeLocalDate(JsonWriter& writer, const LocalDate& value) { writer.writeString(value.toString()); }

LocalDate decodeLocalDate(JsonPullReader& reader) {
    const std::string_view text = decodeString(reader);
    if (auto value = LocalDate::parse(text)) {
        return *value;
    }
    throw DecodingError(DecodingErrorCase::invalidValue, "Invalid date " + quotedValue(text));
}

} // namespace kelvo::detail
