/*
 * Opens a file once and presents its bytes as one view, backed either by a memory mapping or by a
 * string filled through `read`. `mapping_` tells which backing is in use: when it is set, `text_`
 * points into the mapping, otherwise into `copy_` or at nothing. The moves and `release` keep that
 * rule, so a mapping has one owner to unmap it.
 */
#include "core/platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/platform/FileIO.h"

namespace kelvo {

MappedFile::MappedFile(const std::filesystem::path& path) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throw FileError(FileError::Case::read, path, errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        throw FileError(FileError::Case::read, path, error);
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw FileError(FileError::Case::read, path, EISDIR);
    }
    // A size of 0 does not prove a file empty: files of /proc report 0 and still yield bytes, and
    // `mmap` refuses a zero length.
    if (!S_ISREG(info.st_mode) || info.st_size <= 0) {
        // Nothing to map (an empty file, a pipe, a device): read what the open file gives.
        // (Opening a pipe again would wait for another writer.)
        char buffer[1 << 16];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                copy_.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                const int error = errno;
                ::close(fd);
                throw FileError(FileError::Case::read, path, error);
            }
        }
        ::close(fd);
        text_ = copy_;
        return;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    // Saved before `close` can overwrite it; it has meaning only if the mapping failed.
    const int error = errno;
    ::close(fd); // the mapping keeps the file open
    if (mapping == MAP_FAILED) {
        throw FileError(FileError::Case::read, path, error);
    }
    mapping_ = mapping;
    mappedSize_ = size;
    text_ = std::string_view(static_cast<const char*>(mapping), size);
}

// Members are initialised in declared order, so `mapping_` and `copy_` are set before `text_` is
// chosen. The view of `copy_` is made anew because a short string may store its characters inside
// the object, so moving it changes their address.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : mapping_(std::exchange(other.mapping_, nullptr)), mappedSize_(std::exchange(other.mappedSize_, 0)),
      copy_(std::move(other.copy_)), text_(mapping_ != nullptr ? other.text_ : std::string_view(copy_)) {
    other.text_ = {};
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        // The old mapping must go before the next line overwrites the pointer to it.
        release();
        mapping_ = std::exchange(other.mapping_, nullptr);
        mappedSize_ = std::exchange(other.mappedSize_, 0);
        copy_ = std::move(other.copy_);
        text_ = mapping_ != nullptr ? other.text_ : std::string_view(copy_);
        other.text_ = {};
    }
    return *this;
}

MappedFile::~MappedFile() { release(); }

void MappedFile::release() noexcept {
    if (mapping_ != nullptr) {
        ::munmap(mapping_, mappedSize_);
        mapping_ = nullptr;
        mappedSize_ = 0;
    }
    text_ = {};
}

} // namespace kelvo
