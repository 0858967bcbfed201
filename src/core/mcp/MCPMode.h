#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/mcp/AgentNotices.h"

namespace kelvo::MCPMode {

/// The books file named after the first "--file" (a leading tilde expanded, a relative path
/// taken from the current folder); none without one or when "--file" is last.
[[nodiscard]] std::optional<std::filesystem::path> fixedFile(std::span<const std::string> arguments);

/// Runs the program as an MCP server on standard input and output until the input ends: with
/// "--file" on that books file, else following the window app's workspaces; "--mode" caps what
/// the agent may change; "--chat" marks the window app's own chat, which skips the connection
/// check only when `KELVO_CHAT_KEY` holds a key the app issued. Writes one start-up line to
/// standard error and nothing but replies to standard output. Gives the exit status.
[[nodiscard]] int run(std::span<const std::string> arguments, std::string_view version, AgentNotices notices);

} // namespace kelvo::MCPMode
