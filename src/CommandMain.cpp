// The `kelvo` command. As an MCP server ("--mcp") it runs here, on the core alone (no Qt, ICU
// built in), so an agent's server starts in a few milliseconds; every other start is handed to
// the window program, which loads the window toolkit.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "app/services/AgentNoticeModule.h"
#include "app/services/BooksLanguageModule.h"
#include "app/services/ProcessEntry.h"
#include "core/books/LocalizedName.h"
#include "core/mcp/AgentPDFProcess.h"
#include "core/mcp/MCPMode.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"
#include "core/platform/ProgramFiles.h"
#include "core/preferences/Preferences.h"

namespace {

using namespace kelvo;

// The interface language the user chose in the window, read afresh at each call: the
// language of the names the server writes into books that name none of their own.
AppLanguage chosenLanguage() {
    try {
        return resolved(storedLanguage(Preferences::standard()));
    } catch (const FileError&) {
        return resolved(AppLanguage::system);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // A save past the file-size limit then fails with a sentence instead of ending the program.
    kelvo::ignoreFileSizeSignal();
    const std::vector<std::string> arguments(argv, argv + argc);
    const std::filesystem::path command = ProgramFiles::running(argc > 0 ? argv[0] : "kelvo");
    const std::filesystem::path window = ProgramFiles::windowProgram(command);
    if (ProcessEntry::mode(arguments) != ProcessEntry::Mode::mcpServer) {
        // The same arguments, name included, so the window program reads its command line as
        // this one's.
        ::execv(window.c_str(), argv);
        std::fprintf(stderr, "Kelvo could not start its window program %s: %s.\n", window.c_str(), std::strerror(errno));
        return 1;
    }
    // The server answers agents in English; the names and labels it writes into books are the
    // window's: in the books' own language, else in the interface language, through the hook,
    // whose tables lie in a module loaded on first need.
    setLocalizedName(moduleLocalizedNames(ProgramFiles::booksLanguageModule(command), &chosenLanguage));
    setInterfaceLanguage([] { return std::string(enumName(chosenLanguage())); });
    // Agents export printed documents, statements, reports and insights as PDF: the window
    // program paints them, one process per export.
    AgentToolbox::setPDFExporter(AgentPDFProcess::exporter(window));
    // Notices to the window app go on the session bus through a module loaded on the first one.
    return MCPMode::run(arguments, KELVO_VERSION, moduleNotices(ProgramFiles::noticeModule(command)));
}
