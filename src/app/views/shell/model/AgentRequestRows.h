#pragma once

#include <filesystem>
#include <functional>
#include <vector>
#include <string_view>

#include <QString>

#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"

namespace kelvo {

/// One row of an agent request sheet's detail box: a translated label, a value shown as it
/// stands (plain text, never markup), whether the value is set in the amount font, and whether
/// it is the last row (no separator below).
struct RequestDetail {
    QString label;
    QString value;
    bool mono = false;
    bool last = false;
    friend bool operator==(const RequestDetail&, const RequestDetail&) = default;
};

/// "%@ wants to create a workspace" with the agent's name.
[[nodiscard]] QString workspaceRequestTitle(const AgentWorkspaceRequest& request);

/// The rows of a workspace request: name, reporting currency, starter chart (Services for a
/// chart it does not know), taxes (the style and rate, or None) and the file the books would
/// be saved as: the path the agent workspace creation writes, in the "Kelvo" folder of
/// `documents`, made safe and numbered past the files `taken` reports, the folder `home` as "~".
[[nodiscard]] std::vector<RequestDetail>
workspaceRequestRows(const AgentWorkspaceRequest& request, const std::filesystem::path& documents,
                     const std::function<bool(const std::filesystem::path&)>& taken, std::string_view home);

/// "%@ wants to connect to Kelvo" with the program's name.
[[nodiscard]] QString connectionTitle(const AgentConnection& connection);

/// Whether a decided program of the same name but another program (another key, or the same
/// key at another path) exists: the sheet then warns that another program already uses the name.
[[nodiscard]] bool connectionNameTaken(const AgentConnection& connection, const std::vector<AgentConnection>& decided);

/// What the connection sheet warns of, if anything.
enum class ConnectionWarning {
    none,
    /// Another program already uses the name (`connectionNameTaken`).
    nameTaken,
    /// The program was allowed, but its script is no longer what it was, or another interpreter
    /// runs it.
    changed,
    /// Kelvo cannot tell which program it is, so the answer holds for this connection only.
    notRecognised,
};
/// The warning for `connection` among the `decided` ones.
[[nodiscard]] ConnectionWarning connectionWarning(const AgentConnection& connection,
                                                  const std::vector<AgentConnection>& decided);

/// The connection sheet's introduction, as the warning has it.
[[nodiscard]] QString connectionIntro(ConnectionWarning warning);
/// The note under the details: how long the answer holds.
[[nodiscard]] QString connectionNote(const AgentConnection& connection);
/// The English key of the accepting button: "Allow", or "Allow this connection" when the answer
/// holds for this connection only.
[[nodiscard]] const char* connectionAcceptKey(const AgentConnection& connection);

/// The rows of a connection request: app, program (its path, the home folder as "~", or that it
/// cannot be recognised), what runs it (for a script), who signed it, and what it can do (every
/// workspace in the list, or the one open in Kelvo).
[[nodiscard]] std::vector<RequestDetail> connectionRows(const AgentConnection& connection, bool reachAll,
                                                       std::string_view home);

} // namespace kelvo
