#pragma once

#include <cstdint>
#include <string>

namespace kelvo {

/// The one-time lines that register this program, started with "--mcp", as the MCP server
/// "kelvo" of an agent app, for every page that offers them. Plain text; nothing here shows.
namespace McpSnippets {

/// The agent apps a snippet is written for.
enum class Client : std::uint8_t { claudeCode, codex, claudeDesktop, other };

/// `path` as one shell word: between double quotes when it holds nothing a shell reads inside
/// them (no double quote, backslash, dollar sign, backtick, exclamation mark or control
/// character), else between single quotes with each single quote written as '\''. Pasted into
/// a terminal the word is always exactly the path: no character of it can start a command.
[[nodiscard]] std::string shellWord(const std::string& path);

/// The snippet for `client` with the program at `executable`, one line without a line break,
/// never translated: the Claude Code and Codex commands, the Claude Desktop "mcpServers" member
/// (the path as a JSON string) or the bare command line for other apps.
[[nodiscard]] std::string snippet(Client client, const std::string& executable);

/// The English source text of the instruction above the snippet, to be translated where shown.
[[nodiscard]] const char* instruction(Client client) noexcept;

/// The path of the running program with its links resolved, as the snippets start it.
[[nodiscard]] std::string programPath();

} // namespace McpSnippets

} // namespace kelvo
