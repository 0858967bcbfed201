#include "core/mcp/ArgumentLimits.h"

#include <string>
#include <utility>

#include "core/agent/AgentTool.h"

namespace kelvo::ArgumentLimits {
namespace {

// Unicode characters of UTF-8 text: every byte but the continuation bytes starts one.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

void check(const JSONValue& value, std::string_view key) {
    if (const std::optional<std::string_view> text = value.stringView()) {
        if (text->size() <= maxTextCharacters || key == statementText) return;
        const std::size_t length = characters(*text);
        if (length <= maxTextCharacters) return;
        throw ToolError((key.empty() ? std::string("A text") : "The " + std::string(key)) + " is " +
                        std::to_string(length) + " characters long; a text may hold at most " +
                        std::to_string(maxTextCharacters) +
                        ", more than any name, memo or note of the books needs. Nothing was changed.");
    }
    if (const JSONValue::Array* elements = value.array()) {
        for (const JSONValue& element : *elements) check(element, key);
    } else if (const JSONValue::Object* members = value.object()) {
        for (const auto& [name, member] : *members) check(member, name);
    }
}

JSONValue documented(JSONValue schema, std::string_view key) {
    const JSONValue::Object* members = schema.object();
    if (members == nullptr) return schema;
    JSONValue::Object result = *members;
    const JSONValue* type = schema["type"];
    if (type != nullptr && type->stringView() == "string" && !result.contains("maxLength") && key != statementText) {
        result.emplace("maxLength", JSONValue(maxTextCharacters));
    }
    if (const JSONValue* properties = schema["properties"]; properties != nullptr && properties->object() != nullptr) {
        JSONValue::Object limited;
        for (const auto& [name, property] : *properties->object()) limited.emplace(name, documented(property, name));
        result["properties"] = JSONValue(std::move(limited));
    }
    if (const JSONValue* items = schema["items"]) result["items"] = documented(*items, key);
    return JSONValue(std::move(result));
}

} // namespace

void check(const JSONValue& arguments) { check(arguments, ""); }

JSONValue documented(JSONValue schema) { return documented(std::move(schema), ""); }

} // namespace kelvo::ArgumentLimits
