#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/FileIO.h"
#include "core/dates/LocalDate.h"
#include "core/books/Workspace.h"

namespace kelvo {

/// What a `WorkspaceFile` last read from or wrote to its file: enough to tell whether another
/// program has written the file since.
struct BooksFileState {
    /// The file's modification time, to the nanosecond.
    FileTime modified;
    /// The file's size in bytes.
    std::uint64_t size = 0;
    /// SHA-256 of the content, lower-case hexadecimal.
    std::string sha256;

    bool operator==(const BooksFileState&) const = default;
};

/// One books file on disk (`<folder>/<name>.kelvo`) and the daily backups beside it, in
/// `<folder>/<name> Backups/<name> YYYY-MM-DD.kelvo`.
///
/// The window app and the MCP server process may both have the same books open, each through a
/// `WorkspaceFile` of its own. Three things keep one from losing the other's work:
/// - every write is atomic (a temporary file renamed over the old one), so a reader sees the
///   old or the new document, never a mix;
/// - reads and writes hold an advisory lock (`flock` on the file `.<name>.kelvo.lock` beside the
///   books), so a save and a load, or two saves, never interleave;
/// - the object remembers what it last read or wrote (`lastSeen`); `save` refuses with
///   `WorkspaceError::changedOnDisk` when the file on disk is no longer that (unless the caller
///   asks to overwrite), so changes another program saved are never clobbered.
///
/// Not thread-safe: one object belongs to one thread at a time.
class WorkspaceFile {
public:
    /// The extension of books files, "kelvo".
    static constexpr std::string_view fileExtension = "kelvo";
    /// The extensions the open dialog accepts.
    [[nodiscard]] static std::vector<std::string> openableExtensions() { return {std::string(fileExtension)}; }

    /// How `save` treats a file on disk that this object has not seen in its current state.
    enum class SaveMode : std::uint8_t {
        /// Refuse with `WorkspaceError::changedOnDisk` (the default).
        guarded,
        /// Write anyway: the caller has reconciled, or the user chose to replace the file.
        overwrite,
    };

    /// Wraps the path of a books file; touches neither the path nor the disk.
    explicit WorkspaceFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// The books file's path.
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    /// Whether anything (a folder too) exists at the path.
    [[nodiscard]] bool exists() const;
    /// The file's last path component without its extension ("Acme" for Acme.kelvo).
    [[nodiscard]] std::string name() const;

    /// The books in the file, read as `Workspace::read` reads them (the modification day is the
    /// saved day), under the lock. On success the file's state becomes `lastSeen`. Throws
    /// `FileError`, `JsonError`, `DecodingError`, `WorkspaceError` (newerVersion, busy); a
    /// refused file is left untouched.
    [[nodiscard]] Workspace load();

    /// Writes `books` (version 1) atomically, creating the folder and its parents when missing
    /// and keeping the old file's permission bits. The text is streamed into a temporary file
    /// beside the books (encoding and the system's copy overlap, digested on the way) and
    /// flushed to disk before the lock is taken; under the lock, `save` checks that the file on
    /// disk is the one last seen here (or absent), then renames the temporary file over it. When
    /// the check fails and `mode` is `guarded`, throws `WorkspaceError::changedOnDisk`. On
    /// success the written file becomes `lastSeen`. Throws `FileError`, `JsonError`,
    /// `WorkspaceError` (changedOnDisk, busy); on any failure the file on disk is unchanged and
    /// the temporary file is removed.
    void save(const Workspace& books, SaveMode mode = SaveMode::guarded);

    /// Whether the file on disk differs from what was last read or written here (a missing file
    /// differs only when something was seen). Throws `FileError` when it cannot be inspected.
    [[nodiscard]] bool changedOnDisk() const;

    /// What was last read or written here; none before the first load or save.
    [[nodiscard]] const std::optional<BooksFileState>& lastSeen() const noexcept { return lastSeen_; }

    /// How long `load` and `save` wait for another program's lock before `WorkspaceError::busy`.
    void setLockTimeout(std::chrono::milliseconds timeout) noexcept { lockTimeout_ = timeout; }

    /// The advisory lock file beside the books: `<folder>/.<file name>.lock`.
    [[nodiscard]] std::filesystem::path lockPath() const;

    /// `<folder>/<name> Backups`.
    [[nodiscard]] std::filesystem::path backupDirectory() const;
    /// The path of the backup of `day`: `<name> YYYY-MM-DD.kelvo` in the backups folder.
    [[nodiscard]] std::filesystem::path backupPath(LocalDate day) const;
    /// The backups of this books file (files named `<name> YYYY-MM-DD.kelvo`; other files in the
    /// folder are not backups), oldest first. Empty when the folder is missing or unreadable.
    [[nodiscard]] std::vector<std::filesystem::path> backups() const;
    /// Copies the file as saved on disk to today's backup, unless there is no file or today's
    /// copy exists; then removes the oldest backups so that `keep` remain (only backups, and a
    /// removal that fails is skipped). Gives the copy's path, or none when no copy was made.
    /// The copy is written atomically. Throws `FileError` when the folder or the copy cannot be
    /// made (nothing is pruned then).
    std::optional<std::filesystem::path> backUpIfNeeded(LocalDate today, std::size_t keep);

private:
    std::filesystem::path path_;
    std::optional<BooksFileState> lastSeen_;
    std::chrono::milliseconds lockTimeout_{10000};
};

} // namespace kelvo
