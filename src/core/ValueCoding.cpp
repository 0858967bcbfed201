/*
 * Writes and reads decimals, dates and ids as JSON. Each decoder checks the node's kind first,
 * then parses its text, so a wrong kind and an unusable value fail with different errors.
 */
#include "core/ValueCoding.h"

#include "core/JsonCoding.h"

namespace kelvo {

void JsonCoding<Decimal>::encode(JsonWriter& writer, const Decimal& value) {
    writer.writeNumber(value.toString());
}

Decimal JsonCoding<Decimal>::decode(JsonNode node, DecodeContext&) {
    if (!node.isNumber()) throw detail::wrongType("a number", node);
    // Parses the number's own text without passing through a double, so 0.1 stays exactly 0.1.
    if (auto value = Decimal::parse(node.numberText())) return *value;
    throw DecodingError(DecodingErrorCase::invalidValue,
                        "the number " + std::string(node.numberText()) + " is out of range");
}

void JsonCoding<LocalDate>::encode(JsonWriter& writer, const LocalDate& value) {
    writer.writeString(value.toString());
}

LocalDate JsonCoding<LocalDate>::decode(JsonNode node, DecodeContext&) {
    const std::string_view text = detail::decodeString(node);
    if (auto date = LocalDate::parse(text)) return *date;
    throw DecodingError(DecodingErrorCase::invalidValue, "Invalid date " + std::string(text));
}

void JsonCoding<Uuid>::encode(JsonWriter& writer, const Uuid& value) {
    // The named local keeps the characters alive while the view passed to writeString points at
    // them.
    const auto text = value.toChars();
    writer.writeString(std::string_view(text.data(), text.size()));
}

Uuid JsonCoding<Uuid>::decode(JsonNode node, DecodeContext&) {
    const std::string_view text = detail::decodeString(node);
    if (auto id = Uuid::parse(text)) return *id;
    // The message needs its own string, as a string_view can't be appended to a literal.
    throw DecodingError(DecodingErrorCase::invalidValue, "Invalid UUID " + std::string(text));
}

} // namespace kelvo
