#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/json/JsonFields.h"
#include "core/mcp/AgentNotices.h"
#include "core/mcp/SharedListFile.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

/// What the user decided (or is asked) about one outside agent program: the MCP client's name
/// and the program that started the server. Its identity is `name`, `program` and `path`
/// (`id()`): a decision holds for that program file only, never for another program that gives
/// itself the same name.
struct AgentConnection {
    /// The MCP client's display name.
    std::string name;
    /// The program key: the executable's file name (no code signatures on this system).
    std::string program;
    /// The program's executable (or the script an interpreter runs), resolved; "unknown" when it
    /// could not be read. An allowed record of an unknown path lets no program in.
    std::string path;
    /// Who signed the program; always none here, kept for files written elsewhere.
    std::optional<std::string> signer;
    /// The decision.
    bool allowed = false;
    /// When the record was made or decided (seconds since 2001-01-01 00:00 UTC).
    double decided = 0;

    [[nodiscard]] std::string id() const { return name + "|" + program + "|" + path; }

    bool operator==(const AgentConnection&) const = default;

    static constexpr auto jsonFields() {
        using C = AgentConnection;
        return jsonFieldList(jsonRequired<&C::name>("name"), jsonRequired<&C::program>("program"),
                             jsonRequired<&C::path>("path"), jsonDefaulted<&C::signer>("signer"),
                             jsonRequired<&C::allowed>("allowed"), jsonRequired<&C::decided>("decided"));
    }
};

/// The answer of the connection rule.
enum class ConnectionDecision : std::uint8_t { allow, deny, ask };

/// The program that started this MCP server, as the connection check knows it.
struct AgentProgram {
    /// The executable's file name; "unknown" without a readable path.
    std::string key;
    /// The executable's path, or the script a node or python interpreter runs; "unknown".
    std::string path;

    bool operator==(const AgentProgram&) const = default;
};

/// The connection check of outside agent programs: identification of the program through
/// /proc, the decisions kept in the shared preferences ("agentConnections",
/// "agentRequireApproval"), and the requests waiting for the user in
/// "agent-connections-pending.json" of the data folder, changed only under its lock.
class AgentConnections {
public:
    AgentConnections(Preferences& preferences, std::filesystem::path dataFolder, AgentNotices notices);

    /// The rule, over the names exactly as given: the first decision for this name, program key
    /// and resolved path answers; else a refusal of this name and program key recorded without
    /// a path refuses; else ask (another file under an allowed or refused name is asked about,
    /// with the warning that the name is taken). An allowed record whose path is unknown, or a
    /// program whose path cannot be read, is asked about: nothing proves it is the program the
    /// user allowed. The
    /// books' own list of apps never lets a program in: the server writes it unasked, and any
    /// program can give itself a name found there.
    [[nodiscard]] static ConnectionDecision decide(const std::string& name, const AgentProgram& program,
                                                   const std::vector<AgentConnection>& known);
    /// The refusal text of `deny` and `ask`; none for the others.
    [[nodiscard]] static std::optional<std::string> refusal(ConnectionDecision decision, const std::string& name);

    /// Whether approval is required ("agentRequireApproval"; true unless it is false).
    [[nodiscard]] bool requireApproval() const;
    /// The decided connections, newest first; empty when unreadable.
    [[nodiscard]] std::vector<AgentConnection> decided() const;
    /// Stores the decided connections. Throws `FileError`.
    void setDecided(const std::vector<AgentConnection>& list);
    /// The requests waiting for the user, newest first.
    [[nodiscard]] SharedListFile<AgentConnection>& pending() noexcept { return pending_; }

    /// The gate before a tool call of client `name` from `program`: none lets it go ahead, a text
    /// refuses it. A program asked about is added to the pending requests once.
    [[nodiscard]] std::optional<std::string> check(const std::string& name, const AgentProgram& program);

    /// The user's answer: the record goes first in the decided list and leaves the pending file.
    void decide(const AgentConnection& connection, bool allowed);
    /// Forgets a decision, so the program is asked again.
    void forget(const AgentConnection& connection);

    /// The program that started the process `pid`'s parent chain, read from `procRoot`
    /// ("/proc"): the parent's executable, stepping over up to four shells and launchers (sh,
    /// bash, env, npx, uv, ...); for a node or python interpreter, the script it runs, read from
    /// its command line by the interpreter's own grammar (`InterpreterCommand`), node's
    /// NODE_OPTIONS with it. Unknown when the script cannot be told for sure (code on the
    /// command line, a module, code loaded before the script, a relative name without a readable
    /// working folder), also for a shell such code started.
    [[nodiscard]] static AgentProgram identify(int parentPid, const std::filesystem::path& procRoot = "/proc");

private:
    Preferences& preferences_;
    SharedListFile<AgentConnection> pending_;
    AgentNotices notices_;
};

} // namespace kelvo
