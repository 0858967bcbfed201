/*
 * Finds the program's files from the path of an executable: a regular file in the same folder
 * wins, otherwise the installed path is composed from the parent folders. The composed path is
 * returned without a check that it exists, so a caller learns of a missing file only on using it.
 */
#include "core/platform/ProgramFiles.h"

#include <system_error>

namespace kelvo::ProgramFiles {

namespace {

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code passed, a failed lookup gives false and does not throw.
    return std::filesystem::is_regular_file(path, error);
}

// A file of the program's own beside the command, else in the installed libexec folder.
std::filesystem::path ownFile(const std::filesystem::path& command, std::string_view name) {
    const std::filesystem::path beside = command.parent_path() / name;
    if (isFile(beside)) return beside;
    return command.parent_path().parent_path() / "libexec" / "kelvo" / name;
}

} // namespace

std::filesystem::path running(const char* name) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path(name) : resolved;
}

std::filesystem::path command(const std::filesystem::path& self) {
    if (self.filename() != windowProgramName) return self;
    const std::filesystem::path beside = self.parent_path() / "kelvo";
    if (isFile(beside)) return beside;
    // From `/usr/libexec/kelvo/kelvo-window`, three parents lead to `/usr`, giving
    // `/usr/bin/kelvo`.
    return self.parent_path().parent_path().parent_path() / "bin" / "kelvo";
}

std::filesystem::path windowProgram(const std::filesystem::path& command) { return ownFile(command, windowProgramName); }

std::filesystem::path noticeModule(const std::filesystem::path& command) { return ownFile(command, noticeModuleName); }

std::filesystem::path booksLanguageModule(const std::filesystem::path& command) {
    return ownFile(command, booksLanguageModuleName);
}

} // namespace kelvo::ProgramFiles
