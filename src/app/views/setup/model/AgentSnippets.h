#pragma once

#include <string>

#include <QString>

#include "app/views/setup/model/SetupStage.h"

namespace kelvo {

/// The one-time line that registers this program, started with "--mcp", as an MCP server of an
/// agent app, and the instruction shown above it.
namespace AgentSnippets {

/// `path` as one shell word: between double quotes when it holds nothing a shell reads inside
/// them (no double quote, backslash, dollar sign, backtick, exclamation mark or control
/// character), else between single quotes with each single quote written as '\''. Pasted into
/// a terminal the word is always exactly the path: no character of it can start a command.
[[nodiscard]] std::string shellWord(const std::string& path);

/// The snippet for `app` with the program at `executable`, one line without a line break, never
/// translated: the Claude Code and Codex commands, the Claude Desktop "mcpServers" member (the
/// path as a JSON string) or the bare command line for other apps.
[[nodiscard]] std::string snippet(SetupApp app, const std::string& executable);

/// The instruction above the snippet, in the interface language.
[[nodiscard]] QString instruction(SetupApp app);

/// The app's name in the waiting line: "your agent" for another app, else its title, both in the
/// interface language.
[[nodiscard]] QString waitingName(SetupApp app);

} // namespace AgentSnippets

} // namespace kelvo
