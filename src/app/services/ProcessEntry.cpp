/*
 * Reads from the command line which way this start of the program runs, and finds the path under
 * which the program can be started again; neither function keeps any state.
 */
#include "app/services/ProcessEntry.h"

#include <algorithm>
#include <system_error>

#include "core/platform/ProgramFiles.h"

namespace kelvo::ProcessEntry {

Mode mode(std::span<const std::string> arguments) {
    if (std::find(arguments.begin(), arguments.end(), "--mcp") != arguments.end()) return Mode::mcpServer;
    if (std::find(arguments.begin(), arguments.end(), "--agent-pdf") != arguments.end()) return Mode::agentPDF;
    const auto snapshot = std::find(arguments.begin(), arguments.end(), "--snapshot");
    // The renderer takes the argument after the flag as its folder; a last "--snapshot" names none.
    if (snapshot != arguments.end() && snapshot + 1 != arguments.end()) return Mode::snapshot;
    return Mode::windowApp;
}

std::string executablePath(std::span<const std::string> arguments, const std::filesystem::path& self) {
    std::error_code error;
    // The overload with an error code reports an unresolvable path instead of throwing, so the
    // fallback to the program's name below is reached.
    const std::filesystem::path resolved = std::filesystem::canonical(self, error);
    if (!error) return ProgramFiles::command(resolved).string();
    return arguments.empty() ? std::string() : arguments.front();
}

} // namespace kelvo::ProcessEntry
