#include <array>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"

namespace kelvo {

namespace {

// The arguments whose text is read as it was sent: a statement's or trade file's own text,
// which its reader reads as its file would be, a file's path or a workbook's sheet name,
// which must name the file or sheet exactly, and a password.
constexpr std::array<std::string_view, 5> verbatim{"csv", "path", "file", "sheet", "password"};

bool isVerbatim(std::string_view key) {
    for (const std::string_view name : verbatim) {
        if (key == name) return true;
    }
    return false;
}

JSONValue shownTexts(const JSONValue& value, std::string_view key) {
    if (const std::optional<std::string_view> text = value.stringView()) {
        if (isVerbatim(key)) return value;
        std::string shown = UnicodeText::asShown(*text);
        return shown == *text ? value : JSONValue(std::move(shown));
    }
    if (const JSONValue::Array* elements = value.array()) {
        JSONValue::Array read;
        read.reserve(elements->size());
        for (const JSONValue& element : *elements) read.push_back(shownTexts(element, key));
        return JSONValue(std::move(read));
    }
    if (const JSONValue::Object* members = value.object()) {
        JSONValue::Object read;
        for (const auto& [name, member] : *members) read.emplace(name, shownTexts(member, name));
        return JSONValue(std::move(read));
    }
    return value;
}

} // namespace

JSONValue AgentToolbox::readTextsAsShown(const JSONValue& input) { return shownTexts(input, ""); }

} // namespace kelvo
