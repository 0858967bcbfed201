#include "core/mcp/AgentProgram.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "core/base/Error.h"
#include "core/mcp/InterpreterCommand.h"

namespace kelvo {
namespace {

template <std::size_t N>
bool among(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Shells and launchers that stand between an agent program and this server: the walk steps over
// them to the program that ran them.
constexpr std::string_view wrappers[] = {"sh",    "zsh", "bash",       "dash", "fish", "env",
                                         "login", "npx", "npx-cli.js", "uv",   "uvx"};
constexpr std::string_view shells[] = {"sh", "zsh", "bash", "dash", "fish", "login"};

// Variables that make the system's loader put other code into any program before its own.
constexpr std::string_view loaderVariables[] = {"LD_PRELOAD", "LD_LIBRARY_PATH", "LD_AUDIT", "GCONV_PATH"};
// Python's variables that run other code than the script: an interactive prompt after it, a
// start-up file, modules found before the standard ones or in another user folder (whose .pth
// files run at start), compiled modules read from elsewhere.
constexpr std::string_view pythonVariables[] = {"PYTHONINSPECT",  "PYTHONSTARTUP",       "PYTHONPATH",
                                                "PYTHONHOME",     "PYTHONUSERBASE",      "PYTHONPYCACHEPREFIX",
                                                "PYTHONPLATLIBDIR"};
// Node's: modules found outside the script's own node_modules, compiled code read from a cache.
// NODE_OPTIONS is read by the grammar of the command line.
constexpr std::string_view nodeVariables[] = {"NODE_PATH", "NODE_COMPILE_CACHE"};
// A shell's: a file it reads first, options that run code, its start-up files' folder.
// Functions exported to bash come as BASH_FUNC_ variables.
constexpr std::string_view shellVariables[] = {"BASH_ENV", "SHELLOPTS", "ZDOTDIR"};

bool anySet(const std::vector<std::string>& environment, std::span<const std::string_view> names) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) {
        const std::optional<std::string_view> value = environmentValue(environment, name);
        return value && !value->empty(); // an empty variable asks for nothing
    });
}

bool exportsFunctions(const std::vector<std::string>& environment) {
    return std::any_of(environment.begin(), environment.end(),
                       [](const std::string& variable) { return variable.starts_with("BASH_FUNC_"); });
}

std::optional<FileStatus> statusOf(const std::filesystem::path& path) {
    try {
        return fileStatus(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool sameFile(const std::optional<FileStatus>& one, const std::optional<FileStatus>& other) {
    return one && other && one->device == other->device && one->inode == other->inode;
}

// Whether HOME is the home folder of the process's user, where interpreters and shells find
// their user's own modules and start-up files; an unset HOME leads there too.
bool homeIsTheUsers(const RunningProcess& process, const std::vector<std::string>& environment) {
    const std::optional<std::string_view> home = environmentValue(environment, "HOME");
    if (!home || home->empty()) return true;
    const std::optional<unsigned> user = process.user();
    if (!user) return false;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(*user, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        entry.pw_dir == nullptr) {
        return false;
    }
    return sameFile(statusOf(std::string(*home)), statusOf(entry.pw_dir));
}

// Whether the process still works in the folder it started in. The system does not keep that
// folder; the shell that starts a program writes it into the program's environment as PWD, so a
// working folder that PWD names is taken for the one it started in.
bool startFolderKnown(const RunningProcess& process, const std::vector<std::string>& environment) {
    const std::optional<std::string_view> started = environmentValue(environment, "PWD");
    if (!started || !started->starts_with('/')) return false;
    return sameFile(statusOf(std::string(*started)), process.workingFolder());
}

struct Named {
    AgentProgram program;
    HeldFile script; ///< the script an interpreter runs, for its digest
    bool wrapper = false;
};

// The virtual environment a python runs in, found as python finds it: the executable it was
// started as (its command line's first word, a relative one from its working folder, a bare
// name along PATH), then "pyvenv.cfg" beside it or one folder up. An empty text without one;
// none when it cannot be told: a relative path without `workingFolder`, the folder the python
// started in.
std::optional<std::string> pythonEnvironment(const std::string& program, const std::vector<std::string>& environment,
                                             const std::optional<std::filesystem::path>& workingFolder) {
    std::optional<std::filesystem::path> started;
    const auto fromFolder = [&](const std::filesystem::path& path) -> std::optional<std::filesystem::path> {
        if (path.is_absolute()) return path;
        if (!workingFolder) return std::nullopt;
        return *workingFolder / path;
    };
    if (program.find('/') != std::string::npos) {
        started = fromFolder(program);
        if (!started) return std::nullopt;
    } else {
        std::string_view search = environmentValue(environment, "PATH").value_or("");
        while (!started && !search.empty()) {
            const std::size_t end = std::min(search.find(':'), search.size());
            const std::string_view entry = search.substr(0, end);
            search.remove_prefix(std::min(end + 1, search.size()));
            const std::optional<std::filesystem::path> folder = fromFolder(entry.empty() ? "." : std::string(entry));
            if (!folder) return std::nullopt;
            const std::optional<FileStatus> status = statusOf(*folder / program);
            if (status && status->regular && (status->mode & 0111) != 0) started = *folder / program;
        }
        if (!started) return std::string();
    }
    // Python cuts the path as text, and the system opens what is left.
    std::string folder = started->string();
    for (int up = 0; up < 2; ++up) {
        folder = folder.substr(0, folder.rfind('/'));
        const std::optional<FileStatus> settings = statusOf(folder + "/pyvenv.cfg");
        if (settings && settings->regular) {
            std::error_code error;
            const std::filesystem::path real = std::filesystem::canonical(folder.empty() ? "/" : folder, error);
            if (error) return std::nullopt;
            return real.string();
        }
        if (folder.empty()) break;
    }
    return std::string();
}

// What the process `process` runs: its executable, or for an interpreter the script its command
// line runs; an unknown program when that cannot be told for sure; none when the process cannot
// be read.
std::optional<Named> name(const RunningProcess& process) {
    const std::optional<std::filesystem::path> exe = process.executable();
    if (!exe) return std::nullopt;
    Named unknown{AgentProgram::unknown(), {}, false};
    const std::optional<std::vector<std::string>> environment = process.environment();
    if (!environment || anySet(*environment, loaderVariables)) return unknown;
    const HeldFile executable = process.openExecutable();
    if (!executable) return unknown;
    const std::optional<InterpreterCommand::Kind> kind = InterpreterCommand::kindOfExecutable(executable.fd());
    if (!kind) {
        const std::string key = exe->filename().string();
        Named named{AgentProgram{key.empty() ? "unknown" : key, exe->string(), {}, {}}, {}, among(key, wrappers)};
        if (among(key, shells) &&
            (anySet(*environment, shellVariables) || exportsFunctions(*environment) ||
             !homeIsTheUsers(process, *environment))) {
            return unknown;
        }
        return named;
    }
    using Kind = InterpreterCommand::Kind;
    if (anySet(*environment, *kind == Kind::python ? std::span<const std::string_view>(pythonVariables)
                                                   : std::span<const std::string_view>(nodeVariables)) ||
        !homeIsTheUsers(process, *environment)) {
        return unknown;
    }
    const std::optional<std::vector<std::string>> arguments = process.arguments();
    if (!arguments || arguments->empty()) return unknown;
    const std::string nodeOptions(environmentValue(*environment, "NODE_OPTIONS").value_or(""));
    const std::optional<std::string> script =
        InterpreterCommand::script(*kind, *arguments, *kind == Kind::node ? nodeOptions : std::string());
    if (!script) return unknown;
    const bool folderKnown = startFolderKnown(process, *environment);
    // A name without its folder could be any file of that name.
    if (!script->starts_with('/') && !folderKnown) return unknown;
    HeldFile file = process.openFile(*script);
    const std::optional<std::filesystem::path> real = file.realPath();
    const std::optional<FileStatus> status = file.status();
    const std::optional<FileTime> started = process.startTime();
    // Code written into the script after the interpreter read it need not be what runs.
    if (!real || !status || !started || !(status->changed < *started)) return unknown;
    std::string interpreter = exe->string();
    if (*kind == Kind::python) {
        const std::optional<std::string> environmentFolder = pythonEnvironment(
            arguments->front(), *environment, folderKnown ? process.workingFolderPath() : std::nullopt);
        if (!environmentFolder) return unknown;
        if (!environmentFolder->empty()) interpreter = *environmentFolder;
    }
    const std::string key = real->filename().string();
    return Named{AgentProgram{key, real->string(), std::nullopt, interpreter}, std::move(file), among(key, wrappers)};
}

} // namespace

CallerIdentity CallerIdentity::read(int parentPid, const std::optional<std::vector<ChannelEnd>>& channels,
                                    const std::filesystem::path& procRoot) {
    CallerIdentity identity;
    int current = parentPid;
    std::optional<Named> named;
    for (int step = 0; step <= 4; ++step) {
        RunningProcess process(current, procRoot);
        std::optional<Named> next = name(process);
        if (!next) {
            if (!named) return identity;
            break; // the last one read stands
        }
        // A shell run by code that cannot be named is that code's, not the shell's.
        if (!next->program.recognised()) return identity;
        Seen seen{process, process.startTicks(), process.image()};
        if (!seen.start || !seen.image) return identity;
        identity.chain_.push_back(std::move(seen));
        named = std::move(next);
        if (!named->wrapper || step == 4) break;
        const std::optional<int> parent = process.parent();
        if (!parent || *parent <= 1) break;
        current = *parent;
    }
    if (channels) {
        const bool held = std::any_of(identity.chain_.begin(), identity.chain_.end(), [&](const Seen& seen) {
            return std::any_of(channels->begin(), channels->end(),
                               [&](const ChannelEnd& end) { return seen.process.holds(end); });
        });
        if (!held) {
            identity.chain_.clear();
            return identity;
        }
    }
    identity.program_ = std::move(named->program);
    identity.script_ = std::move(named->script);
    return identity;
}

std::vector<ChannelEnd> CallerIdentity::standardChannels() {
    std::vector<ChannelEnd> ends;
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO}) {
        if (std::optional<ChannelEnd> end = farEndOf(fd)) ends.push_back(std::move(*end));
    }
    return ends;
}

AgentProgram CallerIdentity::program() {
    if (!program_.recognised()) return program_;
    for (const Seen& seen : chain_) {
        if (seen.process.startTicks() != seen.start || seen.process.image() != seen.image) {
            program_ = AgentProgram::unknown();
            script_ = HeldFile();
            return program_;
        }
    }
    if (script_ && !program_.digest) {
        try {
            program_.digest = script_.digest();
        } catch (const Error&) {
            program_ = AgentProgram::unknown();
        }
        script_ = HeldFile();
    }
    return program_;
}

} // namespace kelvo
