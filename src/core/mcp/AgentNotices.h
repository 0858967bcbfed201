#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kelvo {

/// A notice from an MCP server process to the window app: a name such as
/// "com.kelvo.agent.workspaceRequest", an optional object (a path) and a few texts. It carries
/// nothing the app must not lose: the app re-reads the shared files when it gets one, and also
/// when it starts, so a notice nobody hears costs nothing.
struct AgentNotice {
    std::string name;
    std::optional<std::string> object;
    std::map<std::string, std::string> info;

    bool operator==(const AgentNotice&) const = default;
};

/// How a process posts notices; the MCP mode fills it with a session-bus signal when there is a
/// bus. Empty: notices go nowhere.
using AgentNotices = std::function<void(const AgentNotice&)>;

} // namespace kelvo
