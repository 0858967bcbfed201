#include "core/mcp/AgentConnections.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/base/Error.h"
#include "core/mcp/InterpreterCommand.h"
#include "core/platform/Clock.h"

namespace kelvo {
namespace {

// Shells and launchers that stand between an agent program and this server.
constexpr std::string_view wrappers[] = {"sh",    "zsh", "bash",       "dash", "fish", "env",
                                         "login", "npx", "npx-cli.js", "uv",   "uvx"};

bool isWrapper(std::string_view name) {
    return std::find(std::begin(wrappers), std::end(wrappers), name) != std::end(wrappers);
}

std::optional<std::filesystem::path> link(const std::filesystem::path& path) {
    std::error_code error;
    std::string target = std::filesystem::read_symlink(path, error).string();
    if (error || target.empty()) return std::nullopt;
    // The system marks an executable replaced since it started; the name is still its own.
    constexpr std::string_view deleted = " (deleted)";
    if (target.ends_with(deleted)) target.resize(target.size() - deleted.size());
    return std::filesystem::path(target);
}

// The parent process id of `pid`, from the fourth field of its stat line (after the
// command name in parentheses, which may itself hold parentheses and blanks).
std::optional<int> parentOf(int pid, const std::filesystem::path& procRoot) {
    std::ifstream file(procRoot / std::to_string(pid) / "stat");
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream rest(line.substr(close + 1));
    std::string state;
    int parent = 0;
    if (!(rest >> state >> parent)) return std::nullopt;
    return parent;
}

// The NUL-separated texts of a file of /proc (a command line, an environment): empty when the
// file is missing, none when it is there but cannot be read.
std::optional<std::vector<std::string>> nulSeparated(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::error_code error;
        return std::filesystem::exists(path, error) || error ? std::nullopt
                                                             : std::optional<std::vector<std::string>>(std::in_place);
    }
    std::vector<std::string> texts;
    for (std::string text; std::getline(file, text, '\0');) texts.push_back(std::move(text));
    return texts;
}

// What process `pid` runs: its executable, or for a node or python interpreter the script its
// command line runs (relative to its working folder); `unknownProgram` for an interpreter whose
// script cannot be told for sure; none when the process cannot be read.
const std::filesystem::path unknownProgram = "unknown";

std::optional<std::filesystem::path> programOf(int pid, const std::filesystem::path& procRoot) {
    const std::filesystem::path folder = procRoot / std::to_string(pid);
    std::optional<std::filesystem::path> exe = link(folder / "exe");
    if (!exe) return std::nullopt;
    const std::optional<InterpreterCommand::Kind> interpreter = InterpreterCommand::kindOf(exe->filename().string());
    if (!interpreter) return exe;
    const std::optional<std::vector<std::string>> arguments = nulSeparated(folder / "cmdline");
    // What an interpreter reads from its environment counts as its command line: node's options,
    // and python's variables that run other code than the script (an interactive prompt after it,
    // a start-up file, modules found before the standard ones, such as a sitecustomize).
    const std::optional<std::vector<std::string>> environment = nulSeparated(folder / "environ");
    if (!environment) return unknownProgram;
    std::string nodeOptions;
    for (const std::string& variable : *environment) {
        if (*interpreter == InterpreterCommand::Kind::node) {
            if (variable.starts_with("NODE_OPTIONS=")) nodeOptions = variable.substr(13);
            continue;
        }
        for (const std::string_view name : {"PYTHONINSPECT=", "PYTHONSTARTUP=", "PYTHONPATH=", "PYTHONHOME="})
            if (variable.starts_with(name) && variable.size() > name.size()) return unknownProgram;
    }
    if (!arguments) return unknownProgram;
    const std::optional<std::string> script = InterpreterCommand::script(*interpreter, *arguments, nodeOptions);
    if (!script) return unknownProgram;
    std::filesystem::path path(*script);
    if (path.is_relative()) {
        const std::optional<std::filesystem::path> cwd = link(folder / "cwd");
        // A name without its folder could be any file of that name.
        if (!cwd || cwd->is_relative()) return unknownProgram;
        path = *cwd / path;
    }
    return path.lexically_normal();
}

} // namespace

AgentConnections::AgentConnections(Preferences& preferences, std::filesystem::path dataFolder, AgentNotices notices)
    : preferences_(preferences),
      pending_(dataFolder / "agent-connections-pending.json"),
      notices_(std::move(notices)) {}

ConnectionDecision AgentConnections::decide(const std::string& name, const AgentProgram& program,
                                            const std::vector<AgentConnection>& known) {
    const auto pathKnown = [](const std::string& path) { return !path.empty() && path != "unknown"; };
    bool refusedWithoutPath = false;
    for (const AgentConnection& entry : known) {
        if (entry.name != name || entry.program != program.key) continue;
        if (pathKnown(program.path) && entry.path == program.path) {
            return entry.allowed ? ConnectionDecision::allow : ConnectionDecision::deny;
        }
        refusedWithoutPath = refusedWithoutPath || (!entry.allowed && !pathKnown(entry.path));
    }
    return refusedWithoutPath ? ConnectionDecision::deny : ConnectionDecision::ask;
}

std::optional<std::string> AgentConnections::refusal(ConnectionDecision decision, const std::string& name) {
    switch (decision) {
    case ConnectionDecision::deny:
        return name + " isn't allowed to connect to Kelvo on this computer. The user can allow it in Kelvo \u2192 "
                      "Settings \u2192 Privacy & security.";
    case ConnectionDecision::ask:
        return "Kelvo is asking the user to allow " + name +
               " to connect. Tell them to click Allow in Kelvo, then "
               "try again.";
    case ConnectionDecision::allow: break;
    }
    return std::nullopt;
}

bool AgentConnections::requireApproval() const {
    return preferences_.value("agentRequireApproval").flag().value_or(true);
}

std::vector<AgentConnection> AgentConnections::decided() const {
    const JSONValue value = preferences_.value("agentConnections");
    if (value.array() == nullptr) return {};
    try {
        return decodeJson<std::vector<AgentConnection>>(value.text());
    } catch (const Error&) {
        return {};
    }
}

void AgentConnections::setDecided(const std::vector<AgentConnection>& list) {
    preferences_.set("agentConnections", JSONValue::parse(encodeJson(list)));
}

std::optional<std::string> AgentConnections::check(const std::string& name, const AgentProgram& program) {
    if (!requireApproval()) return std::nullopt;
    const ConnectionDecision decision = decide(name, program, decided());
    if (decision != ConnectionDecision::ask) return refusal(decision, name);
    const AgentConnection record{name, program.key, program.path, std::nullopt, true, Clock::now()};
    try {
        // Under the lock, so a request written by another server at the same moment stays.
        pending_.update([&](std::vector<AgentConnection>& list) {
            const std::string id = record.id();
            if (std::none_of(list.begin(), list.end(), [&](const AgentConnection& e) { return e.id() == id; })) {
                list.insert(list.begin(), record);
            }
        });
        if (notices_) notices_(AgentNotice{"com.kelvo.agent.connectionRequest", std::nullopt, {}});
    } catch (const Error& error) {
        // The user cannot be asked: say why instead of claiming they are being asked.
        return std::string(error.what());
    }
    return refusal(decision, name);
}

void AgentConnections::decide(const AgentConnection& connection, bool allowed) {
    AgentConnection answered = connection;
    answered.allowed = allowed;
    answered.decided = Clock::now();
    const std::string id = connection.id();
    std::vector<AgentConnection> list{answered};
    for (AgentConnection& entry : decided()) {
        if (entry.id() != id) list.push_back(std::move(entry));
    }
    setDecided(list);
    pending_.update([&](std::vector<AgentConnection>& waiting) {
        std::erase_if(waiting, [&](const AgentConnection& entry) { return entry.id() == id; });
    });
}

void AgentConnections::forget(const AgentConnection& connection) {
    std::vector<AgentConnection> list = decided();
    std::erase_if(list, [&](const AgentConnection& entry) { return entry.id() == connection.id(); });
    setDecided(list);
}

AgentProgram AgentConnections::identify(int parentPid, const std::filesystem::path& procRoot) {
    int current = parentPid;
    const AgentProgram unknown{"unknown", "unknown"};
    std::optional<std::filesystem::path> path = programOf(current, procRoot);
    if (!path || *path == unknownProgram) return unknown;
    for (int step = 0; step < 4 && isWrapper(path->filename().string()); ++step) {
        const std::optional<int> parent = parentOf(current, procRoot);
        if (!parent || *parent <= 1) break;
        std::optional<std::filesystem::path> parentPath = programOf(*parent, procRoot);
        if (!parentPath) break;
        // A shell run by code that cannot be named is that code's, not the shell's.
        if (*parentPath == unknownProgram) return unknown;
        current = *parent;
        path = std::move(parentPath);
    }
    std::string key = path->filename().string();
    return AgentProgram{key.empty() ? "unknown" : key, path->string()};
}

} // namespace kelvo
