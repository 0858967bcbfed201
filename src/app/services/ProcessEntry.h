#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace kelvo {

/// What one start of the program runs as, read from its command line, and where the running
/// program lies. Plain functions; no Qt.
namespace ProcessEntry {

/// The ways the program runs.
enum class Mode {
    mcpServer, ///< "--mcp" anywhere: an MCP server on standard input and output, no window
    agentPDF,  ///< "--agent-pdf": the window program makes one PDF the server asked for and ends
    snapshot,  ///< "--snapshot" with a folder after it: renders the screens into it and ends
    windowApp, ///< anything else: the window app
};

/// The mode of a start with `arguments` (the program's name first): "--mcp" wins over
/// "--agent-pdf", which wins over "--snapshot", which needs a value after it; flags are
/// matched as whole arguments.
[[nodiscard]] Mode mode(std::span<const std::string> arguments);

/// The path of the command with every link resolved, for starting an MCP server or showing
/// the command that does: `self` (by default the kernel's link to this process's executable)
/// resolved, and from the window program its command (`ProgramFiles::command`); else the
/// program's name among `arguments` unchanged (empty without arguments).
[[nodiscard]] std::string executablePath(std::span<const std::string> arguments,
                                         const std::filesystem::path& self = "/proc/self/exe");

} // namespace ProcessEntry

} // namespace kelvo
