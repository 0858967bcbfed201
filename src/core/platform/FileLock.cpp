/*
 * Holds an exclusive `flock` from constructor to destructor, and builds missing folder chains from
 * the top down.
 */
#include "core/platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/platform/FileError.h"

namespace kelvo {

FileLock::FileLock(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ < 0) throw FileError(FileError::Case::write, path, errno);
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        // Kept first because `close` may change `errno`; the destructor does not run for a
        // constructor that throws.
        const int error = errno;
        ::close(fd_);
        throw FileError(FileError::Case::write, path, error);
    }
}

FileLock::~FileLock() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

void makePrivateFolders(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return;
    makePrivateFolders(folder.parent_path());
    // EEXIST is accepted, since another process may make the folder after the `stat` above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) throw FileError(FileError::Case::write, folder, errno);
}

} // namespace kelvo
