#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/ChannelEnd.h"
#include "core/platform/RunningProcess.h"

namespace kelvo {

/// The program that started this MCP server, as the connection check knows it.
struct AgentProgram {
    /// The program file's name; "unknown" when the program cannot be recognised.
    std::string key;
    /// The program file, resolved on the file system: the executable, or the script a python or
    /// node interpreter runs; "unknown".
    std::string path;
    /// For a script: the SHA-256 digest of its content, so that other code in its place is
    /// another program.
    std::optional<std::string> digest;
    /// For a script: what runs it, the interpreter's executable (resolved) or the virtual
    /// environment a python runs in, so that a copy of the interpreter elsewhere, with other
    /// modules beside it, is another program.
    std::optional<std::string> interpreter;

    /// Whether the program is known for sure; only then can a decision about it be kept.
    [[nodiscard]] bool recognised() const noexcept { return !path.empty() && path != "unknown"; }
    /// A program that cannot be recognised.
    [[nodiscard]] static AgentProgram unknown() { return AgentProgram{"unknown", "unknown", {}, {}}; }

    bool operator==(const AgentProgram&) const = default;
};

/// The program that started this process, read once when the server starts, before it serves:
/// its parent's executable from /proc, stepping over up to four shells and launchers (sh, bash,
/// env, npx, uv, ...); for a python or node interpreter, the script it runs.
///
/// The rule for an interpreter: a process is one when its executable is the interpreter itself
/// (`InterpreterCommand::kindOfExecutable`: what the file holds, never its name), and its
/// program is then the script its command line runs (read by the interpreter's own grammar),
/// opened on the file system from the working folder the interpreter started in, with the
/// digest of its content and what runs it (`AgentProgram::interpreter`): the decision for it
/// holds for that script run by that interpreter file only. Every path is resolved by the
/// system, links and ".." alike, never as text.
///
/// Unknown is any start that can load other code first, or whose program cannot be told for
/// sure: variables of the system's loader (LD_PRELOAD and its kin) in any process of the
/// chain; an interpreter's variables that add code (python's PYTHONPATH, PYTHONUSERBASE, ...,
/// node's NODE_OPTIONS that load modules, NODE_PATH) or a HOME that is not the user's (where
/// both find code of their own); a shell's (BASH_ENV, exported functions); code on the command
/// line, a module, an option not known; a relative script when the folder the interpreter
/// started in is not known (the shell that starts a program writes it into its environment as
/// PWD; a process may change its folder after); a script changed after the interpreter started
/// (its content then need not be what runs); and a caller that does not hold the other end of
/// this server's standard input or output (a program that started the server and then replaced
/// itself with another).
class CallerIdentity {
public:
    /// Reads the program behind `parentPid` in `procRoot`. `channels`: the far ends of this
    /// process's standard input and output, one of which a process of the chain must hold
    /// (none: not checked, for reading other processes than one's parent).
    [[nodiscard]] static CallerIdentity read(int parentPid, const std::optional<std::vector<ChannelEnd>>& channels,
                                             const std::filesystem::path& procRoot = "/proc");
    /// The far ends of this process's standard input and output that are channels.
    [[nodiscard]] static std::vector<ChannelEnd> standardChannels();

    /// The program as read at start, with the digest of its script (taken from the file opened
    /// then); unknown from the moment a process of the chain is no longer the one read at start
    /// (it ended, or replaced itself with another program).
    [[nodiscard]] AgentProgram program();

private:
    struct Seen {
        RunningProcess process;
        std::optional<std::uint64_t> start;
        std::optional<std::string> image;
    };

    AgentProgram program_ = AgentProgram::unknown();
    HeldFile script_;
    std::vector<Seen> chain_;
};

} // namespace kelvo
