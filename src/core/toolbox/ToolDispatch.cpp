#include "core/agent/AgentToolbox.h"

namespace kelvo {

ToolOutcome AgentToolbox::perform(std::string_view name, const JSONValue& input, Workspace& books, LocalDate today,
                                  std::string_view agent, AgentPermission permission) {
    const ToolCall call{name, input, books, today, agent, permission};
    for (const ToolFamily& family : families()) {
        if (std::optional<ToolOutcome> outcome = family.run(call)) return std::move(*outcome);
    }
    throw ToolError("Unknown tool " + std::string(name));
}

} // namespace kelvo
