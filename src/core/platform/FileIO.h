#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/base/Error.h"
#include "core/platform/FileError.h"

namespace kelvo {

/// A file's modification time as the system keeps it, to the nanosecond, since 1970-01-01
/// 00:00 UTC. Two stamps compare equal only when the file system reports the same instant.
struct FileTime {
    /// Whole seconds since 1970-01-01 00:00 UTC.
    std::int64_t seconds = 0;
    /// Nanoseconds within the second, 0 to 999,999,999.
    std::int64_t nanoseconds = 0;

    friend constexpr bool operator==(const FileTime&, const FileTime&) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(const FileTime&, const FileTime&) noexcept = default;
};

/// A replacement of one file's content, written in pieces, that every reader sees either not
/// at all or whole, also after a crash or power cut.
///
/// The constructor creates a new temporary file beside the file `path` finally names (through
/// symbolic links, which are kept); `append` writes to it; `commit` flushes it to disk, gives it
/// the permission bits (and, where this process may, owner and group) the file has at that
/// moment, renames it over the file and flushes the folder. A new file gets 0644 less the umask.
/// Until `commit` the file is untouched, and a writer dropped without a successful `commit`
/// removes its temporary file. The slow part (writing and flushing the content) can so happen
/// before the caller takes a lock, and only `commit` inside it. Every failure throws a
/// `FileError` of case `write` naming `path`. One thread at a time.
class AtomicFileWriter {
public:
    /// Starts replacing the file at `path`; throws when it is a folder or no temporary file
    /// can be made beside it.
    explicit AtomicFileWriter(const std::filesystem::path& path);
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    /// Removes the temporary file unless `commit` succeeded.
    ~AtomicFileWriter();

    /// Adds `bytes` to the new content.
    void append(std::string_view bytes);
    /// Flushes the content written so far to disk, so that `commit` has little left to do.
    void sync();
    /// Puts the new content in place of the old. After a failed rename the old file is as it
    /// was; when only the final flush of the folder fails, the new content is in place but
    /// the error is still thrown, as the rename might not survive a crash.
    void commit();
    /// The number of bytes appended.
    [[nodiscard]] std::uint64_t size() const noexcept { return size_; }

private:
    void applyOwnership();

    std::filesystem::path path_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t startedUpTo_ = 0; // bytes whose disk writes have been started
    bool synced_ = false;
    bool committed_ = false;
    // The owner and permission bits given to the temporary file so far (none: the defaults).
    bool hasOwnership_ = false;
    std::uint32_t mode_ = 0;
    std::uint32_t uid_ = 0;
    std::uint32_t gid_ = 0;
};

/// Replaces the content of `path` with `bytes` so that every reader sees either the old file
/// or the complete new one, also after a crash or power cut.
///
/// The bytes go to a new temporary file in the same folder, which is flushed to disk and then
/// renamed over the target; the folder is flushed last. An existing file keeps its permission
/// bits exactly (and its owner and group where this process may set them); a new file is
/// created with 0644 less the umask. When `path` is a symbolic link the file it points to is
/// replaced and the link is kept. On failure the temporary file is removed, the old file is
/// left untouched, and a `FileError` of case `write` is thrown.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The whole content of the file at `path`. Throws `FileError` of case `read` when the file
/// is missing, is a folder or cannot be read.
[[nodiscard]] std::string readFile(const std::filesystem::path& path);

/// Reads the file at `path` from start to end and hands each piece read (at most 64 KiB) to
/// `consume`, so a large file is never held in memory whole. Throws `FileError` of case
/// `read` when the file is missing, is a folder or cannot be read; whatever `consume` throws
/// passes through.
void readFileInChunks(const std::filesystem::path& path, const std::function<void(std::string_view)>& consume);

/// The modification time of the file at `path`. Throws `FileError` of case `inspect`.
[[nodiscard]] FileTime modificationTime(const std::filesystem::path& path);

/// The size in bytes of the regular file at `path`. Throws `FileError` of case `inspect`
/// when it is missing or is not a regular file.
[[nodiscard]] std::uint64_t fileSize(const std::filesystem::path& path);

} // namespace kelvo
