#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/json/JSONValue.h"
#include "core/records/AgentSettings.h"

namespace kelvo {

/// How far the agent of a chat may change the books: `ask` only reads and answers, `approve`
/// makes every change wait for the user's approval, `auto` acts within the books' agent
/// settings. The chat hands it to the MCP server it starts as "--mode" and the mode's name.
enum class ChatMode : std::uint8_t { ask, approve, autoMode };

/// "ask", "approve" and "auto".
constexpr auto enumCases(ChatMode) {
    return std::to_array<EnumCase<ChatMode>>(
        {{ChatMode::ask, "ask"}, {ChatMode::approve, "approve"}, {ChatMode::autoMode, "auto"}});
}

/// The sentence of a change refused in `ask` mode.
inline constexpr std::string_view askOnlyRefusal =
    "The chat is in Ask only mode, so it can read the books but not change them. Tell the user they can "
    "switch the mode in the chat if they want you to make this change.";

/// The two arguments that name `mode` on a command line: "--mode" and the mode's name.
[[nodiscard]] std::vector<std::string> chatModeArguments(ChatMode mode);

/// The mode a command line names: none without "--mode"; else the argument after its first
/// occurrence, lower-cased, "approve" or "auto" naming those modes and anything else (or
/// nothing) giving `ask`, the most restrictive.
[[nodiscard]] std::optional<ChatMode> chatModeFrom(std::span<const std::string> arguments);

/// The permission a call of `area` gets under `mode`: `read` and `off` unchanged; otherwise `ask`
/// refuses (none), `approve` turns `allow` into `ask`, `auto` changes nothing.
[[nodiscard]] std::optional<AgentPermission> capPermission(ChatMode mode, AgentPermission permission, AgentArea area);

/// Whether the tool only reads: it writes nothing, neither the books nor a file, so calling it
/// again changes nothing.
[[nodiscard]] bool toolReadsOnly(std::string_view name);

/// The MCP annotation object of a tool: "title" (the name with "_" as blanks and a capital
/// first letter), "readOnlyHint" (a reading tool that writes nothing), "openWorldHint" false,
/// and for the others "destructiveHint" (whether the tool removes or undoes something).
[[nodiscard]] JSONValue toolAnnotations(std::string_view name);

/// The title of a tool: "list_accounts" gives "List accounts".
[[nodiscard]] std::string toolTitle(std::string_view name);

} // namespace kelvo
