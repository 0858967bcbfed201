#include "core/mcp/ArgumentLimits.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "core/agent/AgentTool.h"
#include "core/base/Decimal.h"
#include "core/mcp/OutsideStrings.h"

namespace kelvo::ArgumentLimits {
namespace {

// Unicode characters of UTF-8 text: every byte but the continuation bytes starts one.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The first character of `text` that is never written in a text of the books and does not show
// where it stands, with its name: a control character (tab and line breaks excepted), or a
// direction control that would turn or isolate what follows it (the embeddings, overrides and
// isolates, and what ends them), so that a name or code shows otherwise than it reads. The
// direction marks of right-to-left writing (U+200E, U+200F, U+061C) are text of their own and
// pass. Found by its UTF-8 bytes: every text read has been checked as UTF-8.
std::optional<std::pair<std::string, std::string>> hiddenCharacter(std::string_view text) {
    static constexpr const char* directions[] = {
        "a left-to-right embedding", "a right-to-left embedding", "a pop directional formatting",
        "a left-to-right override",  "a right-to-left override",
    };
    static constexpr const char* isolates[] = {"a left-to-right isolate", "a right-to-left isolate",
                                               "a first strong isolate", "a pop directional isolate"};
    const auto code = [](unsigned value) {
        static constexpr char hex[] = "0123456789ABCDEF";
        return std::string("U+") + hex[(value >> 12) & 0xF] + hex[(value >> 8) & 0xF] + hex[(value >> 4) & 0xF] +
               hex[value & 0xF];
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const auto next = [&](std::size_t ahead) {
            return at + ahead < text.size() ? static_cast<unsigned char>(text[at + ahead]) : 0U;
        };
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            return std::pair{code(byte), std::string(byte == 0 ? "a null character" : "a control character")};
        }
        if (byte == 0x7F) return std::pair{code(byte), std::string("a control character")};
        if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
            return std::pair{code(next(1)), std::string("a control character")};
        }
        if (byte == 0xE2 && next(1) == 0x80 && next(2) >= 0xAA && next(2) <= 0xAE) {
            return std::pair{code(0x2000U + next(2) - 0x80U), std::string(directions[next(2) - 0xAA])};
        }
        if (byte == 0xE2 && next(1) == 0x81 && next(2) >= 0xA6 && next(2) <= 0xA9) {
            return std::pair{code(0x2040U + next(2) - 0x80U), std::string(isolates[next(2) - 0xA6])};
        }
    }
    return std::nullopt;
}

void check(const JSONValue& value, std::string_view key) {
    if (const std::optional<std::string_view> text = value.stringView()) {
        // A statement's text is the statement reader's to read, as its own file would be.
        if (key == statementText) return;
        if (const std::optional<std::pair<std::string, std::string>> hidden = hiddenCharacter(*text)) {
            throw ToolError((key.empty() ? std::string("A text") : "The " + std::string(key)) + " holds " +
                            hidden->second + " (" + hidden->first +
                            "), which does not show where it stands, so the text would not read as it is written. "
                            "Write it without; nothing was changed.");
        }
        if (text->size() <= maxTextCharacters) return;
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

// The digits of a number's text from its first nonzero digit to its last, its exponent left out.
int significantDigits(std::string_view text) {
    const std::size_t exponent = text.find_first_of("eE");
    const std::string_view digits = text.substr(0, exponent);
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    const std::size_t last = digits.find_last_of("123456789");
    int count = 0;
    for (std::size_t at = first; at <= last; ++at) count += digits[at] >= '0' && digits[at] <= '9' ? 1 : 0;
    return count;
}

bool isNumberByte(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

void checkNumbers(const JSONValue& value, std::string_view key, const std::vector<std::pair<double, std::string>>& inexact) {
    if (value.kind() == JSONValue::Kind::number) {
        const double read = *value.number();
        for (const auto& [number, text] : inexact) {
            if (number != read) continue;
            throw ToolError((key.empty() ? std::string("A number") : "The " + std::string(key)) + " " + text +
                            " has more digits than a JSON number keeps exactly, so nothing was changed. Write it as "
                            "text in quotes, like \"1234.56\", or round it.");
        }
    } else if (const JSONValue::Array* elements = value.array()) {
        for (const JSONValue& element : *elements) checkNumbers(element, key, inexact);
    } else if (const JSONValue::Object* members = value.object()) {
        for (const auto& [name, member] : *members) checkNumbers(member, name, inexact);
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

std::vector<std::pair<double, std::string>> inexactNumbers(std::string_view line) {
    std::vector<std::pair<double, std::string>> inexact;
    walkOutsideStrings(line, 0, [&](std::size_t at) {
        const char c = line[at];
        if (c != '-' && (c < '0' || c > '9')) return at;
        std::size_t end = at;
        while (end < line.size() && isNumberByte(line[end])) ++end;
        const std::string text(line.substr(at, end - at));
        // As the reader takes it: the nearest double, which the tools read from its shortest text.
        const double read = std::strtod(text.c_str(), nullptr);
        const std::optional<Decimal> written = Decimal::parse(text);
        if (!(written && *written == Decimal::fromDouble(read) && significantDigits(text) <= Decimal::maxDigits)) {
            inexact.emplace_back(read, text);
        }
        return end - 1;
    });
    return inexact;
}

void checkNumbers(const JSONValue& arguments, std::string_view line) {
    const std::vector<std::pair<double, std::string>> inexact = inexactNumbers(line);
    if (!inexact.empty()) checkNumbers(arguments, "", inexact);
}

JSONValue documented(JSONValue schema) { return documented(std::move(schema), ""); }

} // namespace kelvo::ArgumentLimits
