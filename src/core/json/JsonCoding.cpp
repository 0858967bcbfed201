#include "core/json/JsonCoding.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/json/JsonError.h"

namespace kelvo::detail {
namespace {

std::string_view kindName(JsonKind kind) {
    switch (kind) {
    case JsonKind::null:
        return "null";
    case JsonKind::boolean:
        return "a boolean";
    case JsonKind::number:
        return "a number";
    case JsonKind::string:
        return "a string";
    case JsonKind::array:
        return "an array";
    case JsonKind::object:
        return "an object";
    }
    return "a value";
}

/// The exact value of a JSON number text as a magnitude and sign, when it is a whole number
/// that fits in 64 bits.
struct WholeNumber {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

enum class WholeResult { ok, fraction, tooLarge };

WholeResult readWhole(std::string_view text, WholeNumber& out) {
    std::size_t i = 0;
    out.negative = !text.empty() && text[0] == '-';
    if (out.negative) {
        ++i;
    }
    // Significant digits (integer and fraction parts joined) and the power of ten they carry.
    std::string digits;
    std::int64_t exponent = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits.push_back(text[i]);
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            digits.push_back(text[i]);
            --exponent;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        std::int64_t written = 0;
        for (; i < text.size(); ++i) {
            written = std::min<std::int64_t>(written * 10 + (text[i] - '0'), 1'000'000'000);
        }
        exponent += negativeExponent ? -written : written;
    }
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        out.magnitude = 0;
        return WholeResult::ok;
    }
    digits.erase(0, firstNonZero);
    while (exponent < 0 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (exponent < 0) {
        return WholeResult::fraction;
    }
    if (static_cast<std::int64_t>(digits.size()) + exponent > 20) {
        return WholeResult::tooLarge;
    }
    digits.append(static_cast<std::size_t>(exponent), '0');
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), out.magnitude);
    return result.ec == std::errc() ? WholeResult::ok : WholeResult::tooLarge;
}

std::uint64_t wholeMagnitude(JsonNode node, WholeNumber& number) {
    if (!node.isNumber()) {
        throw wrongType("a whole number", node);
    }
    switch (readWhole(node.numberText(), number)) {
    case WholeResult::ok:
        return number.magnitude;
    case WholeResult::fraction:
        throw DecodingError(DecodingErrorCase::invalidValue,
                            "expected a whole number, found " + quotedValue(node.numberText()));
    case WholeResult::tooLarge:
        break;
    }
    throw DecodingError(DecodingErrorCase::invalidValue,
                        "the number " + quotedValue(node.numberText()) + " is out of range");
}

[[noreturn]] void outOfRange(JsonNode node) {
    throw DecodingError(DecodingErrorCase::invalidValue,
                        "the number " + quotedValue(node.numberText()) + " is out of range");
}

} // namespace

DecodingError wrongType(std::string_view expected, JsonNode found) {
    return DecodingError(DecodingErrorCase::wrongType,
                         "expected " + std::string(expected) + ", found " + std::string(kindName(found.kind())));
}

bool decodeBool(JsonNode node) {
    if (!node.isBool()) {
        throw wrongType("a boolean", node);
    }
    return node.boolValue();
}

std::int64_t decodeSigned(JsonNode node, std::int64_t min, std::int64_t max) {
    WholeNumber number;
    const std::uint64_t magnitude = wholeMagnitude(node, number);
    if (number.negative) {
        const std::uint64_t limit = static_cast<std::uint64_t>(-(min + 1)) + 1;
        if (magnitude > limit) {
            outOfRange(node);
        }
        return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    }
    if (magnitude > static_cast<std::uint64_t>(max)) {
        outOfRange(node);
    }
    return static_cast<std::int64_t>(magnitude);
}

std::uint64_t decodeUnsigned(JsonNode node, std::uint64_t max) {
    WholeNumber number;
    const std::uint64_t magnitude = wholeMagnitude(node, number);
    if ((number.negative && magnitude != 0) || magnitude > max) {
        outOfRange(node);
    }
    return magnitude;
}

double decodeDouble(JsonNode node) {
    if (!node.isNumber()) {
        throw wrongType("a number", node);
    }
    const std::string_view text = node.numberText();
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Below the smallest double reads as zero; beyond the largest cannot be held.
        bool tiny = false;
        if (const auto e = text.find_first_of("eE"); e != std::string_view::npos) {
            tiny = text[e + 1] == '-';
        }
        if (tiny) {
            return text.front() == '-' ? -0.0 : 0.0;
        }
        outOfRange(node);
    }
    if (result.ec != std::errc() || !std::isfinite(value)) {
        outOfRange(node);
    }
    return value;
}

std::string_view decodeString(JsonNode node) {
    if (!node.isString()) {
        throw wrongType("a string", node);
    }
    return node.stringValue();
}

void expectArray(JsonNode node) {
    if (!node.isArray()) {
        throw wrongType("an array", node);
    }
}

void expectObject(JsonNode node) {
    if (!node.isObject()) {
        throw wrongType("an object", node);
    }
}

void encodeFields(JsonWriter& writer, const void* record, const JsonFieldEntry* fields, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const JsonFieldEntry& field = fields[i];
        if (field.omitted != nullptr && field.omitted(record)) {
            continue;
        }
        writer.writeKey(field.key);
        field.encode(writer, record);
    }
}

void decodeFields(JsonNode node, void* record, const JsonFieldEntry* fields, std::size_t count,
                  DecodeContext& context) {
    expectObject(node);
    for (std::size_t i = 0; i < count; ++i) {
        const JsonFieldEntry& field = fields[i];
        const std::optional<JsonNode> value = node.find(field.key);
        if (!value) {
            if (field.required) {
                throw DecodingError(DecodingErrorCase::missingKey,
                                    "missing required key \"" + std::string(field.key) + "\"");
            }
            continue;
        }
        if (value->isNull() && !field.required) {
            continue;
        }
        try {
            field.decode(*value, record, context);
        } catch (DecodingError& error) {
            error.prependKey(field.key);
            throw;
        }
    }
}

void encodeCaseName(JsonWriter& writer, std::string_view name) {
    if (name.empty()) {
        throw JsonError(JsonErrorCase::unnamedCase, JsonError::npos,
                        "an enumeration holds a value that is none of its cases");
    }
    writer.writeString(name);
}

std::size_t findPayloadCase(JsonNode node, const std::string_view* names, std::size_t count) {
    expectObject(node);
    std::size_t found = count;
    std::size_t matches = 0;
    for (std::size_t i = 0; i < count; ++i) {
        for (JsonNode child : node) {
            if (child.ownKey() == names[i]) {
                ++matches;
                found = i;
            }
        }
    }
    if (matches != 1) {
        throw DecodingError(DecodingErrorCase::caseCount, "Invalid number of keys found, expected one");
    }
    return found;
}

void throwUnknownCase(std::string_view text) {
    throw DecodingError(DecodingErrorCase::unknownCase, "unknown case \"" + quotedValue(text) + "\"");
}

} // namespace kelvo::detail

namespace kelvo::detail {

namespace {

/// Fields of a record the fast road can track; larger records (none today) go the thorough way.
constexpr std::size_t kMaxFastFields = 256;

/// The index of the field named `key`: `hint` first (keys come in the list's order when this
/// program wrote them), else by bisection of the sorted list; `count` when there is none.
std::size_t findField(const JsonFieldEntry* fields, std::size_t count, std::size_t hint, std::string_view key) {
    if (hint < count && fields[hint].key == key) {
        return hint;
    }
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = fields[middle].key.compare(key);
        if (order == 0) {
            return middle;
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return count;
}

/// The magnitude of a number written as plain digits ("-" allowed in front, no fraction or
/// exponent) that fits in 64 bits; misses on any other form, which the thorough way judges.
std::uint64_t plainMagnitude(std::string_view text, bool& negative) {
    negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        JsonPullReader::miss();
    }
    return magnitude;
}

} // namespace

void decodeFieldsFast(JsonPullReader& reader, void* record, const JsonFieldEntry* fields, std::size_t count,
                      DecodeContext& context, std::uint64_t* present) {
    if (count > kMaxFastFields) {
        JsonPullReader::miss();
    }
    std::uint64_t seen[kMaxFastFields / 64] = {};
    std::size_t next = 0;
    reader.readMembers([&] {
        // Keys come in the field list's order when this program wrote them, so the next one is
        // tried first, straight against the text.
        std::size_t i = reader.readKnownKey(next, count, [&](std::size_t j) { return fields[j].key; });
        if (i == count) {
            i = findField(fields, count, next, reader.readKey());
        }
        if (i == count) {
            reader.skipValue(); // a key of a later version: ignored, as the thorough way does
            return;
        }
        std::uint64_t& word = seen[i / 64];
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if ((word & bit) != 0) {
            JsonPullReader::miss();
        }
        word |= bit;
        next = i + 1;
        if (reader.skipNull()) {
            if (fields[i].required) {
                JsonPullReader::miss();
            }
            return;
        }
        if (present != nullptr) {
            present[i / 64] |= bit;
        }
        fields[i].decodeFast(reader, record, context);
    });
    for (std::size_t i = 0; i < count; ++i) {
        if (fields[i].required && (seen[i / 64] & (std::uint64_t{1} << (i % 64))) == 0) {
            JsonPullReader::miss();
        }
    }
}

std::int64_t readSignedFast(JsonPullReader& reader, std::int64_t min, std::int64_t max) {
    bool negative = false;
    const std::uint64_t magnitude = plainMagnitude(reader.readNumber(), negative);
    if (negative) {
        if (magnitude > static_cast<std::uint64_t>(-(min + 1)) + 1) {
            JsonPullReader::miss();
        }
        return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    }
    if (magnitude > static_cast<std::uint64_t>(max)) {
        JsonPullReader::miss();
    }
    return static_cast<std::int64_t>(magnitude);
}

std::uint64_t readUnsignedFast(JsonPullReader& reader, std::uint64_t max) {
    bool negative = false;
    const std::uint64_t magnitude = plainMagnitude(reader.readNumber(), negative);
    if ((negative && magnitude != 0) || magnitude > max) {
        JsonPullReader::miss();
    }
    return magnitude;
}

} // namespace kelvo::detail
