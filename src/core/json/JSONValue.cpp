#include "core/json/JSONValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "core/base/HashCombine.h"
#include "core/base/NumberText.h"
#include "core/json/JsonError.h"
#include "core/json/JsonPullReader.h"
#include "core/json/JsonWriter.h"
#include "core/json/Utf8.h"

namespace kelvo {

namespace {

// Whole numbers below this magnitude are written as plain integers; larger ones in the
// shortest double form (so 1e15 writes as 1e+15).
constexpr double integerWritingLimit = 1e15;
// 2^63: whole doubles in [-2^63, 2^63) convert to int64 without overflow.
constexpr double int64Limit = 9223372036854775808.0;

bool isWhole(double value) { return std::isfinite(value) && value == std::trunc(value); }

/// How many more values a text may hold; a text past the budget is refused where it exceeds it.
class ValueBudget {
public:
    explicit ValueBudget(std::size_t values) : limit_(values), left_(values) {}
    void take(JsonPullReader& reader) {
        if (left_ == 0) {
            throw JsonError(JsonErrorCase::tooLarge, reader.offset(),
                            "it holds more than " + std::to_string(limit_) + " values");
        }
        --left_;
    }

private:
    std::size_t limit_;
    std::size_t left_;
};

/// What one reading of a text keeps while it walks it: the values it may still take, and the
/// byte offset of each key of the objects open at the moment, outermost first (one stack for the
/// whole text, so an object's keys cost no allocation of their own).
struct ReadState {
    ValueBudget budget;
    std::vector<std::size_t> keyOffsets;
};

/// A key an object gives twice: where its second mention starts, and the object's place,
/// gathered on the way out from the innermost value.
struct RepeatedKey {
    std::string key;
    std::size_t at = 0;
    std::vector<std::string> place; // innermost first: "arguments", "[2]", "lines"
};

/// Reads one value and everything in it from `reader`, each value taken from the budget. A
/// number a double cannot hold is refused at its byte offset like every other reading error; an
/// object giving a key twice is refused (`RepeatedKey`).
JSONValue readValue(JsonPullReader& reader, ReadState& state) {
    state.budget.take(reader);
    switch (reader.peek()) {
    case JsonKind::null: (void)reader.skipNull(); return JSONValue();
    case JsonKind::boolean: return JSONValue(reader.readBool());
    case JsonKind::number: {
        const std::size_t at = reader.offset();
        const std::string_view text = reader.readNumber();
        if (const auto number = NumberText::readDouble(text)) {
            return JSONValue(*number);
        }
        throw JsonError(JsonErrorCase::invalidNumber, at, "the number " + quotedValue(text) + " is too large");
    }
    case JsonKind::string: return JSONValue(reader.readString());
    case JsonKind::array: {
        JSONValue::Array elements;
        reader.readArray([&](std::size_t index) {
            try {
                elements.push_back(readValue(reader, state));
            } catch (RepeatedKey& repeat) {
                repeat.place.push_back("[" + std::to_string(index) + "]");
                throw;
            }
        });
        return JSONValue(std::move(elements));
    }
    case JsonKind::object: {
        // Read in the text's order and sorted once (written texts are sorted already), so a
        // text of many keys in another order costs no move per key.
        const std::size_t base = state.keyOffsets.size();
        std::vector<JSONValue::Object::value_type> members;
        reader.readMembers([&] {
            state.keyOffsets.push_back(reader.offset());
            std::string name(reader.readKey()); // the key's view lives only until the next string is read
            JSONValue value;
            try {
                value = readValue(reader, state);
            } catch (RepeatedKey& repeat) {
                repeat.place.push_back(std::move(name));
                throw;
            }
            members.emplace_back(std::move(name), std::move(value));
        });
        std::size_t repeat = 0;
        std::optional<JSONValue::Object> object = JSONValue::Object::fromDistinctMembers(members, repeat);
        if (!object) throw RepeatedKey{std::move(members[repeat].first), state.keyOffsets[base + repeat], {}};
        state.keyOffsets.resize(base);
        return JSONValue(std::move(*object));
    }
    }
    return JSONValue();
}

/// Reads `text` as an optional "+" or "-" and ASCII digits only, within int64.
std::optional<std::int64_t> readInteger(std::string_view text) {
    const bool hasSign = !text.empty() && (text.front() == '+' || text.front() == '-');
    const std::string_view digits = text.substr(hasSign ? 1 : 0);
    // from_chars takes a "-" but no "+".
    const std::string_view body = text.substr(hasSign && text.front() == '+' ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::int64_t value = 0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    if (result.ec != std::errc() || result.ptr != body.data() + body.size()) return std::nullopt;
    return value;
}

} // namespace

void JSONValue::writeTo(JsonWriter& writer, bool repairStrings) const {
    switch (kind()) {
    case Kind::null: writer.writeNull(); return;
    case Kind::boolean: writer.writeBool(std::get<bool>(payload_)); return;
    case Kind::number: {
        const double number = std::get<double>(payload_);
        if (isWhole(number) && std::fabs(number) < integerWritingLimit) {
            writer.writeInt(static_cast<std::int64_t>(number));
        } else {
            writer.writeDouble(number); // throws for infinities and NaN
        }
        return;
    }
    case Kind::string: {
        const std::string& text = std::get<std::string>(payload_);
        writer.writeString(repairStrings ? Utf8::repaired(text) : text);
        return;
    }
    case Kind::array:
        writer.beginArray();
        for (const JSONValue& element : std::get<Array>(payload_)) element.writeTo(writer, repairStrings);
        writer.endArray();
        return;
    case Kind::object: {
        const Object& members = std::get<Object>(payload_);
        writer.beginObject();
        if (!repairStrings) {
            // The map keeps its keys in byte order, the order the writer expects.
            for (const auto& [key, member] : members) {
                writer.writeKey(key);
                member.writeTo(writer, repairStrings);
            }
        } else {
            // Repaired keys may sort differently or coincide; the later one wins, as in parsing.
            std::map<std::string, const JSONValue*> repaired;
            for (const auto& [key, member] : members) repaired.insert_or_assign(Utf8::repaired(key), &member);
            for (const auto& [key, member] : repaired) {
                writer.writeKey(key);
                member->writeTo(writer, repairStrings);
            }
        }
        writer.endObject();
        return;
    }
    }
}

JSONValue JSONValue::makeArray(std::initializer_list<JSONValue> elements) { return JSONValue(Array(elements)); }

JSONValue JSONValue::makeObject(std::initializer_list<Member> members) {
    Object object;
    object.reserve(members.size());
    for (const auto& [key, value] : members) object.insert_or_assign(object.end(), key, value);
    return JSONValue(std::move(object));
}

JSONValue JSONValue::parse(std::string_view text) { return parse(text, std::numeric_limits<std::size_t>::max()); }

JSONValue JSONValue::parse(std::string_view text, std::size_t maxValues) {
    JsonPullReader reader(text);
    ReadState state{ValueBudget(maxValues), {}};
    JSONValue value;
    try {
        value = readValue(reader, state);
    } catch (const RepeatedKey& repeat) {
        std::string place;
        for (auto part = repeat.place.rbegin(); part != repeat.place.rend(); ++part) {
            place += (place.empty() || part->starts_with("[") ? "" : ".") + *part;
        }
        JSONValue key(repeat.key);
        throw JsonError(JsonErrorCase::repeatedKey, repeat.at,
                        "the key " + key.text() + " is given twice" + (place.empty() ? "" : " in " + place));
    }
    reader.finish();
    return value;
}

JSONValue JSONValue::money(const Decimal& amount) {
    // toString writes plain digits without trailing zeros and "0" for a negative zero.
    return JSONValue(amount.rounded(2, RoundingMode::plain).toString());
}

std::string JSONValue::text() const { return data(false); }

std::string JSONValue::data(bool pretty) const {
    const auto write = [&](bool repairStrings) {
        JsonWriter writer(JsonWriteOptions{.pretty = pretty, .escapeSlashes = false});
        writeTo(writer, repairStrings);
        return writer.take();
    };
    try {
        return write(false);
    } catch (const JsonError& error) {
        if (error.errorCase() == JsonErrorCase::invalidUtf8) {
            try {
                return write(true);
            } catch (const JsonError&) {
                // A number that JSON cannot express as well: fall through to null.
            }
        }
        return "null";
    }
}

const JSONValue* JSONValue::operator[](std::string_view key) const {
    const Object* members = object();
    if (members == nullptr) return nullptr;
    const auto found = members->find(key);
    return found == members->end() ? nullptr : &found->second;
}

std::optional<std::string> JSONValue::string() const {
    if (const auto* text = std::get_if<std::string>(&payload_)) return *text;
    if (const auto* number = std::get_if<double>(&payload_)) {
        if (!std::isfinite(*number)) return std::nullopt;
        if (*number == 0) return std::string("0"); // also for -0
        if (isWhole(*number) && std::fabs(*number) < int64Limit) {
            return std::to_string(static_cast<std::int64_t>(*number));
        }
        return NumberText::shortest(*number);
    }
    return std::nullopt;
}

std::optional<std::int64_t> JSONValue::integer() const {
    if (const auto* text = std::get_if<std::string>(&payload_)) return readInteger(*text);
    if (const auto* number = std::get_if<double>(&payload_)) {
        const double whole = std::trunc(*number);
        // NaN fails both comparisons; the range check keeps the conversion defined.
        if (!(whole >= -int64Limit && whole < int64Limit)) return std::nullopt;
        return static_cast<std::int64_t>(whole);
    }
    return std::nullopt;
}

std::optional<double> JSONValue::number() const {
    if (const auto* number = std::get_if<double>(&payload_)) return *number;
    if (const auto* text = std::get_if<std::string>(&payload_)) {
        std::string_view body = *text;
        if (!body.empty() && body.front() == '+') body.remove_prefix(1);
        if (body.empty() || (text->front() == '+' && body.front() == '-')) return std::nullopt;
        double value = 0;
        const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
        // "inf", "nan" and values beyond a double would carry non-numbers into tool arguments.
        if (result.ec != std::errc() || result.ptr != body.data() + body.size() || !std::isfinite(value)) {
            return std::nullopt;
        }
        return value;
    }
    return std::nullopt;
}

std::optional<Decimal> JSONValue::decimal() const {
    if (const auto* number = std::get_if<double>(&payload_)) {
        const Decimal value = Decimal::fromDouble(*number); // read from the shortest text
        if (value.isNaN()) return std::nullopt;
        return value;
    }
    if (const auto* text = std::get_if<std::string>(&payload_)) {
        std::string plain;
        plain.reserve(text->size());
        for (char c : *text) {
            if (c != ',') plain.push_back(c);
        }
        return Decimal::parse(plain);
    }
    return std::nullopt;
}

std::optional<bool> JSONValue::flag() const {
    if (const auto* flag = std::get_if<bool>(&payload_)) return *flag;
    return std::nullopt;
}

const JSONValue::Array* JSONValue::array() const { return std::get_if<Array>(&payload_); }

const JSONValue::Object* JSONValue::object() const { return std::get_if<Object>(&payload_); }

bool operator==(const JSONValue& lhs, const JSONValue& rhs) { return lhs.payload_ == rhs.payload_; }

std::size_t JSONValue::hash() const noexcept {
    std::size_t seed = std::hash<std::size_t>{}(payload_.index());
    switch (kind()) {
    case Kind::null: break;
    case Kind::boolean: hashCombine(seed, std::hash<bool>{}(std::get<bool>(payload_))); break;
    case Kind::number: {
        const double number = std::get<double>(payload_);
        hashCombine(seed, std::hash<double>{}(number == 0 ? 0.0 : number));
        break;
    }
    case Kind::string: hashCombine(seed, std::hash<std::string>{}(std::get<std::string>(payload_))); break;
    case Kind::array:
        for (const JSONValue& element : std::get<Array>(payload_)) hashCombine(seed, element.hash());
        break;
    case Kind::object:
        // Keys are kept sorted, so equal objects combine their members in the same order.
        for (const auto& [key, member] : std::get<Object>(payload_)) {
            hashCombine(seed, std::hash<std::string>{}(key));
            hashCombine(seed, member.hash());
        }
        break;
    }
    return seed;
}

} // namespace kelvo
