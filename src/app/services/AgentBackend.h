#pragma once

#include <array>
#include <cstdint>

#include "core/base/EnumCases.h"

namespace kelvo {

/// What answers for an agent of the window app: an outside command-line agent program, or a
/// language-model provider reached with the user's API key. The raw values are stored in the
/// preferences.
enum class AgentBackend : std::uint8_t { claudeCode, codex, api };

constexpr auto enumCases(AgentBackend) {
    return std::to_array<EnumCase<AgentBackend>>(
        {{AgentBackend::claudeCode, "claudeCode"}, {AgentBackend::codex, "codex"}, {AgentBackend::api, "api"}});
}

} // namespace kelvo
