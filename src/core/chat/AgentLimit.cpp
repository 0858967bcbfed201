/*
 * Converts the table of reported limits to one JSON value and back; both directions catch standard
 * exceptions, so a failed conversion yields a default value instead of an error.
 */
#include "core/chat/AgentLimit.h"

#include "core/json/JsonCoding.h"

namespace kelvo {

constexpr auto AgentLimit::jsonFields() {
    return jsonFieldList(jsonRequired<&AgentLimit::id>("id"), jsonRequired<&AgentLimit::title>("title"),
                         jsonRequired<&AgentLimit::used>("used"), jsonDefaulted<&AgentLimit::resets>("resets"));
}

// Stays below jsonFields, whose deduced return type is unknown until its body has been seen.
template struct RecordCoding<AgentLimit>;

namespace AgentLimitCoding {

JSONValue encode(const AgentLimits& limits) {
    try {
        return JSONValue::parse(encodeJson(limits));
    } catch (const std::exception&) {
        return JSONValue();
    }
}

AgentLimits decode(const JSONValue& stored) {
    if (!stored.object()) return {};
    try {
        return decodeJson<AgentLimits>(stored.text());
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace AgentLimitCoding

} // namespace kelvo
