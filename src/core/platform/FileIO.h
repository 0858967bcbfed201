#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

/// What the system says of one file at one moment: which file it is (device and inode), its
/// size, and when its content (modified) and its details (changed: content, name, owner,
/// permissions) last changed. The change time cannot be set back by any program, so a file
/// whose every value is the same was not replaced, and was not changed unless the change fell
/// within the same tick of the file system's clock.
struct FileStatus {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    FileTime modified;
    FileTime changed;
    /// The permission bits (07777).
    std::uint32_t mode = 0;
    /// Whether it is a regular file (not a folder, pipe, device or socket).
    bool regular = false;

    friend bool operator==(const FileStatus&, const FileStatus&) = default;
};

/// The status of the file at `path` (symbolic links followed). Throws `FileError` of case
/// `inspect`.
[[nodiscard]] FileStatus fileStatus(const std::filesystem::path& path);

/// The time now by the system's wall clock, as the file system stamps files with it. (Not the
/// core's `Clock`: this is compared with file times, which tests cannot set.)
[[nodiscard]] FileTime systemTimeNow();

/// `name` followed by `suffix`, with `name` shortened when the whole would be over the 255
/// bytes a file name may have: then `name` is cut (at a character boundary) and ends with "~"
/// and 16 hexadecimal digits of its digest, so different long names give different results and
/// the same name always the same.
[[nodiscard]] std::string fittedFileName(std::string_view name, std::string_view suffix);

/// Whether anything is at `path` (symbolic links followed); false also when the system cannot
/// tell, as for a folder this process may not read.
[[nodiscard]] bool fileExists(const std::filesystem::path& path) noexcept;

/// Whether the regular file at `path` (symbolic links followed) is marked not to be written: its
/// mode lets no one write it (no write bit, which binds root too), or lets not this process's
/// user. An atomic replace only needs the folder's permission, so writers that honour the file's
/// own mode ask this first. False when no regular file is there or the system cannot tell.
[[nodiscard]] bool isMarkedReadOnly(const std::filesystem::path& path) noexcept;

/// The path that `path` finally names: every symbolic link followed (at its end too) and the
/// folders made absolute, so two paths to one file give the same result. A file that does not
/// exist yet keeps its last name in the real folder. Throws `FileError` of case `inspect` when
/// the folder does not exist or a link cannot be followed.
[[nodiscard]] std::filesystem::path resolvedPath(const std::filesystem::path& path);

/// How an `AtomicFileWriter` treats the path it replaces.
struct AtomicWriteOptions {
    /// Follow a symbolic link at the path and replace the file it points to (keeping the link);
    /// when false, a link at the path is itself replaced by the new file.
    bool followLinks = true;
    /// The permission bits of a file that does not exist yet; none: 0600 (the user alone: books,
    /// backups, attachments and exports hold the business's figures) less the umask. An
    /// existing file always keeps its own.
    std::optional<std::uint32_t> newFileMode;
};

/// A replacement of one file's content, written in pieces, that every reader sees either not
/// at all or whole, also after a crash or power cut.
///
/// The constructor creates a new temporary file beside the file `path` finally names (through
/// symbolic links, which are kept, unless the options say otherwise); `append` writes to it;
/// `commit` flushes it to disk, gives it the permission bits, access control list and extended
/// attributes (and, where this process may, owner and group) the file has at that moment,
/// renames it over the file and flushes the folder (a large file replaced is let go of on a
/// thread of its own, so the system frees its blocks after `commit` has returned). A new file
/// gets 0600 less the umask, or the options' mode. The temporary file is locked (`flock`)
/// while its writer lives, which is how `removeAbandonedTemporaryFiles` tells a killed writer's
/// file from a live one.
/// Until `commit` the file is untouched, and a writer dropped without a successful `commit`
/// removes its temporary file. The slow part (writing and flushing the content) can so happen
/// before the caller takes a lock, and only `commit` inside it. Every failure throws a
/// `FileError` of case `write` naming `path`. One thread at a time.
class AtomicFileWriter {
public:
    /// Starts replacing the file at `path`; throws when it is a folder or no temporary file
    /// can be made beside it.
    explicit AtomicFileWriter(const std::filesystem::path& path, AtomicWriteOptions options = {});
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
    /// The status of the new file right after `commit` put it in place, taken from the file
    /// written (not from the path, which another program may already have replaced); none
    /// before a successful `commit`.
    [[nodiscard]] const std::optional<FileStatus>& committed() const noexcept { return committed_; }

private:
    void applyOwnership();

    std::filesystem::path path_;
    bool followLinks_ = true;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t startedUpTo_ = 0; // bytes whose disk writes have been started
    bool synced_ = false;
    std::optional<FileStatus> committed_;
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
/// created with 0600 less the umask, or the options' mode. When `path` is a symbolic link the file it points to is
/// replaced and the link is kept. On failure the temporary file is removed, the old file is
/// left untouched, and a `FileError` of case `write` is thrown.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, AtomicWriteOptions options = {});

/// Writes `bytes` as a new file in `folder`, never over anything there and never through a
/// link: named `stem` followed by `extension` (".pdf"), or, when that name is taken by a file, a
/// link or anything else, `stem` and " 2", " 3", ... before the extension ("Trial Balance
/// 2025-06-30 2.pdf"). The file is the user's alone (0600) and appears whole, already flushed
/// to disk: it is written without a name and linked in at a free name, which no other program
/// can take in between. Returns the path written. Throws `FileError` of case `write`.
/// With `NewFileName::exact`, only the name `stem` and `extension` is tried, and a name taken
/// fails with EEXIST.
enum class NewFileName : std::uint8_t { numbered, exact };
[[nodiscard]] std::filesystem::path writeNewFile(const std::filesystem::path& folder, std::string_view stem,
                                                 std::string_view extension, std::string_view bytes,
                                                 NewFileName naming = NewFileName::numbered);

/// The folder `name` in the folder `parent`, for files of the user's alone, reached through no
/// link: made (0700) when missing, and a folder of this user's already there is made 0700. When
/// the name is taken by anything else (a link to a folder elsewhere, a file, another user's
/// folder) it is left as it is and the next free name is taken, "<name> 2", "<name> 3", ..., as
/// `writeNewFile` does for files. Gives the folder's path. `parent` itself is taken as it is.
/// Throws `FileError` of case `write`.
[[nodiscard]] std::filesystem::path ownFolder(const std::filesystem::path& parent, std::string_view name);

/// Removes the temporary files that `AtomicFileWriter`s of `target` left when their process
/// was killed: files beside `target` named as its temporary files and no longer locked by a
/// writer (every live writer, in any process, holds the lock on its file; the system lets go of
/// it when the process ends, however it ends), at once after the kill. Another process's save
/// in progress is never touched. Never fails: what cannot be removed stays for a later call.
void removeAbandonedTemporaryFiles(const std::filesystem::path& target) noexcept;

/// Moves `file`, which could not be read, out of the way of the next write, so that nothing in
/// it is lost: renamed to "<name>.broken" beside it, or "<name>.broken-2", -3 … where that is
/// taken. The name it now has; none when there was no file or it could not be renamed (it is
/// then where it was, and a caller that must not write over it does not).
[[nodiscard]] std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file) noexcept;

/// Makes a write past the process's file-size limit (`ulimit -f`) fail with "File too large",
/// which the writers report and recover from, instead of the system ending the process with
/// SIGXFSZ half-way through a save. Every program calls it once at start.
void ignoreFileSizeSignal() noexcept;

/// No file-size limit.
inline constexpr std::uint64_t noSizeLimit = UINT64_MAX;

/// The whole content of the regular file at `path`, with the file's status as read, taken from
/// the one descriptor that was read. The bytes are a private copy: a file shortened or
/// rewritten by another program afterwards cannot take them away (as it can a mapping's).
/// Throws `FileError` of case `read` when the file is missing, a folder, a pipe or a device
/// (never opened in a way that waits), over `sizeLimit` bytes (checked before reading and while
/// reading), or changed while it was read (its status after the read differs from before).
class FileSnapshot {
public:
    explicit FileSnapshot(const std::filesystem::path& path, std::uint64_t sizeLimit = noSizeLimit);

    /// The file's bytes.
    [[nodiscard]] std::string_view text() const noexcept { return {bytes_.get(), size_}; }
    /// The file's status while it was read.
    [[nodiscard]] const FileStatus& status() const noexcept { return status_; }
    /// The wall-clock time just before the read began: the content was the file's at least from
    /// this moment to the end of the read.
    [[nodiscard]] const FileTime& readAt() const noexcept { return readAt_; }
    /// How many names (hard links) the file had when it was opened.
    [[nodiscard]] std::uint64_t links() const noexcept { return links_; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    FileStatus status_;
    FileTime readAt_;
    std::uint64_t links_ = 1;
};

/// The whole content of the regular file at `path`. Throws `FileError` of case `read` as
/// `FileSnapshot` does.
[[nodiscard]] std::string readFile(const std::filesystem::path& path, std::uint64_t sizeLimit = noSizeLimit);

/// Reads the regular file at `path` from start to end and hands each piece read (at most 64
/// KiB) to `consume`, so a large file is never held in memory whole. Throws `FileError` of
/// case `read` when the file is missing, is not a regular file or cannot be read; whatever
/// `consume` throws passes through.
void readFileInChunks(const std::filesystem::path& path, const std::function<void(std::string_view)>& consume);

/// The modification time of the file at `path`. Throws `FileError` of case `inspect`.
[[nodiscard]] FileTime modificationTime(const std::filesystem::path& path);

/// The size in bytes of the regular file at `path`. Throws `FileError` of case `inspect`
/// when it is missing or is not a regular file.
[[nodiscard]] std::uint64_t fileSize(const std::filesystem::path& path);

} // namespace kelvo
