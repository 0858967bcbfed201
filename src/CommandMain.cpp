// The `kelvo` command. As an MCP server ("--mcp") it runs here, on the core alone (no Qt, ICU
// built in), so an agent's server starts in a few milliseconds; every other start is handed to
// the window program, which loads the window toolkit.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/services/AgentNoticeModule.h"
#include "app/services/BooksLanguageModule.h"
#include "app/services/ProcessEntry.h"
#include "core/books/LocalizedName.h"
#include "core/mcp/AgentPDFProcess.h"
#include "core/mcp/MCPMode.h"
#include "core/platform/FileIO.h"
#include "core/platform/ProgramFiles.h"

namespace {

using namespace kelvo;

// This program, links resolved; the name it was started by when the system cannot say.
std::filesystem::path self(const char* name) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path(name) : resolved;
}

} // namespace

int main(int argc, char* argv[]) {
    // A save past the file-size limit then fails with a sentence instead of ending the program.
    kelvo::ignoreFileSizeSignal();
    const std::vector<std::string> arguments(argv, argv + argc);
    const std::filesystem::path command = self(argc > 0 ? argv[0] : "kelvo");
    const std::filesystem::path window = ProgramFiles::windowProgram(command);
    if (ProcessEntry::mode(arguments) != ProcessEntry::Mode::mcpServer) {
        // The same arguments, name included, so the window program reads its command line as
        // this one's.
        ::execv(window.c_str(), argv);
        std::fprintf(stderr, "Kelvo could not start its window program %s: %s.\n", window.c_str(), std::strerror(errno));
        return 1;
    }
    // The server keeps English as its interface language; names in the books follow the
    // books' own language through the hook, whose tables lie in a module loaded on first need.
    setLocalizedName(moduleLocalizedNames(ProgramFiles::booksLanguageModule(command)));
    // Agents export printed documents, statements, reports and insights as PDF: the window
    // program paints them, one process per export.
    AgentToolbox::setPDFExporter(AgentPDFProcess::exporter(window));
    // Notices to the window app go on the session bus through a module loaded on the first one.
    return MCPMode::run(arguments, KELVO_VERSION, moduleNotices(ProgramFiles::noticeModule(command)));
}
