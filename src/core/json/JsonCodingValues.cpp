#include "core/json/JsonCodingValues.h"

#include "core/json/JsonError.h"

namespace kelvo::detail {

void encodeDecimal(JsonWriter& writer, const Decimal& value) {
    if (value.isNaN()) {
        throw JsonError(JsonErrorCase::nonFiniteNumber, JsonError::npos, "a decimal amount is not a number");
    }
    writer.writeNumber(value.toString());
}

Decimal decodeDecimal(JsonNode node) {
    if (!node.isNumber()) {
        throw wrongType("a number", node);
    }
    if (auto value = Decimal::parse(node.numberText())) {
        return *value;
    }
    throw DecodingError(DecodingErrorCase::invalidValue,
                        "the number " + quotedValue(node.numberText()) + " is out of range");
}

void encodeUuid(JsonWriter& writer, const Uuid& value) {
    const auto text = value.toChars();
    writer.writeString(std::string_view(text.data(), text.size()));
}

Uuid decodeUuid(JsonNode node) {
    const std::string_view text = decodeString(node);
    if (auto value = Uuid::parse(text)) {
        return *value;
    }
    throw DecodingError(DecodingErrorCase::invalidValue, "\"" + quotedValue(text) + "\" is not an id");
}

void encodeLocalDate(JsonWriter& writer, const LocalDate& value) { writer.writeString(value.toString()); }

LocalDate decodeLocalDate(JsonNode node) {
    const std::string_view text = decodeString(node);
    if (auto value = LocalDate::parse(text)) {
        return *value;
    }
    throw DecodingError(DecodingErrorCase::invalidValue, "Invalid date " + quotedValue(text));
}

Decimal readDecimalFast(JsonPullReader& reader) {
    if (auto value = Decimal::parse(reader.readNumber())) {
        return *value;
    }
    JsonPullReader::miss();
}

Uuid readUuidFast(JsonPullReader& reader) {
    if (auto value = Uuid::parse(reader.readString())) {
        return *value;
    }
    JsonPullReader::miss();
}

LocalDate readLocalDateFast(JsonPullReader& reader) {
    if (auto value = LocalDate::parse(reader.readString())) {
        return *value;
    }
    JsonPullReader::miss();
}

} // namespace kelvo::detail
