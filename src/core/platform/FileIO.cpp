#include "core/platform/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base/Uuid.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

std::string sentenceFor(FileError::Case operation, const fs::path& path, int errorNumber) {
    std::string action;
    switch (operation) {
    case FileError::Case::read: action = "Could not read the file \""; break;
    case FileError::Case::write: action = "Could not write the file \""; break;
    case FileError::Case::inspect: action = "Could not read the details of the file \""; break;
    }
    return action + path.string() + "\": " + std::generic_category().message(errorNumber) + ".";
}

[[noreturn]] void fail(FileError::Case operation, const fs::path& path, int errorNumber) {
    throw FileError(operation, path, errorNumber);
}

// Owns one open file descriptor and closes it when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }

    [[nodiscard]] int get() const noexcept { return fd_; }
    [[nodiscard]] bool isOpen() const noexcept { return fd_ >= 0; }

    // Closes now and returns 0, or the errno of a failed close. On Linux the descriptor is
    // released even when close reports EINTR, so it is never retried.
    int close() noexcept {
        if (fd_ < 0) return 0;
        const int result = ::close(std::exchange(fd_, -1));
        return (result == 0 || errno == EINTR) ? 0 : errno;
    }

private:
    void reset() noexcept { (void)close(); }
    int fd_;
};

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes all of `bytes`, continuing after partial writes and interruptions. Returns 0 or errno.
int writeAll(int fd, std::string_view bytes) {
    constexpr std::size_t maxChunk = std::size_t{1} << 30;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), maxChunk));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The file a path finally names after following symbolic links at its end, so an atomic
// replacement updates the linked file instead of turning the link into a plain file. The
// link's folder path is kept as given. Gives ELOOP after too many links.
fs::path followLinks(fs::path path, int& errorNumber) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            errorNumber = error.value();
            return path;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    errorNumber = ELOOP;
    return path;
}

// A name for the temporary file beside `target`: hidden, recognisably tied to the target,
// random enough to be unique, and short enough for the file system's name limit (255 bytes).
fs::path temporaryNameFor(const fs::path& target) {
    std::string base = target.filename().string();
    constexpr std::size_t maxBase = 200;
    if (base.size() > maxBase) {
        std::size_t cut = maxBase;
        // Cut at the start of a UTF-8 character so the name stays readable.
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
        base.resize(cut);
    }
    const auto id = Uuid::random().toChars();
    return target.parent_path() / ("." + base + ".tmp-" + std::string(id.data(), 8) + std::string(id.data() + 24, 12));
}

// Creates a new, empty temporary file beside `target` (never an existing one) and returns its
// descriptor, with its name in `temporary`; or -1 with errno set.
int createTemporaryBeside(const fs::path& target, fs::path& temporary) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = temporaryNameFor(target);
        const int fd = openRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Flushes a folder's entries so a rename in it survives a crash. File systems that cannot
// flush a folder (EINVAL) give no stronger promise, which is not an error.
int syncFolder(const fs::path& folder) {
    Descriptor fd(openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen()) return errno;
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) return errno;
    return fd.close();
}

// Gives the temporary file the owner, group and permission bits of `existing`. Returns 0 or
// errno.
int copyOwnership(int fd, const struct stat& existing) {
    // Ownership first: changing the owner may clear set-id bits that fchmod then restores.
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())
        (void)::fchown(fd, existing.st_uid, existing.st_gid); // best effort
    return ::fchmod(fd, existing.st_mode & 07777) != 0 ? errno : 0;
}

// The target's details now, or none when it does not exist; a folder gives EISDIR.
bool statTarget(const fs::path& target, struct stat& info, int& errorNumber) {
    if (::stat(target.c_str(), &info) != 0) {
        if (errno != ENOENT) errorNumber = errno;
        return false;
    }
    if (S_ISDIR(info.st_mode)) errorNumber = EISDIR;
    return true;
}

} // namespace

FileError::FileError(Case operation, std::filesystem::path path, int errorNumber)
    : Error(sentenceFor(operation, path, errorNumber)), case_(operation), path_(std::move(path)),
      errorNumber_(errorNumber) {}

bool FileError::isMissing() const noexcept {
    return errorNumber_ == ENOENT;
}

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& path) : path_(path) {
    constexpr auto write = FileError::Case::write;
    // A path without a file name would put the temporary file in some other folder.
    if (path.empty()) fail(write, path, ENOENT);
    if (!path.has_filename()) fail(write, path, EISDIR);
    int error = 0;
    target_ = followLinks(path, error);
    if (error != 0) fail(write, path, error);

    struct stat existing {};
    const bool exists = statTarget(target_, existing, error);
    if (error != 0) fail(write, path, error);
    fd_ = createTemporaryBeside(target_, temporary_);
    if (fd_ < 0) fail(write, path, errno);
    // The old file's permissions from the start: the content of a private file is never
    // readable by others through its temporary copy.
    if (exists) {
        if ((error = copyOwnership(fd_, existing)) != 0) {
            (void)::close(std::exchange(fd_, -1));
            (void)::unlink(temporary_.c_str());
            fail(write, path, error);
        }
        hasOwnership_ = true;
        mode_ = existing.st_mode & 07777;
        uid_ = existing.st_uid;
        gid_ = existing.st_gid;
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) (void)::close(fd_);
    if (!committed_ && !temporary_.empty()) (void)::unlink(temporary_.c_str());
}

void AtomicFileWriter::append(std::string_view bytes) {
    if (fd_ < 0) throw std::logic_error("AtomicFileWriter::append: the file is committed");
    if (const int error = writeAll(fd_, bytes)) fail(FileError::Case::write, path_, error);
    size_ += bytes.size();
    synced_ = synced_ && bytes.empty();
    // Start the disk writes of what is written so far, a few megabytes at a time, so they go on
    // while more is written and the flush in `sync` finds little left to do. A hint only:
    // `sync` still waits for everything and reports any error.
    constexpr std::uint64_t writeBehind = std::uint64_t{8} << 20;
    if (size_ - startedUpTo_ >= writeBehind) {
        (void)::sync_file_range(fd_, static_cast<off_t>(startedUpTo_), static_cast<off_t>(size_ - startedUpTo_),
                                SYNC_FILE_RANGE_WRITE);
        startedUpTo_ = size_;
    }
}

void AtomicFileWriter::sync() {
    if (fd_ < 0) throw std::logic_error("AtomicFileWriter::sync: the file is committed");
    if (::fsync(fd_) != 0) fail(FileError::Case::write, path_, errno);
    synced_ = true;
}

void AtomicFileWriter::applyOwnership() {
    // The file may have been changed, made or removed since the writer started.
    struct stat now {};
    int error = 0;
    const bool exists = statTarget(target_, now, error);
    if (error != 0) fail(FileError::Case::write, path_, error);
    if (!exists || (hasOwnership_ && mode_ == (now.st_mode & 07777) && uid_ == now.st_uid && gid_ == now.st_gid))
        return;
    if ((error = copyOwnership(fd_, now)) != 0) fail(FileError::Case::write, path_, error);
    synced_ = false;
}

void AtomicFileWriter::commit() {
    if (fd_ < 0) throw std::logic_error("AtomicFileWriter::commit: the file is committed");
    constexpr auto write = FileError::Case::write;
    applyOwnership();
    if (!synced_) sync();
    const int result = ::close(std::exchange(fd_, -1));
    if (result != 0 && errno != EINTR) fail(write, path_, errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail(write, path_, errno);
    committed_ = true;
    // The new content is in place; a folder that cannot be flushed is still reported, as the
    // rename might not survive a crash.
    if (const int error = syncFolder(folderOf(target_))) fail(write, path_, error);
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    AtomicFileWriter file(path);
    file.append(bytes);
    file.commit();
}

namespace {

// Opens `path` for reading and refuses folders up front, whose reads fail only later.
Descriptor openForReading(const fs::path& path, struct stat& info) {
    Descriptor fd(openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.isOpen()) fail(FileError::Case::read, path, errno);
    if (::fstat(fd.get(), &info) != 0) fail(FileError::Case::read, path, errno);
    if (S_ISDIR(info.st_mode)) fail(FileError::Case::read, path, EISDIR);
    return fd;
}

// Reads up to `size` bytes into `into`, retrying interruptions; returns the count, 0 at end.
std::size_t readSome(const Descriptor& fd, char* into, std::size_t size, const fs::path& path) {
    for (;;) {
        const ssize_t got = ::read(fd.get(), into, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) fail(FileError::Case::read, path, errno);
    }
}

} // namespace

std::string readFile(const std::filesystem::path& path) {
    struct stat info {};
    const Descriptor fd = openForReading(path, info);
    // The size is only a hint: the file may grow while it is read, or report no size at all.
    std::string content(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096, '\0');
    std::size_t length = 0;
    for (;;) {
        if (length == content.size()) content.resize(content.size() * 2);
        const std::size_t got = readSome(fd, content.data() + length, content.size() - length, path);
        if (got == 0) break;
        length += got;
    }
    content.resize(length);
    return content;
}

void readFileInChunks(const std::filesystem::path& path, const std::function<void(std::string_view)>& consume) {
    struct stat info {};
    const Descriptor fd = openForReading(path, info);
    std::vector<char> buffer(std::size_t{1} << 16);
    while (const std::size_t got = readSome(fd, buffer.data(), buffer.size(), path))
        consume(std::string_view(buffer.data(), got));
}

FileTime modificationTime(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) fail(FileError::Case::inspect, path, errno);
    return FileTime{static_cast<std::int64_t>(info.st_mtim.tv_sec), static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

std::uint64_t fileSize(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) fail(FileError::Case::inspect, path, errno);
    if (S_ISDIR(info.st_mode)) fail(FileError::Case::inspect, path, EISDIR);
    return static_cast<std::uint64_t>(info.st_size);
}

} // namespace kelvo
