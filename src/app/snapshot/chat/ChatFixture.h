#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/chat/ChatRecords.h"
#include "core/dates/LocalDate.h"
#include "core/json/JSONValue.h"
#include "core/mcp/ChatMode.h"

namespace kelvo::Snapshot {

/// Books for the chat's shots that agent replies change as a real agent would: each scripted
/// tool call goes as a JSON-RPC request to this program's own MCP server, which runs it on the
/// books in memory under the books' agent settings and the chat mode (changes that need the
/// user wait as pending changes, every change is recorded for the agent "Claude Code" through
/// the chat). The reply comes back as the assistant message with the steps of the calls and
/// what it left in the books. Nothing is written to disk. Main thread only.
class ChatFixture {
public:
    using Call = std::pair<std::string, JSONValue>;

    ChatFixture(Workspace books, LocalDate today);

    /// Plays one reply; never throws. Prints one line per call that failed.
    [[nodiscard]] ChatMessage reply(const std::string& text, ChatMode mode, const std::string& agent,
                                    const std::vector<Call>& calls, std::vector<ChatStep> extra, const std::string& model,
                                    double seconds);

    /// The books as the replies and the caller left them.
    Workspace workspace;
    /// The day the tools take as today.
    LocalDate today;
};

} // namespace kelvo::Snapshot
