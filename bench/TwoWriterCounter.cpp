// Two programs adding to one counter in one books file, each through its own path to it (one
// through a symbolic link, one through the real path), as the window app and the MCP server
// may. Each update loads the books, adds one and saves with the guard; a save the guard refuses
// starts over from a fresh load. At the end the counter must equal the number of saves: every
// update missing from it was overwritten by the other writer.
//
//   kelvo-two-writers [SAVES_PER_WRITER] [FOLDER]
//
// SAVES_PER_WRITER defaults to 2000; FOLDER (default: a new temporary folder) chooses the file
// system, for example one whose clock ticks in whole seconds. Prints the updates lost and exits
// with 1 when any was.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceError.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/FileIO.h"

namespace {

using namespace kelvo;
namespace fs = std::filesystem;

long counterIn(const Workspace& books) { return std::stol(books.name.substr(books.name.rfind(' ') + 1)); }

// One writer: `saves` updates through `path`. Gives the number of refused saves.
long runWriter(const fs::path& path, long saves) {
    WorkspaceFile file(path);
    long refused = 0;
    for (long done = 0; done < saves;) {
        try {
            Workspace books = file.load();
            books.name = "Counter " + std::to_string(counterIn(books) + 1);
            file.save(books);
            ++done;
        } catch (const WorkspaceError&) {
            ++refused; // changed by the other writer, or busy: start over
        }
    }
    return refused;
}

} // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    try {
        const long saves = argc > 1 ? std::stol(argv[1]) : 2000;
        fs::path folder;
        if (argc > 2) {
            folder = fs::path(argv[2]) / ("kelvo-two-writers-" + std::to_string(::getpid()));
            fs::create_directories(folder);
        } else {
            std::string pattern = (fs::temp_directory_path() / "kelvo-two-writers-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
            folder = pattern;
        }
        fs::create_directories(folder / "real");
        const fs::path real = folder / "real" / "Counter.kelvo";
        const fs::path link = folder / "Counter.kelvo";
        WorkspaceFile(real).save(emptyBooks("Counter 0", CurrencyCode::eur()));
        fs::create_symlink(real, link);

        const auto start = std::chrono::steady_clock::now();
        std::vector<pid_t> writers;
        for (const fs::path& path : {real, link}) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                try {
                    const long refused = runWriter(path, saves);
                    std::printf("writer through %s: %ld saves, %ld refused and retried\n", path.c_str(), saves,
                                refused);
                    std::fflush(stdout);
                    ::_exit(0);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "writer through %s failed: %s\n", path.c_str(), error.what());
                    ::_exit(2);
                }
            }
            writers.push_back(pid);
        }
        bool failed = false;
        for (const pid_t pid : writers) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long counter = counterIn(WorkspaceFile(real).load());
        const long lost = 2 * saves - counter;
        std::printf("saves: %ld, counter: %ld, updates lost: %ld (%.1f s, folder %s)\n", 2 * saves, counter, lost,
                    seconds, folder.c_str());
        fs::remove_all(folder);
        return failed || lost != 0 ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvo-two-writers: %s\n", error.what());
        return 2;
    }
}
