#pragma once

#include <vector>

#include "core/mcp/ChatMode.h"
#include "core/records/AgentSettings.h"

namespace kelvo {

/// What the books' agent settings allow the chat's agent, above every chat mode: the changing
/// areas that ask first, those that are off, and whether nothing can be changed at all.
struct ChatCeiling {
    /// Changing areas whose changes wait for approval because of the books' settings, in area order.
    std::vector<AgentArea> asks;
    /// Changing areas the agent may not change, in area order.
    std::vector<AgentArea> off;
    /// Every changing area is off.
    bool readOnly = false;

    /// The ceiling of `settings` for the agent app named `app` (an app the settings do not list
    /// counts as one with full access).
    ChatCeiling(const AgentSettings& settings, std::string_view app);

    /// `ask` when read-only, else `mode`.
    [[nodiscard]] ChatMode effective(ChatMode mode) const noexcept { return readOnly ? ChatMode::ask : mode; }
    /// Whether changes of `area` wait because of the settings.
    [[nodiscard]] bool waitsBecauseOfSettings(AgentArea area) const;

    bool operator==(const ChatCeiling&) const = default;
};

} // namespace kelvo
