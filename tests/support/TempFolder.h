#pragma once

// A temporary folder for tests that write files, and small helpers around it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/platform/FileIO.h"

namespace kelvo::test {

/// A new, empty folder under the system's temporary folder, removed with everything in it
/// when the value goes out of scope. Tests write here and never into the user's own files.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    /// The folder.
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    /// A path inside the folder.
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Writes `text` as the whole content of the file at `path` (created or replaced; not atomic:
/// for setting up test files only).
inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

/// Runs `action`, which must throw a `FileError` of case `operation`, and gives that error
/// for further checks (a failure is recorded when nothing or something else is thrown).
template <typename Action>
FileError fileErrorOf(FileError::Case operation, Action action) {
    try {
        action();
    } catch (const FileError& e) {
        EXPECT_EQ(e.operation(), operation) << e.what();
        return e;
    }
    ADD_FAILURE() << "no FileError thrown";
    return FileError(operation, "", 0);
}

/// Runs `child` (which gives an exit code) in a forked process of its own and gives the
/// process's status as `waitpid` reports it; an exception in the child exits with 3. For
/// tests whose fault only shows across processes: locks, signals, killed writers.
template <typename Child>
int statusOfChild(Child child) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 3;
        try {
            code = child();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    return status;
}

/// The permission bits of the file at `path` itself (a link is not followed).
inline mode_t permissionBits(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

/// Sets the modification time of `path` (not following a link) `seconds` before its own.
inline void setModificationTimeBack(const std::filesystem::path& path, std::int64_t seconds) {
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    const timespec times[2] = {{info.st_mtim.tv_sec - seconds, 0}, {info.st_mtim.tv_sec - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

} // namespace kelvo::test
