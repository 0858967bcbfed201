#include "core/platform/FileIO.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "core/base/TextKey.h"
#include "core/base/Uuid.h"
#include "core/platform/Sha256.h"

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

std::string sentenceFor(FileError::Case operation, const fs::path& path, FileError::Reason reason) {
    const std::string start = sentenceFor(operation, path, 0);
    const std::string head = start.substr(0, start.rfind("\": ") + 3);
    switch (reason) {
    case FileError::Reason::notRegularFile:
        return head + "it is a folder, a pipe or a device, not a file, so it was not read.";
    case FileError::Reason::tooLarge: return head + "it is larger than this program can read.";
    case FileError::Reason::changedWhileRead:
        return head + "another program changed it while it was being read. Try again.";
    case FileError::Reason::system: break;
    }
    return start;
}

// The errno that best stands for a reason of our own, for callers that only look at the number.
int errorNumberFor(FileError::Reason reason) {
    switch (reason) {
    case FileError::Reason::notRegularFile: return EINVAL;
    case FileError::Reason::tooLarge: return EFBIG;
    case FileError::Reason::changedWhileRead: return EAGAIN;
    case FileError::Reason::system: break;
    }
    return 0;
}

FileTime timeOf(const timespec& time) {
    return FileTime{static_cast<std::int64_t>(time.tv_sec), static_cast<std::int64_t>(time.tv_nsec)};
}

FileStatus statusOf(const struct stat& info) {
    return FileStatus{static_cast<std::uint64_t>(info.st_dev),
                      static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::uint64_t>(info.st_size),
                      timeOf(info.st_mtim),
                      timeOf(info.st_ctim),
                      static_cast<std::uint32_t>(info.st_mode & 07777),
                      S_ISREG(info.st_mode)};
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

// Files at least this large that a rename replaces are let go of off the caller's path (see
// `holdReplaced`).
constexpr off_t heldReplacedBytes = off_t{1} << 20;

// A reference to the file at `target` that a rename is about to replace, when it is large: the
// last name of a file going does not free its blocks while the file is open, so the rename (and
// the flush of the folder after it) leave that to `releaseReplaced`. The system frees the blocks
// of tens of megabytes in tens of milliseconds, which a save then no longer waits for. Holding
// the file needs no permission to read it (an O_PATH reference) and never follows a link.
Descriptor holdReplaced(const fs::path& target) {
    Descriptor held(openRetrying(target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (held.isOpen() && (::fstat(held.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
                          info.st_size < heldReplacedBytes)) {
        (void)held.close();
    }
    return held;
}

// Lets go of a file `holdReplaced` held, on a thread of its own that owns nothing but the
// descriptor, so whoever replaced the file goes on at once; inline when no thread can be had.
void releaseReplaced(Descriptor held) noexcept {
    if (!held.isOpen()) return;
    try {
        std::thread([held = std::move(held)]() mutable { (void)held.close(); }).detach();
    } catch (const std::system_error&) {
        // The descriptor closed here, inline, with the function that was to take it.
    }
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

constexpr std::size_t maxNameBytes = 255;

// `text` cut to at most `bytes`, at the start of a UTF-8 character so it stays readable.
std::string_view cutAtCharacter(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t cut = bytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

// Temporary names are "<prefix><20 random hex digits>", the prefix tied to the target's name.
constexpr std::size_t temporaryIdLength = 20;

std::string temporaryPrefixFor(const fs::path& target) {
    std::string name = fittedFileName("." + target.filename().string(), ".tmp-" + std::string(temporaryIdLength, '0'));
    name.resize(name.size() - temporaryIdLength);
    return name;
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + temporaryIdLength && name.substr(0, prefix.size()) == prefix &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Whether the name `path` still leads to the file open as `fd`.
bool namesOpenFile(const fs::path& path, int fd) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Creates a new, empty temporary file beside `target` (never an existing one), locked for the
// writer's life, and returns its descriptor, with its name in `temporary`; or -1 with errno set.
// The lock is what tells a live writer's file from a killed one's (the system lets go of it with
// the process): `removeAbandonedTemporaryFiles` removes only files it can lock, and only while
// it holds their lock. Between the file's making and its locking here a cleaner may have taken
// it: then the name no longer leads to the file locked, and another name is tried.
int createTemporaryBeside(const fs::path& target, fs::path& temporary) {
    const std::string prefix = temporaryPrefixFor(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const auto id = Uuid::random().toChars();
        temporary = target.parent_path() / (prefix + std::string(id.data(), 8) + std::string(id.data() + 24, 12));
        // For the user alone until `commit` gives it the replaced file's bits or the options'.
        const int fd = openRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return fd;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && namesOpenFile(temporary, fd)) return fd;
        (void)::close(fd);
    }
    errno = EEXIST;
    return -1;
}

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Flushes a folder's entries so a rename in it survives a crash. File systems that cannot
// flush a folder (EINVAL) give no stronger promise, which is not an error.
int syncFolder(const fs::path& folder) {
    Descriptor fd(openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen()) return errno;
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) return errno;
    return fd.close();
}

constexpr const char* accessControlList = "system.posix_acl_access";

// Copies the extended attributes of the file at `from` (its access control list among them) to
// the open file `fd`, as `cp -a` does. One that cannot be set (a security label this process
// may not give) is skipped, except the access control list: without it the group bits would
// grant what the list withheld. Returns 0 or errno.
int copyExtendedAttributes(const fs::path& from, int fd) {
    std::vector<char> names(1024);
    ssize_t length;
    while ((length = ::listxattr(from.c_str(), names.data(), names.size())) < 0 && errno == ERANGE)
        names.resize(names.size() * 4);
    if (length < 0) return (errno == ENOTSUP || errno == ENODATA) ? 0 : errno;
    std::vector<char> value(4096);
    for (const char* name = names.data(); name < names.data() + length; name += std::strlen(name) + 1) {
        ssize_t size;
        while ((size = ::getxattr(from.c_str(), name, value.data(), value.size())) < 0 && errno == ERANGE)
            value.resize(value.size() * 4);
        const bool isList = std::strcmp(name, accessControlList) == 0;
        if (size < 0) {
            if (isList) return errno;
            continue;
        }
        if (::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(size), 0) != 0 && isList) return errno;
    }
    return 0;
}

// Gives the temporary file the owner, group, permission bits and extended attributes of the
// file `existing` at `from`. Returns 0 or errno.
int copyOwnership(int fd, const struct stat& existing, const fs::path& from) {
    // Ownership first: changing the owner may clear set-id bits that fchmod then restores.
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())
        (void)::fchown(fd, existing.st_uid, existing.st_gid); // best effort
    if (::fchmod(fd, existing.st_mode & 07777) != 0) return errno;
    // The list last: setting it also sets the group bits to its mask, as they were.
    return copyExtendedAttributes(from, fd);
}

// The target's details now, or none when it does not exist (or, when links are not followed,
// is a link, which is then replaced); a folder gives EISDIR.
bool statTarget(const fs::path& target, bool followLinks, struct stat& info, int& errorNumber) {
    if ((followLinks ? ::stat(target.c_str(), &info) : ::lstat(target.c_str(), &info)) != 0) {
        if (errno != ENOENT) errorNumber = errno;
        return false;
    }
    if (S_ISLNK(info.st_mode)) return false;
    if (S_ISDIR(info.st_mode)) errorNumber = EISDIR;
    return true;
}

} // namespace

FileError::FileError(Case operation, std::filesystem::path path, int errorNumber)
    : WrittenError(sentenceFor(operation, path, errorNumber)),
      case_(operation),
      path_(std::move(path)),
      errorNumber_(errorNumber) {}

FileError::FileError(Case operation, std::filesystem::path path, Reason reason)
    : WrittenError(sentenceFor(operation, path, reason)),
      case_(operation),
      path_(std::move(path)),
      errorNumber_(errorNumberFor(reason)),
      reason_(reason) {}

namespace {

// The tables' sentence of each operation, its slots the file and the reason.
const char* sentenceKey(FileError::Case operation) {
    switch (operation) {
    case FileError::Case::read: return textKey("Could not read the file “%@”: %@.");
    case FileError::Case::write: return textKey("Could not write the file “%@”: %@.");
    case FileError::Case::inspect: return textKey("Could not read the details of the file “%@”: %@.");
    }
    return textKey("Could not read the file “%@”: %@.");
}

// The reason as the tables word it: this program's own reasons, and the system's usual ones;
// none for a rarer system reason, which keeps the system's words.
const char* reasonKey(FileError::Reason reason, int errorNumber) {
    switch (reason) {
    case FileError::Reason::notRegularFile: return textKey("it is a folder, a pipe or a device, not a file, so it was not read");
    case FileError::Reason::tooLarge: return textKey("it is larger than this program can read");
    case FileError::Reason::changedWhileRead: return textKey("another program changed it while it was being read. Try again");
    case FileError::Reason::system: break;
    }
    switch (errorNumber) {
    case ENOENT: return textKey("no such file or folder");
    case EACCES:
    case EPERM: return textKey("permission denied");
    case ENOTDIR: return textKey("a part of its path is a file, not a folder");
    case EISDIR: return textKey("it is a folder");
    case ENOSPC: return textKey("no space is left on the disk");
    case EROFS: return textKey("the disk is read-only");
    default: return nullptr;
    }
}

} // namespace

ErrorSentence FileError::sentence() const {
    using Kind = ErrorSentence::Kind;
    const char* reason = reasonKey(reason_, errorNumber_);
    ErrorSentence::Value cause = reason ? ErrorSentence::Value{Kind::phrase, reason} : ErrorSentence::Value{Kind::text, this->cause()};
    return ErrorSentence::keyed(TextKey(sentenceKey(case_)), {{Kind::path, path_.string()}, std::move(cause)});
}

bool FileError::isMissing() const noexcept { return reason_ == Reason::system && errorNumber_ == ENOENT; }

std::string FileError::cause() const {
    if (reason_ == Reason::system) return std::generic_category().message(errorNumber_);
    // Our own reasons are the sentence's tail after the file's name, without its full stop.
    const std::string sentence = what();
    const std::size_t after = sentence.rfind("\": ");
    std::string tail = after == std::string::npos ? sentence : sentence.substr(after + 3);
    if (!tail.empty() && tail.back() == '.') tail.pop_back();
    return tail;
}

FileStatus fileStatus(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) fail(FileError::Case::inspect, path, errno);
    return statusOf(info);
}

FileTime systemTimeNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return timeOf(now);
}

std::string fittedFileName(std::string_view name, std::string_view suffix) {
    if (name.size() + suffix.size() <= maxNameBytes) return std::string(name).append(suffix);
    constexpr std::size_t digestLength = 16;
    const std::string digest = sha256Hex(name).substr(0, digestLength);
    const std::size_t room = maxNameBytes - std::min(maxNameBytes, suffix.size() + 1 + digestLength);
    return std::string(cutAtCharacter(name, room)).append("~").append(digest).append(suffix);
}

bool fileExists(const std::filesystem::path& path) noexcept {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool isMarkedReadOnly(const std::filesystem::path& path) noexcept {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

std::filesystem::path resolvedPath(const std::filesystem::path& path) {
    int error = 0;
    const fs::path target = followLinks(fs::absolute(path), error);
    if (error != 0) fail(FileError::Case::inspect, path, error);
    std::error_code failure;
    const fs::path folder = fs::canonical(folderOf(target), failure);
    if (failure) fail(FileError::Case::inspect, path, failure.value());
    return folder / target.filename();
}

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& path, AtomicWriteOptions options)
    : path_(path), followLinks_(options.followLinks) {
    constexpr auto write = FileError::Case::write;
    // A path without a file name would put the temporary file in some other folder.
    if (path.empty()) fail(write, path, ENOENT);
    if (!path.has_filename()) fail(write, path, EISDIR);
    int error = 0;
    target_ = followLinks_ ? followLinks(path, error) : path;
    if (error != 0) fail(write, path, error);

    struct stat existing {};
    const bool exists = statTarget(target_, followLinks_, existing, error);
    if (error != 0) fail(write, path, error);
    fd_ = createTemporaryBeside(target_, temporary_);
    if (fd_ < 0) fail(write, path, errno);
    // The old file's permissions from the start: the content of a private file is never
    // readable by others through its temporary copy.
    if (exists) {
        error = copyOwnership(fd_, existing, target_);
        hasOwnership_ = true;
        mode_ = existing.st_mode & 07777;
        uid_ = existing.st_uid;
        gid_ = existing.st_gid;
    } else if (options.newFileMode && ::fchmod(fd_, *options.newFileMode & 07777) != 0) {
        error = errno;
    }
    if (error != 0) {
        (void)::close(std::exchange(fd_, -1));
        (void)::unlink(temporary_.c_str());
        fail(write, path, error);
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
    const bool exists = statTarget(target_, followLinks_, now, error);
    if (error != 0) fail(FileError::Case::write, path_, error);
    if (!exists || (hasOwnership_ && mode_ == (now.st_mode & 07777) && uid_ == now.st_uid && gid_ == now.st_gid))
        return;
    if ((error = copyOwnership(fd_, now, target_)) != 0) fail(FileError::Case::write, path_, error);
    synced_ = false;
}

void AtomicFileWriter::commit() {
    if (fd_ < 0) throw std::logic_error("AtomicFileWriter::commit: the file is committed");
    constexpr auto write = FileError::Case::write;
    applyOwnership();
    if (!synced_) sync();
    // A second descriptor outlives the checked close, to read the new file's status after the
    // rename (which changes its change time) from the file itself.
    Descriptor written(::fcntl(fd_, F_DUPFD_CLOEXEC, 0));
    const int result = ::close(std::exchange(fd_, -1));
    if (result != 0 && errno != EINTR) fail(write, path_, errno);
    if (!written.isOpen()) fail(write, path_, errno);
    Descriptor replaced = holdReplaced(target_);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail(write, path_, errno);
    struct stat info {};
    if (::fstat(written.get(), &info) != 0) info = {};
    committed_ = statusOf(info);
    // The new content is in place; a folder that cannot be flushed is still reported, as the
    // rename might not survive a crash.
    const int error = syncFolder(folderOf(target_));
    releaseReplaced(std::move(replaced));
    if (error != 0) fail(write, path_, error);
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, AtomicWriteOptions options) {
    AtomicFileWriter file(path, options);
    file.append(bytes);
    file.commit();
}

namespace {

// The name of the `number`th try at a new file: "<stem><extension>", then "<stem> 2<extension>"...
std::string numberedName(std::string_view stem, std::string_view extension, int number) {
    return fittedFileName(number == 1 ? std::string(stem) : std::string(stem) + " " + std::to_string(number),
                          extension);
}

constexpr int mostNumberedNames = 1000;

// Gives a written, flushed file the first free one of its names (only the first when `naming`
// is exact) by `link`, which gives 0 or fails with EEXIST on a name taken by anything, a link
// among them, and follows none. Returns the name given, or none with errno set.
template <typename Link>
std::optional<std::string> linkFirstFreeName(std::string_view stem, std::string_view extension, NewFileName naming,
                                             Link link) {
    const int most = naming == NewFileName::numbered ? mostNumberedNames : 1;
    for (int number = 1; number <= most; ++number) {
        std::string name = numberedName(stem, extension, number);
        if (link(name.c_str()) == 0) return name;
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

} // namespace

std::filesystem::path writeNewFile(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view extension, std::string_view bytes, NewFileName naming) {
    const auto failure = [&](int error) {
        return FileError(FileError::Case::write, folder / (std::string(stem) + std::string(extension)), error);
    };
    Descriptor folderFd(openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.isOpen()) throw failure(errno);
    // Written whole and flushed before it has a name, so no reader ever sees a part of it; then
    // 0600 exactly, whatever the umask or the mode of the file it was made from.
    const auto fill = [&](int fd) {
        if (int error = writeAll(fd, bytes); error != 0) return error;
        if (::fchmod(fd, 0600) != 0 || ::fsync(fd) != 0) return errno;
        return 0;
    };
    std::optional<std::string> name;
    // A file without a name in the folder, linked in at a free name: nothing is left behind by a
    // process killed half-way.
    Descriptor unnamed(openRetrying(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (unnamed.isOpen()) {
        if (int error = fill(unnamed.get()); error != 0) throw failure(error);
        const std::string self = "/proc/self/fd/" + std::to_string(unnamed.get());
        name = linkFirstFreeName(stem, extension, naming, [&](const char* free) {
            return ::linkat(AT_FDCWD, self.c_str(), folderFd.get(), free, AT_SYMLINK_FOLLOW);
        });
        if (!name && errno != ENOENT && errno != EPERM && errno != EOPNOTSUPP) throw failure(errno);
    }
    if (!name) {
        // No unnamed files here (or no /proc): a temporary file of its own name, moved to a free
        // name by a rename that never replaces.
        fs::path temporary;
        Descriptor named(createTemporaryBeside(folder / (std::string(stem) + std::string(extension)), temporary));
        if (!named.isOpen()) throw failure(errno);
        const std::string temporaryName = temporary.filename().string();
        if (int error = fill(named.get()); error != 0) {
            (void)::unlinkat(folderFd.get(), temporaryName.c_str(), 0);
            throw failure(error);
        }
        name = linkFirstFreeName(stem, extension, naming, [&](const char* free) {
            return ::renameat2(folderFd.get(), temporaryName.c_str(), folderFd.get(), free, RENAME_NOREPLACE);
        });
        if (!name) {
            const int error = errno;
            (void)::unlinkat(folderFd.get(), temporaryName.c_str(), 0);
            throw failure(error);
        }
    }
    if (::fsync(folderFd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) throw failure(errno);
    return folder / *name;
}

std::filesystem::path ownFolder(const std::filesystem::path& parent, std::string_view name) {
    Descriptor parentFd(openRetrying(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parentFd.isOpen()) throw FileError(FileError::Case::write, parent / std::string(name), errno);
    for (int number = 1; number <= mostNumberedNames; ++number) {
        const std::string candidate = numberedName(name, "", number);
        // Made here when missing; one made by another program meanwhile is looked at as any other.
        if (::mkdirat(parentFd.get(), candidate.c_str(), 0700) != 0 && errno != EEXIST) {
            throw FileError(FileError::Case::write, parent / candidate, errno);
        }
        // Opened without following a link at the name, so what is looked at is what is there.
        Descriptor folder(::openat(parentFd.get(), candidate.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder.isOpen()) {
            if (errno == ELOOP || errno == ENOTDIR || errno == EACCES) continue;
            throw FileError(FileError::Case::write, parent / candidate, errno);
        }
        struct stat info {};
        if (::fstat(folder.get(), &info) != 0) throw FileError(FileError::Case::write, parent / candidate, errno);
        if (info.st_uid != ::geteuid()) continue;
        if ((info.st_mode & 07777) != 0700 && ::fchmod(folder.get(), 0700) != 0) {
            throw FileError(FileError::Case::write, parent / candidate, errno);
        }
        return parent / candidate;
    }
    throw FileError(FileError::Case::write, parent / std::string(name), EEXIST);
}

std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file) noexcept {
    try {
        std::error_code missing;
        if (!fs::exists(fs::symlink_status(file, missing))) return std::nullopt;
        fs::path aside = file;
        aside += ".broken";
        for (int number = 2; fs::exists(fs::symlink_status(aside, missing)); ++number) {
            aside = file;
            aside += ".broken-" + std::to_string(number);
        }
        std::error_code renamed;
        fs::rename(file, aside, renamed);
        if (renamed) return std::nullopt;
        return aside;
    } catch (...) {
        return std::nullopt;
    }
}

void removeAbandonedTemporaryFiles(const std::filesystem::path& target) noexcept {
    try {
        const std::string prefix = temporaryPrefixFor(target);
        const fs::path folder = folderOf(target);
        Descriptor folderFd(openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folderFd.isOpen()) return;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (!isTemporaryName(name, prefix)) continue;
            Descriptor file(::openat(folderFd.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            struct stat info {};
            // A live writer holds the lock on its file; one this process or another holds is
            // left alone, however old. The lock is let go only when its writer ends.
            if (!file.isOpen() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
                ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
                continue;
            // Unlinked while locked here, so no writer can be mid-way in it; a writer that made
            // it just now and locks it after this finds its name gone and takes another.
            struct stat current {};
            if (::fstatat(folderFd.get(), name.c_str(), &current, AT_SYMLINK_NOFOLLOW) == 0 &&
                current.st_ino == info.st_ino && current.st_dev == info.st_dev)
                (void)::unlinkat(folderFd.get(), name.c_str(), 0);
        }
    } catch (...) {
        // A folder that cannot be listed keeps its leftovers for a later call.
    }
}

void ignoreFileSizeSignal() noexcept { (void)std::signal(SIGXFSZ, SIG_IGN); }

namespace {

// Opens the regular file at `path` for reading without waiting (a pipe opened for reading
// would wait for a writer), refusing anything else and a file over `sizeLimit`.
Descriptor openRegularFile(const fs::path& path, struct stat& info, std::uint64_t sizeLimit) {
    constexpr auto read = FileError::Case::read;
    Descriptor fd(openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.isOpen()) fail(read, path, errno);
    if (::fstat(fd.get(), &info) != 0) fail(read, path, errno);
    if (S_ISDIR(info.st_mode)) fail(read, path, EISDIR);
    if (!S_ISREG(info.st_mode)) throw FileError(read, path, FileError::Reason::notRegularFile);
    if (static_cast<std::uint64_t>(info.st_size) > sizeLimit) throw FileError(read, path, FileError::Reason::tooLarge);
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

// Whether a file's content stayed as it was between `before` and `after`. A change time that
// moved with the link count is the file being replaced or removed by name (a save renaming a
// new file over it), which leaves the content read here whole.
bool unchangedWhileRead(const struct stat& before, const struct stat& after) {
    FileStatus was = statusOf(before);
    const FileStatus is = statusOf(after);
    if (after.st_nlink < before.st_nlink) was.changed = is.changed;
    return was == is;
}

// Fills `into` with exactly `size` bytes of `fd` and checks that the file ends there and that
// its status is still `before`: a file that shrank, grew or was rewritten during the read is
// refused rather than given back torn.
void readExactly(const Descriptor& fd, char* into, std::size_t size, const struct stat& before, const fs::path& path) {
    std::size_t length = 0;
    while (length < size) {
        const std::size_t got = readSome(fd, into + length, size - length, path);
        if (got == 0) break;
        length += got;
    }
    char probe = 0;
    struct stat after {};
    if (length != size || readSome(fd, &probe, 1, path) != 0 || ::fstat(fd.get(), &after) != 0 ||
        !unchangedWhileRead(before, after))
        throw FileError(FileError::Case::read, path, FileError::Reason::changedWhileRead);
}

} // namespace

FileSnapshot::FileSnapshot(const std::filesystem::path& path, std::uint64_t sizeLimit) {
    readAt_ = systemTimeNow();
    struct stat info {};
    const Descriptor fd = openRegularFile(path, info, sizeLimit);
    size_ = static_cast<std::size_t>(info.st_size);
    bytes_ = std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(size_, 1));
    readExactly(fd, bytes_.get(), size_, info, path);
    status_ = statusOf(info);
    links_ = static_cast<std::uint64_t>(info.st_nlink);
}

std::string readFile(const std::filesystem::path& path, std::uint64_t sizeLimit) {
    struct stat info {};
    const Descriptor fd = openRegularFile(path, info, sizeLimit);
    std::string content(static_cast<std::size_t>(info.st_size), '\0');
    readExactly(fd, content.data(), content.size(), info, path);
    return content;
}

void readFileInChunks(const std::filesystem::path& path, const std::function<void(std::string_view)>& consume) {
    struct stat info {};
    const Descriptor fd = openRegularFile(path, info, noSizeLimit);
    std::vector<char> buffer(std::size_t{1} << 16);
    while (const std::size_t got = readSome(fd, buffer.data(), buffer.size(), path))
        consume(std::string_view(buffer.data(), got));
}

FileTime modificationTime(const std::filesystem::path& path) { return fileStatus(path).modified; }

std::uint64_t fileSize(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) fail(FileError::Case::inspect, path, errno);
    if (S_ISDIR(info.st_mode)) fail(FileError::Case::inspect, path, EISDIR);
    return static_cast<std::uint64_t>(info.st_size);
}

} // namespace kelvo
