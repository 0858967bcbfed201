#include <string>
#include <unordered_map>
#include <vector>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"

namespace kelvo {

namespace {

// Collects, depth first, the names of `value`'s members that `schema` does not list, written
// as a path from the call's arguments ("transactions[2].description"). Only object schemas with
// "properties" and no "additionalProperties" name their members; arrays pass their "items"
// schema to each element; a schema of alternatives ("anyOf", "oneOf") is not looked into.
void collectUnknown(const JSONValue& value, const JSONValue& schema, const std::string& path,
                    std::vector<std::string>& unknown) {
    if (const JSONValue::Array* elements = value.array()) {
        const JSONValue* items = schema["items"];
        if (items == nullptr) return;
        for (std::size_t i = 0; i < elements->size(); ++i) {
            collectUnknown((*elements)[i], *items, path + "[" + std::to_string(i) + "]", unknown);
        }
        return;
    }
    const JSONValue::Object* members = value.object();
    const JSONValue* properties = schema["properties"];
    if (members == nullptr || properties == nullptr || properties->object() == nullptr) return;
    if (schema["additionalProperties"] != nullptr) return;
    for (const auto& [name, member] : *members) {
        const std::string at = path.empty() ? name : path + "." + name;
        if (const JSONValue* known = (*properties)[name]) {
            collectUnknown(member, *known, at, unknown);
        } else {
            unknown.push_back(at);
        }
    }
}

// Whether the call passes none of the members `schema` lists, as an empty call does.
bool passesNoListedMember(const JSONValue& input, const JSONValue& schema) {
    const JSONValue* properties = schema["properties"];
    const JSONValue::Object* members = input.object();
    if (members == nullptr || properties == nullptr) return true;
    for (const auto& [name, member] : *members) {
        if ((*properties)[name] != nullptr) return false;
    }
    return true;
}

// The tools that answer an empty call with what it should pass ("Pass a step with a status, a
// starting_point, or a progress line."). A call of only unknown names is such an empty call
// there, and the tool's own sentence helps the agent more than the list of those names.
bool answersAnEmptyCall(std::string_view name) { return name == "update_setup"; }

} // namespace

const JSONValue* AgentToolbox::inputSchema(std::string_view name) {
    // The table never changes once built, so its schemas are indexed once.
    static const std::unordered_map<std::string_view, const JSONValue*> byName = [] {
        std::unordered_map<std::string_view, const JSONValue*> made;
        for (const ToolSpec& spec : specs()) made.emplace(spec.name, &spec.schema);
        return made;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

void AgentToolbox::checkArgumentNames(std::string_view name, const JSONValue& input) {
    const JSONValue* schema = inputSchema(name);
    if (schema == nullptr) return;
    if (answersAnEmptyCall(name) && passesNoListedMember(input, *schema)) return;
    std::vector<std::string> unknown;
    collectUnknown(input, *schema, "", unknown);
    if (unknown.empty()) return;
    std::string names;
    for (std::size_t i = 0; i < unknown.size(); ++i) {
        if (i > 0) names += i + 1 == unknown.size() ? " and " : ", ";
        // A name with a mark that shows nothing inside would read as the argument it looks like.
        names += UnicodeText::hiddenMarksWritten(unknown[i]);
    }
    throw ToolError(std::string(name) + " has no argument" + (unknown.size() == 1 ? " " : "s ") + names +
                    ", so nothing was done. Check the names against the tool's input schema and call it again.");
}

} // namespace kelvo
