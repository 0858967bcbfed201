#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/EnumCases.h"

namespace kelvo {

/// What answers for an agent of the window app: an outside command-line agent program, or a
/// language-model provider reached with the user's API key. The raw values are stored in the
/// preferences and are the usage log's source of the programs' use.
enum class AgentBackend : std::uint8_t { claudeCode, codex, api };

constexpr auto enumCases(AgentBackend) {
    return std::to_array<EnumCase<AgentBackend>>(
        {{AgentBackend::claudeCode, "claudeCode"}, {AgentBackend::codex, "codex"}, {AgentBackend::api, "api"}});
}

/// One fixed model choice of an agent program; an empty id means the program's own default.
struct AgentModelChoice {
    std::string_view id;
    std::string_view title;
    std::string_view note;
};

namespace AgentBackends {

/// The outside agent programs in menu order: Claude Code, then Codex.
inline constexpr std::array<AgentBackend, 2> apps{AgentBackend::claudeCode, AgentBackend::codex};

/// "Claude Code", "Codex", "API key" (names, not translated).
[[nodiscard]] std::string_view title(AgentBackend backend) noexcept;
/// The program's command name: "claude", "codex"; empty for the API.
[[nodiscard]] std::string_view command(AgentBackend backend) noexcept;
/// The fixed model choices of a program; none for the API.
[[nodiscard]] std::span<const AgentModelChoice> models(AgentBackend backend) noexcept;

/// The folders searched for an agent program after the folders of `PATH`, for the user whose
/// home folder is `home`: the usual places of its own installer and of npm's and Homebrew's
/// global installs on Linux.
[[nodiscard]] std::vector<std::filesystem::path> programFolders(const std::filesystem::path& home);
/// The program of `backend`: the first executable file named after its command in the folders
/// of `path` (a `PATH` value; relative entries are skipped) and then `programFolders(home)`.
/// None for the API, and when no folder holds it. Asks the disk on every call.
[[nodiscard]] std::optional<std::filesystem::path> executable(AgentBackend backend, std::string_view path,
                                                              const std::filesystem::path& home);
/// The same with this process's `PATH` and `HOME`.
[[nodiscard]] std::optional<std::filesystem::path> executable(AgentBackend backend);
/// The `PATH` an agent program runs with: the usual program folders of `home` and the system's
/// before the old value, so that the programs its installer put there (and node) are found.
[[nodiscard]] std::string childPath(const std::filesystem::path& home, std::string_view oldPath);
/// Codex's own folder (its configuration and session logs): `CODEX_HOME` when that names an
/// absolute path, as the program itself reads it, else "<home>/.codex".
[[nodiscard]] std::filesystem::path codexFolder(const std::filesystem::path& home);

} // namespace AgentBackends

} // namespace kelvo
