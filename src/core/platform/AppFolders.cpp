#include "core/platform/AppFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "core/platform/FileError.h"

namespace kelvo::AppFolders {
namespace {

// "$HOME", or the password database's home folder when HOME is unset or not absolute.
std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr &&
                                                       entry->pw_dir[0] == '/')
        return entry->pw_dir;
    throw FileError(FileError::Case::inspect, "~", ENOENT);
}

// The base folder named by `variable` when it holds an absolute path, else `fallback` under
// the home folder; with the program's folder name appended.
std::filesystem::path programFolder(const char* variable, std::string_view fallback) {
    const char* base = std::getenv(variable);
    std::filesystem::path root = base != nullptr && base[0] == '/' ? std::filesystem::path(base)
                                                                    : homeFolder() / fallback;
    return root / "Kelvo";
}

} // namespace

std::filesystem::path data() { return programFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path config() { return programFolder("XDG_CONFIG_HOME", ".config"); }

} // namespace kelvo::AppFolders
