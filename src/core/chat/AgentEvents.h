#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chat/AgentLimit.h"
#include "core/chat/ChatRecords.h"
#include "core/json/JSONValue.h"

/// Reading the JSON events of the outside agent programs into the reply they write: plain
/// functions over a message and the run's stream state, fed one parsed output line at a time
/// (by a running program or by recorded lines), so the chat's reading of each program is tested
/// without starting one.
namespace kelvo {

/// What the events of a run change besides the reply: the conversation id to resume, whether
/// partial messages streamed, the tool inputs gathered per streamed block, and the thread's
/// token and cost totals.
struct AgentStream {
    struct ToolInput {
        std::string id;
        std::string json;
    };

    std::optional<std::string> sessionID;
    bool streamedThisRun = false;
    /// By content block index, from the block's start to its stop.
    std::map<std::int64_t, ToolInput> toolInputs;
    std::int64_t tokens = 0;
    /// US dollars; absent until something was priced.
    std::optional<double> cost;
};

/// What one event asks of the chat beyond the reply and the stream.
struct StreamEffects {
    /// New plan limits of the program (replacing its earlier ones).
    std::optional<std::vector<AgentLimit>> limits;
    /// Agent message texts to reveal gradually, in order.
    std::vector<std::string> reveal;
};

/// Claude Code's streaming JSON ("--output-format stream-json"): partial text, thinking and
/// tool-use blocks, whole messages, tool results, rate-limit windows and the final result. Its
/// Kelvo tools are named "mcp__kelvo__" and the tool name; other tools make no step.
namespace ClaudeEvents {
inline constexpr std::string_view toolPrefix = "mcp__kelvo__";
StreamEffects handle(const JSONValue& event, ChatMessage& reply, AgentStream& stream);
} // namespace ClaudeEvents

/// Codex's JSON events ("exec --json"): finished agent messages (revealed gradually), reasoning,
/// MCP tool calls as they start and finish, usage and failures.
namespace CodexEvents {
StreamEffects handle(const JSONValue& event, ChatMessage& reply, AgentStream& stream);

/// The plan limits in the session log of the Codex thread `thread` under "<folder>/sessions",
/// `folder` being Codex's own (`AgentBackends::codexFolder`): its last line holding
/// "rate_limits" that parses; none when there is no such file, line or usable window.
[[nodiscard]] std::optional<std::vector<AgentLimit>> limits(const std::filesystem::path& folder, std::string_view thread);
/// One window ("primary", "secondary") of a "rate_limits" value: its used percent as a fraction,
/// titled by its length ("5-hour limit" up to 300 minutes, "Weekly limit" up to 10080, else
/// "Monthly limit"); none without a numeric "used_percent".
[[nodiscard]] std::optional<AgentLimit> window(std::string_view key, const JSONValue* rateLimits);
} // namespace CodexEvents

/// Reading members of an event, which may be absent or of another kind.
namespace EventFields {
/// The string member `key` of `object`; none when `object` is null or the member is no string.
[[nodiscard]] std::optional<std::string_view> text(const JSONValue* object, std::string_view key);
/// The number member `key` of `object`; 0 when absent or no number.
[[nodiscard]] double number(const JSONValue* object, std::string_view key);
} // namespace EventFields

/// The first value stored under `key` anywhere in `tree` (depth first; a null value is passed over
/// and the search goes on below it); nullptr when none.
[[nodiscard]] const JSONValue* findKey(std::string_view key, const JSONValue& tree);

/// How many bytes of `queue` (UTF-8) the next reveal step moves into the reply: 3 characters while
/// fewer than 120 wait, else a fortieth of them; never more than there are.
[[nodiscard]] std::size_t revealStep(std::string_view queue);

} // namespace kelvo
