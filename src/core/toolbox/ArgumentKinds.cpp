#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"

namespace kelvo {

namespace {

// One argument whose value is not of its schema's kind, as its sentence names it.
struct KindMismatch {
    std::string path;
    std::string kind;
    std::string given;
};

// The kind a schema's "type" takes, as the refusal names it; empty for a type it does not name.
std::string kindWords(std::string_view type) {
    if (type == "string") return "text";
    if (type == "integer") return "a whole number";
    if (type == "number") return "a number";
    if (type == "boolean") return "true or false";
    if (type == "array") return "a list";
    if (type == "object") return "an object";
    return {};
}

// The value as the refusal quotes it: its JSON text, long ones cut short.
std::string quoted(const JSONValue& value) {
    constexpr std::size_t longest = 40;
    std::string text = value.text();
    if (text.size() <= longest) return text;
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // keep whole characters
    return text.substr(0, cut) + "\u2026";
}

// Whether the value is a text of nothing but white space: none, as the number readers take it.
bool isBlankText(const JSONValue& value) {
    const std::optional<std::string_view> text = value.stringView();
    return text && UnicodeText::trimmingWhitespace(*text).empty();
}

// The whole number a value reads as: a whole JSON number, or a text holding one ("30", " 30",
// "30.0"); none for a fraction, a number beyond 64 bits and anything else.
std::optional<JSONValue> wholeNumber(const JSONValue& value) {
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (const std::optional<std::string_view> text = value.stringView()) {
        const JSONValue trimmed{UnicodeText::trimmingWhitespace(*text)};
        if (const std::optional<std::int64_t> digits = trimmed.integer()) return JSONValue(*digits);
        if (const std::optional<double> read = trimmed.number()) return wholeNumber(JSONValue(*read));
        return std::nullopt;
    }
    if (value.kind() != JSONValue::Kind::number) return std::nullopt;
    const double number = *value.number();
    if (!std::isfinite(number) || std::trunc(number) != number || !(number >= -limit && number < limit)) {
        return std::nullopt;
    }
    return value;
}

// The flag a value reads as: a JSON boolean, or the text true or false in any letter case.
std::optional<JSONValue> flagValue(const JSONValue& value) {
    if (value.kind() == JSONValue::Kind::boolean) return value;
    const std::optional<std::string_view> text = value.stringView();
    if (!text) return std::nullopt;
    const std::string word = UnicodeText::lowercased(UnicodeText::trimmingWhitespace(*text));
    if (word == "true") return JSONValue(true);
    if (word == "false") return JSONValue(false);
    return std::nullopt;
}

JSONValue readKinds(const JSONValue& value, const JSONValue& schema, const std::string& path,
                    std::vector<KindMismatch>& mismatches);

// The value read as the first of a schema's alternatives ("anyOf", "oneOf") that takes it;
// none when none does, and then the kinds of all of them for the refusal.
std::optional<JSONValue> readAlternatives(const JSONValue& value, const JSONValue::Array& alternatives,
                                          const std::string& path, std::string& kinds) {
    for (const JSONValue& alternative : alternatives) {
        std::vector<KindMismatch> inside;
        JSONValue read = readKinds(value, alternative, path, inside);
        if (inside.empty()) return read;
        const JSONValue* type = alternative["type"];
        const std::string words = type != nullptr ? kindWords(type->stringView().value_or("")) : std::string();
        if (!words.empty()) kinds += (kinds.empty() ? "" : " or ") + words;
    }
    return std::nullopt;
}

// `value` read against `schema`: every value that reads as its kind written in it, every one
// that does not added to `mismatches`. Only the schema's "type", "items", "properties",
// "additionalProperties" and alternatives are read; a schema without a type it names passes
// the value as it is.
JSONValue readKinds(const JSONValue& value, const JSONValue& schema, const std::string& path,
                    std::vector<KindMismatch>& mismatches) {
    if (value.isNull()) return value;
    for (const char* key : {"anyOf", "oneOf"}) {
        const JSONValue* alternatives = schema[key];
        if (alternatives == nullptr || alternatives->array() == nullptr) continue;
        std::string kinds;
        if (std::optional<JSONValue> read = readAlternatives(value, *alternatives->array(), path, kinds)) return *read;
        if (!kinds.empty()) mismatches.push_back({path, kinds, quoted(value)});
        return value;
    }
    const JSONValue* typeValue = schema["type"];
    const std::string_view type = typeValue != nullptr ? typeValue->stringView().value_or("") : std::string_view();
    const std::string words = kindWords(type);
    if (words.empty()) return value;
    const auto mismatch = [&] {
        mismatches.push_back({path, words, quoted(value)});
        return value;
    };
    const JSONValue::Kind kind = value.kind();
    if (type == "string" || type == "number") {
        // A number is its text, as every text argument reads it; a number's text is left to the
        // number readers, whose refusals say how to write one.
        return kind == JSONValue::Kind::string || kind == JSONValue::Kind::number ? value : mismatch();
    }
    if (type == "integer") {
        if (isBlankText(value)) return value;
        std::optional<JSONValue> read = wholeNumber(value);
        return read ? *read : mismatch();
    }
    if (type == "boolean") {
        if (isBlankText(value)) return value;
        std::optional<JSONValue> read = flagValue(value);
        return read ? *read : mismatch();
    }
    if (type == "array") {
        const JSONValue::Array* elements = value.array();
        if (elements == nullptr) return mismatch();
        const JSONValue* items = schema["items"];
        if (items == nullptr) return value;
        JSONValue::Array read;
        read.reserve(elements->size());
        for (std::size_t i = 0; i < elements->size(); ++i) {
            read.push_back(readKinds((*elements)[i], *items, path + "[" + std::to_string(i) + "]", mismatches));
        }
        return JSONValue(std::move(read));
    }
    const JSONValue::Object* members = value.object();
    if (members == nullptr) return mismatch();
    const JSONValue* properties = schema["properties"];
    const JSONValue* others = schema["additionalProperties"];
    if (others != nullptr && others->object() == nullptr) others = nullptr;
    JSONValue::Object read = *members;
    for (auto& [name, member] : read) {
        const JSONValue* memberSchema = properties != nullptr ? (*properties)[name] : nullptr;
        if (memberSchema == nullptr) memberSchema = others;
        // A member no schema lists is the names check's to refuse.
        if (memberSchema == nullptr) continue;
        member = readKinds(member, *memberSchema, path.empty() ? name : path + "." + name, mismatches);
    }
    return JSONValue(std::move(read));
}

} // namespace

JSONValue AgentToolbox::checkArgumentKinds(std::string_view name, const JSONValue& input) {
    // A reading tool refuses such a value too: read as absent, a filter sent as a list or a
    // period sent as a flag would answer for the whole books as though it had been applied.
    const JSONValue* schema = inputSchema(name);
    if (schema == nullptr) return input;
    const JSONValue::Object* members = input.object();
    if (members == nullptr) return checkKinds(*schema, input);
    // The flags only a JSON true sets are kept out of the reading, and put back as they came.
    static constexpr std::array<std::string_view, 2> strictFlags{"post", "commit"};
    JSONValue::Object rest = *members;
    JSONValue::Object kept;
    for (const std::string_view flag : strictFlags) {
        const auto found = rest.find(std::string(flag));
        if (found == rest.end() || found->second.kind() == JSONValue::Kind::boolean) continue;
        kept.insert(std::move(*found));
        rest.erase(found);
    }
    if (kept.empty()) return checkKinds(*schema, input);
    JSONValue read = checkKinds(*schema, JSONValue(std::move(rest)));
    JSONValue::Object whole = *read.object();
    for (auto& [key, value] : kept) whole.insert_or_assign(key, std::move(value));
    return JSONValue(std::move(whole));
}

JSONValue AgentToolbox::checkKinds(const JSONValue& schema, const JSONValue& input) {
    if (input.object() == nullptr) return input;
    std::vector<KindMismatch> mismatches;
    JSONValue read = readKinds(input, schema, "", mismatches);
    if (mismatches.empty()) return read;
    std::string sentence;
    for (const KindMismatch& mismatch : mismatches) {
        if (!sentence.empty()) sentence += "; ";
        sentence += mismatch.path + " takes " + mismatch.kind + ", not " + mismatch.given;
    }
    throw ToolError(sentence + ", so nothing was done.");
}

} // namespace kelvo
