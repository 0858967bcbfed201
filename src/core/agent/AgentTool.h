#pragma once

#include <string>

#include "core/base/Error.h"
#include "core/json/JSONValue.h"

namespace kelvo {

/// One agent tool as the model sees it. Built in code, never stored.
struct ToolSpec {
    /// The snake_case name, unique among the tools.
    std::string name;
    /// What the tool does, written for the model.
    std::string description;
    /// The JSON schema of the tool's arguments: always an object schema.
    JSONValue schema;
};

/// The result of one tool call.
struct ToolOutcome {
    /// The answer shown to the model: an object or an array.
    JSONValue result;
    /// True when the call changed the books, which the caller then records and saves.
    bool changed = false;
};

/// A refusal of a tool call, whose message the model reads and passes on to the user.
class ToolError : public WrittenError {
public:
    explicit ToolError(const std::string& message) : WrittenError(message) {}

    /// The message.
    [[nodiscard]] std::string message() const { return what(); }

    friend bool operator==(const ToolError& a, const ToolError& b) { return a.message() == b.message(); }
};

} // namespace kelvo
