#include "core/json/JsonCoding.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <string>

#include "core/base/NumberText.h"
#include "core/base/UnicodeText.h"
#include "core/json/JsonError.h"

namespace kelvo::detail {
namespace {

[[noreturn]] void outOfRange(std::string_view text) {
    throw DecodingError(DecodingErrorCase::invalidValue, "the number " + quotedValue(text) + " is out of range");
}

/// The magnitude of a whole number read from `reader`, with its sign in `number` and its text
/// in `text`.
std::uint64_t wholeMagnitude(JsonPullReader& reader, NumberText::Whole& number, std::string_view& text) {
    reader.expectKind(JsonKind::number, "a whole number");
    text = reader.readNumber();
    switch (NumberText::readWhole(text, number)) {
    case NumberText::WholeReading::ok: return number.magnitude;
    case NumberText::WholeReading::fraction:
        throw DecodingError(DecodingErrorCase::invalidValue, "expected a whole number, found " + quotedValue(text));
    case NumberText::WholeReading::tooLarge: break;
    }
    outOfRange(text);
}

/// Whether `key` is `field` written otherwise: in other letter case, or with marks that show
/// nothing (a zero-width space, a soft hyphen, a byte order mark: default-ignorable code points)
/// inside it. A field's name is ASCII letters and no two of one record differ only in letter
/// case, so such a key is the name of no field of any version: it is this field's, changed by a
/// hand or a tool that no one would see in an editor.
bool spelledOtherwise(std::string_view key, std::string_view field) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    std::size_t matched = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(key.data());
    const auto length = static_cast<std::int32_t>(key.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c >= 0 && c < 0x80) {
            if (matched == field.size() || lower(static_cast<char>(c)) != lower(field[matched])) return false;
            ++matched;
        } else if (c < 0 || !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
            return false;
        }
    }
    return matched == field.size() && key != field;
}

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

} // namespace

bool decodeBool(JsonPullReader& reader) { return reader.readBool(); }

std::int64_t decodeSigned(JsonPullReader& reader, std::int64_t min, std::int64_t max) {
    NumberText::Whole number;
    std::string_view text;
    const std::uint64_t magnitude = wholeMagnitude(reader, number, text);
    if (number.negative) {
        const std::uint64_t limit = static_cast<std::uint64_t>(-(min + 1)) + 1;
        if (magnitude > limit) {
            outOfRange(text);
        }
        return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    }
    if (magnitude > static_cast<std::uint64_t>(max)) {
        outOfRange(text);
    }
    return static_cast<std::int64_t>(magnitude);
}

std::uint64_t decodeUnsigned(JsonPullReader& reader, std::uint64_t max) {
    NumberText::Whole number;
    std::string_view text;
    const std::uint64_t magnitude = wholeMagnitude(reader, number, text);
    if ((number.negative && magnitude != 0) || magnitude > max) {
        outOfRange(text);
    }
    return magnitude;
}

double decodeDouble(JsonPullReader& reader) {
    const std::string_view text = reader.readNumber();
    if (const auto value = NumberText::readDouble(text)) {
        return *value;
    }
    outOfRange(text);
}

std::string_view decodeString(JsonPullReader& reader) { return reader.readString(); }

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

void decodeFields(JsonPullReader& reader, void* record, const JsonFieldEntry* fields, std::size_t count,
                  DecodeContext& context, std::uint64_t* present) {
    constexpr std::size_t kMaxFields = 256;
    if (count > kMaxFields) {
        throw std::logic_error("a record has more than 256 fields");
    }
    std::uint64_t seen[kMaxFields / 64] = {};
    std::size_t next = 0;
    const std::size_t objectAt = reader.offset();
    reader.readMembers([&] {
        // Keys come in the field list's order when this program wrote them, so the next one is
        // tried first, straight against the text.
        std::size_t i = reader.readKnownKey(next, count, [&](std::size_t j) { return fields[j].key; });
        if (i == count) {
            const std::string_view key = reader.readKey();
            i = findField(fields, count, next, key);
            if (i == count) {
                // A field's name changed unseen would be read as none and dropped at the next write.
                for (std::size_t j = 0; j < count; ++j) {
                    if (spelledOtherwise(key, fields[j].key)) throw respelledKey(key, fields[j].key, reader.offset());
                }
                reader.skipValue(); // a key of a later version: ignored
                return;
            }
        }
        const JsonFieldEntry& field = fields[i];
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if ((seen[i / 64] & bit) != 0) {
            throw repeatedKey(field.key, reader.offset());
        }
        seen[i / 64] |= bit;
        next = i + 1;
        if (!field.required && reader.skipNull()) {
            return;
        }
        const std::size_t at = reader.offset();
        try {
            field.decode(reader, record, context);
        } catch (DecodingError& error) {
            error.setOffset(at);
            error.prependKey(field.key);
            throw;
        }
        if (present != nullptr) {
            present[i / 64] |= bit;
        }
    });
    for (std::size_t i = 0; i < count; ++i) {
        if (fields[i].required && (seen[i / 64] & (std::uint64_t{1} << (i % 64))) == 0) {
            DecodingError error(DecodingErrorCase::missingKey,
                                "missing required key \"" + std::string(fields[i].key) + "\"");
            error.setOffset(objectAt);
            throw error;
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

void throwUnknownCase(std::string_view text) {
    throw DecodingError(DecodingErrorCase::unknownCase, "unknown case \"" + quotedValue(text) + "\"");
}

DecodingError repeatedKey(std::string_view key, std::size_t at) {
    DecodingError error(DecodingErrorCase::repeatedKey,
                        "the key \"" + quotedValue(key) + "\" is given twice, and one of its values would be lost");
    error.setOffset(at);
    error.prependKey(key);
    return error;
}

DecodingError respelledKey(std::string_view key, std::string_view field, std::size_t at) {
    const std::string shown = UnicodeText::hiddenMarksWritten(key);
    DecodingError error(DecodingErrorCase::respelledKey,
                        "the key \"" + quotedValue(shown) + "\" is \"" + std::string(field) +
                            "\" in other letter case or with hidden marks, and its value would be lost");
    error.setOffset(at);
    error.prependKey(key);
    return error;
}

DecodingError wrongCaseCount() {
    return DecodingError(DecodingErrorCase::caseCount, "Invalid number of keys found, expected one");
}

std::size_t caseIndex(std::string_view key, const std::string_view* names, std::size_t count) noexcept {
    for (std::size_t i = 0; i < count; ++i) {
        if (names[i] == key) {
            return i;
        }
    }
    return count;
}

} // namespace kelvo::detail
