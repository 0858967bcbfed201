#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/agent/AgentTool.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/AgentSettings.h"

namespace kelvo {

/// One agent tool call as the dispatcher hands it to a tool family. Every member refers to
/// values owned by the caller for the duration of the call; a family keeps none of them.
struct ToolCall {
    /// The tool name, compared exactly.
    std::string_view name;
    /// The call's arguments, normally an object.
    const JSONValue& input;
    /// The books the tool reads and may change in place.
    Workspace& books;
    /// The day that "today" means for every default.
    LocalDate today;
    /// The agent's display name, for tools that record who made a change.
    std::string_view agent;
    /// The user's permission for the tool's area.
    AgentPermission permission;
};

/// A group of agent tools: their descriptions in table order and the runner of their calls. The
/// toolbox joins the families into the one tool table and tries them in turn for a call
/// (`AgentToolbox::families()`); a family that is not built yet is simply not in that list.
/// Plain function pointers: families are stateless and built once.
struct ToolFamily {
    /// The family's tool descriptions, in the order the table shows them.
    const std::vector<ToolSpec>& (*specs)();
    /// Runs the call when its name is one of the family's tools; none otherwise. Throws
    /// `ToolError` (or a books error) for the model.
    std::optional<ToolOutcome> (*run)(const ToolCall& call);
};

} // namespace kelvo
