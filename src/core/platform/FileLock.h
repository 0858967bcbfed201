#pragma once

#include <filesystem>

namespace kelvo {

/// An exclusive advisory lock (`flock`) on the file at `path`, created (mode 0600) when
/// missing, held for the life of the value. Processes of the program that change one shared
/// file (the preferences, the agents' request lists) take it around their read and write, so
/// no process undoes another's change. Waits as long as another holder keeps it. Throws
/// `FileError` of case `write` when the lock file cannot be opened or locked.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int fd_;
};

/// Makes `folder` and its missing parents with mode 0700, as the XDG rules ask of the folders
/// a program creates for its own files. Throws `FileError` of case `write`.
void makePrivateFolders(const std::filesystem::path& folder);

} // namespace kelvo
