#include "core/json/JsonCodingValues.h"

#include <algorithm>
#include <string>

#include "core/json/JsonError.h"

namespace kelvo::detail {

void encodeDecimal(JsonWriter& writer, const Decimal& value) {
    if (value.isNaN()) {
        throw JsonError(JsonErrorCase::nonFiniteNumber, JsonError::npos, "a decimal amount is not a number");
    }
    writer.writeNumber(value.toString());
}

namespace {

// How many digits the number `text` (JSON's form) spans from its first nonzero digit to its last
// one: what a decimal must keep to hold it exactly. The exponent moves no digit.
int spannedDigits(std::string_view text) {
    const std::size_t end = std::min(text.find_first_of("eE"), text.size());
    int span = 0;
    int sinceLast = 0; // digits after the last nonzero one, counted once a nonzero one is seen
    bool started = false;
    for (std::size_t i = 0; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') continue;
        if (c != '0') {
            span += started ? sinceLast + 1 : 1;
            sinceLast = 0;
            started = true;
        } else if (started) {
            ++sinceLast;
        }
    }
    return span;
}

} // namespace

Decimal decodeDecimal(JsonPullReader& reader) {
    // Amounts are nearly always written plainly: their parts go straight into the decimal,
    // which is what reading their text would give.
    if (JsonPullReader::PlainNumber plain; reader.readPlainNumber(plain)) {
        return Decimal::fromParts(plain.negative, plain.digits, -plain.fractionDigits);
    }
    const std::string_view text = reader.readNumber();
    // A number of more digits than a decimal keeps would be read rounded and saved so: the file
    // another program wrote is refused rather than changed.
    if (spannedDigits(text) > Decimal::maxDigits) {
        throw DecodingError(DecodingErrorCase::invalidValue,
                            "the number " + quotedValue(text) + " has more than " +
                                std::to_string(Decimal::maxDigits) + " digits, and reading it would round it");
    }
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
