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
#include "core/mcp/AgentProgram.h"
#include "core/mcp/SharedListFile.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

/// What the user decided (or is asked) about one outside agent program: the MCP client's name
/// and the program that started the server. Its identity is `name`, `program` and `path`
/// (`id()`): a decision holds for that program file only, never for another program that gives
/// itself the same name; an allowance holds for the script it was given to (`digest`, run by
/// `interpreter`) only.
struct AgentConnection {
    /// The MCP client's display name.
    std::string name;
    /// The program key: the program file's name (no code signatures on this system).
    std::string program;
    /// The program's executable (or the script an interpreter runs), resolved; "unknown" when it
    /// could not be recognised. An allowed record of an unknown path lets no program in.
    std::string path;
    /// Who signed the program; always none here, kept for files written elsewhere.
    std::optional<std::string> signer;
    /// The decision.
    bool allowed = false;
    /// When the record was made or decided (seconds since 2001-01-01 00:00 UTC).
    double decided = 0;
    /// For a script: the digest of its content when it was asked about (`AgentProgram`).
    std::optional<std::string> digest;
    /// For a script: what runs it (`AgentProgram`).
    std::optional<std::string> interpreter;
    /// For a program that cannot be recognised: the server process that asks (its
    /// `ProcessStamp`), the only one the answer reaches; such an answer is never kept.
    std::optional<std::string> server;

    [[nodiscard]] std::string id() const {
        return name + "|" + program + "|" + path + (server ? "|" + *server : std::string());
    }
    /// Whether the answer holds for one connection only: the program cannot be recognised.
    [[nodiscard]] bool once() const noexcept { return server.has_value(); }
    /// Whether the record names its program for sure.
    [[nodiscard]] bool recognised() const noexcept { return !path.empty() && path != "unknown"; }

    bool operator==(const AgentConnection&) const = default;

    static constexpr auto jsonFields() {
        using C = AgentConnection;
        return jsonFieldList(jsonRequired<&C::name>("name"), jsonRequired<&C::program>("program"),
                             jsonRequired<&C::path>("path"), jsonDefaulted<&C::signer>("signer"),
                             jsonRequired<&C::allowed>("allowed"), jsonRequired<&C::decided>("decided"),
                             jsonDefaulted<&C::digest>("digest"), jsonDefaulted<&C::interpreter>("interpreter"),
                             jsonDefaulted<&C::server>("server"));
    }
};

/// The user's answer to a program that cannot be recognised, for the one server process that
/// asked (`server`, its `ProcessStamp`); that server takes it and keeps it while it runs.
struct ConnectionAnswer {
    std::string server;
    bool allowed = false;
    /// When the user answered (seconds since 2001-01-01 00:00 UTC).
    double decided = 0;

    bool operator==(const ConnectionAnswer&) const = default;

    static constexpr auto jsonFields() {
        using C = ConnectionAnswer;
        return jsonFieldList(jsonRequired<&C::server>("server"), jsonRequired<&C::allowed>("allowed"),
                             jsonRequired<&C::decided>("decided"));
    }
};

/// The answer of the connection rule.
enum class ConnectionDecision : std::uint8_t { allow, deny, ask };

/// The connection check of outside agent programs: the decisions kept in the shared
/// preferences ("agentConnections", "agentRequireApproval"), the requests waiting for the user
/// in "agent-connections-pending.json" of the data folder, and the answers for one connection
/// in "agent-connection-answers.json", each changed only under its lock. The program asking is
/// identified by `CallerIdentity`.
class AgentConnections {
public:
    /// `server`: the stamp of this MCP server process, which asks about programs that cannot
    /// be recognised for itself alone; none in the window app.
    AgentConnections(Preferences& preferences, std::filesystem::path dataFolder, AgentNotices notices,
                     std::optional<ProcessStamp> server = std::nullopt);

    /// The rule, over the names exactly as given: the first decision for this name, program key
    /// and resolved path answers, an allowance only while the script's digest and what runs it
    /// are the same (else ask again, as for a changed program); else a refusal of this name and
    /// program key recorded without a path refuses; else ask (another file under an allowed or
    /// refused name is asked about, with the warning that the name is taken). An allowed record
    /// whose path is unknown, or a program that is not recognised, is asked about: nothing
    /// proves it is the program the user allowed. The books' own list of apps never lets a
    /// program in: the server writes it unasked, and any program can give itself a name found
    /// there.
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
    /// The requests waiting for the user, newest first, without those for programs that cannot
    /// be recognised whose server ended or is not named (which are dropped from the file).
    [[nodiscard]] std::vector<AgentConnection> waiting();

    /// The gate before a tool call of client `name` from `program`: none lets it go ahead, a text
    /// refuses it. A program asked about is added to the pending requests once; one that is not
    /// recognised is asked about for this server only, and its answer holds while it runs.
    [[nodiscard]] std::optional<std::string> check(const std::string& name, const AgentProgram& program);

    /// The user's answer: the record goes first in the decided list and leaves the pending file.
    void decide(const AgentConnection& connection, bool allowed);
    /// The user's answer to a request of a program that cannot be recognised (`once()`): it
    /// leaves the pending file and reaches the server that asked, and is kept nowhere else.
    void answerOnce(const AgentConnection& connection, bool allowed);
    /// Forgets a decision, so the program is asked again.
    void forget(const AgentConnection& connection);
    /// Takes this server's requests and answers out of the files, as it ends.
    void leave();

private:
    void ask(const AgentConnection& record);
    [[nodiscard]] std::optional<std::string> checkOnce(const std::string& name);

    Preferences& preferences_;
    SharedListFile<AgentConnection> pending_;
    SharedListFile<ConnectionAnswer> answers_;
    AgentNotices notices_;
    std::optional<ProcessStamp> server_;
    /// This server's answer for a program that cannot be recognised, once it has one.
    std::optional<bool> answeredOnce_;
};

} // namespace kelvo
