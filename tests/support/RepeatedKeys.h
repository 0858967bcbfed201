#pragma once

// JSON texts with a key given twice, as a merge tool or a hand edit leaves them: every object of
// a document can be picked, so a test can walk them all.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonNode.h"
#include "core/json/JsonReader.h"

namespace kelvo::test {

/// An object of a document: its key path ("entries[3].lines[0]", "" for the top one) and its
/// first key (empty for an object without members).
struct JsonObjectAt {
    std::string path;
    std::string firstKey;
};

namespace detail {

inline void writeQuoted(std::string_view text, std::string& out) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Writes `node` compactly; the object numbered `target` in document order (the top object is 0)
// gives its member `key` (its first when empty) again after the others, with `value` as its text
// (the first one's when none). `objects` counts the objects written; `found`, when given, gets
// each object's key path ("entries[3].lines[0]") and first key.
inline void writeRepeating(JsonNode node, std::string& out, std::size_t& objects, std::size_t target,
                           std::string_view key, const std::optional<std::string>& value, const std::string& path,
                           std::vector<JsonObjectAt>* found, std::string_view spelling = {}) {
    switch (node.kind()) {
    case JsonKind::null: out += "null"; break;
    case JsonKind::boolean: out += node.boolValue() ? "true" : "false"; break;
    case JsonKind::number: out += node.numberText(); break;
    case JsonKind::string: writeQuoted(node.stringValue(), out); break;
    case JsonKind::array:
        out += '[';
        for (std::size_t i = 0; i < node.size(); ++i) {
            if (i > 0) out += ',';
            writeRepeating(node.child(i), out, objects, target, key, value, path + "[" + std::to_string(i) + "]",
                           found, spelling);
        }
        out += ']';
        break;
    case JsonKind::object: {
        const std::size_t number = objects++;
        if (found != nullptr) found->push_back({path, node.size() > 0 ? std::string(node.keyAt(0)) : std::string()});
        out += '{';
        std::optional<std::size_t> repeated;
        for (std::size_t i = 0; i < node.size(); ++i) {
            if (i > 0) out += ',';
            const std::string_view own = node.keyAt(i);
            if (number == target && !repeated && (key.empty() || own == key)) repeated = i;
            writeQuoted(own, out);
            out += ':';
            writeRepeating(node.child(i), out, objects, target, key, value,
                           path.empty() ? std::string(own) : path + "." + std::string(own), found, spelling);
        }
        if (repeated) {
            out += ',';
            writeQuoted(spelling.empty() ? node.keyAt(*repeated) : spelling, out);
            out += ':';
            if (value) {
                out += *value;
            } else {
                std::size_t ignored = 0;
                writeRepeating(node.child(*repeated), out, ignored, static_cast<std::size_t>(-1), {}, {}, {}, nullptr);
            }
        }
        out += '}';
        break;
    }
    }
}

} // namespace detail

/// Every object of the JSON `text`, in document order.
inline std::vector<JsonObjectAt> objectsOf(const std::string& text) {
    const JsonDocument document = JsonReader::parse(text);
    std::string out;
    std::size_t objects = 0;
    std::vector<JsonObjectAt> found;
    detail::writeRepeating(document.root(), out, objects, static_cast<std::size_t>(-1), {}, {}, {}, &found);
    return found;
}

/// The JSON `text` with the object numbered `object` in document order (0 is the top one, as
/// `objectsOf` counts) giving its member `key` (its first member when empty) a second time
/// after the others, with the JSON text `value` (the first one's value when none).
inline std::string withKeyRepeated(const std::string& text, std::size_t object, std::string_view key = {},
                                   const std::optional<std::string>& value = std::nullopt) {
    const JsonDocument document = JsonReader::parse(text);
    std::string out;
    std::size_t objects = 0;
    detail::writeRepeating(document.root(), out, objects, object, key, value, {}, nullptr);
    return out;
}

/// The JSON `text` with the object numbered `object` (as `objectsOf` counts) giving its member
/// `key` again after the others, written as `spelling` ("Entries", "entr\u200Bies"), with the
/// first one's value.
inline std::string withKeyRespelled(const std::string& text, std::size_t object, std::string_view key,
                                    std::string_view spelling) {
    const JsonDocument document = JsonReader::parse(text);
    std::string out;
    std::size_t objects = 0;
    detail::writeRepeating(document.root(), out, objects, object, key, std::nullopt, {}, nullptr, spelling);
    return out;
}

/// The keys of the top object of the JSON `text`, in its order.
inline std::vector<std::string> topKeys(const std::string& text) {
    const JsonDocument document = JsonReader::parse(text);
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < document.root().size(); ++i) keys.emplace_back(document.root().keyAt(i));
    return keys;
}

/// What a second member under `key` holds in the tests: the empty value of the kind of the first
/// (`[]`, `{}`), or the same value for a text, number or flag.
inline std::optional<std::string> emptiedValue(const std::string& text, std::string_view key) {
    const JsonDocument document = JsonReader::parse(text);
    const std::optional<JsonNode> first = document.root().find(key);
    if (!first) return std::nullopt;
    if (first->isArray()) return "[]";
    if (first->isObject()) return "{}";
    return std::nullopt;
}

} // namespace kelvo::test
