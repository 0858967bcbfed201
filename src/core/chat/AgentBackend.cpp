/*
 * Describes the agent backends and finds their programs on disk. The search takes a backend's
 * command name, tries the folders of a `PATH` value in order, then the usual install folders, and
 * returns the first executable match. The overload without a path reads the environment and hands
 * over to the one that takes it as arguments.
 */
#include "core/chat/AgentBackend.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace kelvo::AgentBackends {

namespace {

constexpr AgentModelChoice claudeModels[] = {
    {"", "Default", ""}, {"opus", "Opus", "deepest"}, {"sonnet", "Sonnet", "balanced"}, {"haiku", "Haiku", "fastest"}};
constexpr AgentModelChoice codexModels[] = {{"", "Default", "from Codex settings"}};

// The error-code overload makes a missing or unreadable path count as false instead of throwing.
bool isExecutableFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

// An unset and an empty `HOME` both give an empty path, which `programFolders` tests for.
std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path();
}

} // namespace

std::string_view title(AgentBackend backend) noexcept {
    switch (backend) {
    case AgentBackend::claudeCode: return "Claude Code";
    case AgentBackend::codex: return "Codex";
    case AgentBackend::api: return "API key";
    }
    return {};
}

std::string_view command(AgentBackend backend) noexcept {
    switch (backend) {
    case AgentBackend::claudeCode: return "claude";
    case AgentBackend::codex: return "codex";
    case AgentBackend::api: return "";
    }
    return {};
}

std::span<const AgentModelChoice> models(AgentBackend backend) noexcept {
    switch (backend) {
    case AgentBackend::claudeCode: return claudeModels;
    case AgentBackend::codex: return codexModels;
    case AgentBackend::api: return {};
    }
    return {};
}

std::vector<std::filesystem::path> programFolders(const std::filesystem::path& home) {
    std::vector<std::filesystem::path> folders;
    // With an empty home these would become relative paths, searched under the current directory.
    if (!home.empty()) {
        folders.push_back(home / ".local/bin");
        folders.push_back(home / ".claude/local");
    }
    folders.emplace_back("/home/linuxbrew/.linuxbrew/bin");
    folders.emplace_back("/usr/local/bin");
    if (!home.empty()) folders.push_back(home / ".npm-global/bin");
    return folders;
}

std::optional<std::filesystem::path> executable(AgentBackend backend, std::string_view path,
                                                const std::filesystem::path& home) {
    const std::string_view name = command(backend);
    // The API has no command, and joining an empty name would test the folder itself.
    if (name.empty()) return std::nullopt;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        // `find` gives `npos` for the last entry, so it is capped at the size. For "/a:/b" the
        // entries are 0 to 2 and 3 to 5; `begin` then becomes 6, past the size of 5, and the loop
        // ends.
        const std::size_t end = std::min(path.find(':', begin), path.size());
        const std::filesystem::path folder(path.substr(begin, end - begin));
        // An empty entry makes an empty path, which is not absolute and so is skipped too.
        if (folder.is_absolute() && isExecutableFile(folder / name)) return folder / name;
        begin = end + 1;
    }
    for (const std::filesystem::path& folder : programFolders(home)) {
        if (isExecutableFile(folder / name)) return folder / name;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> executable(AgentBackend backend) {
    const char* path = std::getenv("PATH");
    return executable(backend, path ? path : "", homeFolder());
}

std::string childPath(const std::filesystem::path& home, std::string_view oldPath) {
    // The old value comes last, so a program in one of the fixed folders wins over one of the same
    // name there.
    return home.string() + "/.local/bin:/home/linuxbrew/.linuxbrew/bin:/usr/local/bin:/usr/bin:/bin:" +
           std::string(oldPath);
}

std::filesystem::path codexFolder(const std::filesystem::path& home) {
    // An empty or relative value is ignored like an unset one.
    if (const char* own = std::getenv("CODEX_HOME"); own && std::filesystem::path(own).is_absolute()) return own;
    return home / ".codex";
}

} // namespace kelvo::AgentBackends
