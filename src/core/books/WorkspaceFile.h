#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceError.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonError.h"
#include "core/platform/FileIO.h"

namespace kelvo {

/// SHA-256 of a books file's content as lower-case hexadecimal, known at once or taken when
/// first asked for.
///
/// A load has no use for the digest: only a later comparison with the file on disk does (a
/// save's guard, a look for changes when the file's status cannot prove it unchanged), and a
/// program that reads the books to answer a question never makes one. So `load` hands over the
/// text it read instead: books under a megabyte are hashed on the first `hex()`, larger ones on
/// a second thread started once they are decoded, which the load does not wait for; that thread
/// waits a moment first (a program that answers and quits within it never hashes) unless
/// `hex()` asks sooner. The text is held until hashed, then released. A save likewise hands
/// over the pieces it wrote: where the file system stamps every change, only another program's
/// touch of the file ever asks for their digest.
///
/// Copies share the digest. `hex()` may be called from several threads at once; the first call
/// takes the digest, the others wait for it.
class BooksDigest {
public:
    /// No content (empty text).
    BooksDigest() = default;
    /// A digest already known.
    BooksDigest(std::string hex) : known_(std::move(hex)) {}        // NOLINT(google-explicit-constructor)
    BooksDigest(const char* hex) : known_(hex) {}                   // NOLINT(google-explicit-constructor)
    /// The digest of `text` (the part of `snapshot` that is the books), taken later.
    BooksDigest(std::shared_ptr<const FileSnapshot> snapshot, std::string_view text);
    /// The digest of `pieces` joined (the text a save wrote, held as it was written), taken on
    /// the first `hex()`, or when `beside` on a second thread started now (for a digest soon
    /// needed). Until then the pieces are held; they are let go once hashed.
    BooksDigest(std::vector<std::shared_ptr<const std::string>> pieces, bool beside);

    /// The digest, hashing the text held now if that has not happened yet (and waiting for the
    /// second thread when one hashes it).
    [[nodiscard]] const std::string& hex() const;
    /// Whether the digest is still to be taken (for tests of when hashing happens).
    [[nodiscard]] bool pending() const noexcept;
    /// How long the second thread of digests made from now on (and of the encoding that books
    /// loaded from now on get for their first save) waits before working unless asked sooner (a
    /// quarter of a second), for tests: one that lengthens it to an hour tells "does
    /// not wait out the pause" from "is fast" on any machine. Returns the one it replaces.
    static std::chrono::milliseconds setBesideDelay(std::chrono::milliseconds delay) noexcept;

    /// Copies of one digest are equal without hashing anything.
    friend bool operator==(const BooksDigest& a, const BooksDigest& b);
    friend bool operator==(const BooksDigest& a, const std::string& b) { return a.hex() == b; }

private:
    struct Later;
    std::string known_;
    std::shared_ptr<Later> later_;
};

/// What a `WorkspaceFile` last read from or wrote to its file: enough to tell whether another
/// program has written the file since.
struct BooksFileState {
    /// The file as the system described it when it was read or written: which file, its size
    /// and times.
    FileStatus file;
    /// SHA-256 of the content.
    BooksDigest sha256;
    /// The wall-clock time from which the file was known to hold that content.
    FileTime seenAt;
    /// How many names (hard links) the file had when it was read; 1 after a save, which puts a
    /// new file under one name.
    std::uint64_t links = 1;
    /// Whether this is the file as this program wrote it on a file system that gives every
    /// change a change time of its own: `file` was read from the new file itself once it was
    /// in place, so any later write, rename or change of its times or permissions by another
    /// program gives the file another status, and the digest is of the bytes written. The
    /// status alone then proves the content unchanged, settled or not.
    bool written = false;

    /// How far a file's change time must lie before `seenAt` for the status alone to prove the
    /// content unchanged: more than the coarsest clock tick of the file systems books live on
    /// (two seconds), so a change within the same tick as the last one cannot pass unseen.
    static constexpr std::int64_t settledSeconds = 3;

    /// Whether the status `now` proves, without reading the file, that it still holds this
    /// content: the same file (device and inode), size, permissions, modification and change
    /// times, with the change settled before the content was seen or the file as this program
    /// wrote it. When not, only the content can tell.
    [[nodiscard]] bool provesUnchanged(const FileStatus& now) const noexcept;

    /// The same file status and content (when each was seen does not count).
    friend bool operator==(const BooksFileState& a, const BooksFileState& b) {
        return a.file == b.file && a.sha256 == b.sha256;
    }
};

/// What a save of a `WorkspaceFile` tells its caller beyond success.
struct BooksSaved {
    /// How many other names (hard links) the replaced file had. A save puts a new file under
    /// this name alone, so those names keep the books as they were before it.
    std::uint64_t namesLeftBehind = 0;
    /// The sentence saying so, for the user; empty when no name was left behind.
    std::string note;
};

class BooksFileHold;

/// One books file on disk (`<folder>/<name>.kelvo`) and the daily backups beside it, in
/// `<folder>/<name> Backups/<name> YYYY-MM-DD.kelvo`.
///
/// The window app and the MCP server process may both have the same books open, each through a
/// `WorkspaceFile` of its own. Three things keep one from losing the other's work:
/// - every write is atomic (a temporary file renamed over the old one), so a reader sees the
///   old or the new document, never a mix;
/// - reads and writes hold an advisory lock (`flock` on the file `.<name>.kelvo.lock` beside the
///   real file, after following symbolic links, so two paths to one file take one lock), so a
///   save and a load, or two saves, never interleave;
/// - the object remembers what it last read or wrote (`lastSeen`); `save` refuses with
///   `WorkspaceError::changedOnDisk` when the file on disk is no longer that (unless the caller
///   asks to overwrite), so changes another program saved are never clobbered. The file's
///   identity, size and times settle the question only when they prove it unchanged (see
///   `BooksFileState::provesUnchanged`); otherwise its content is compared.
///
/// Temporary files that saves killed half-way left beside the books are removed by the next
/// load or save. Books in a folder that takes no writes from this program (a read-only disk or
/// share, a folder without write permission) are read all the same, without a lock, and leave
/// nothing beside them; their save is refused as books that can only be read here. Names too long for the lock, backup or temporary names are shortened with a
/// digest (`fittedFileName`), so any books name the file system accepts can be saved.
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

    /// A file-name part made of `name`: the characters file managers trip over and control
    /// characters become "-", blanks and line breaks are trimmed, "Books" when nothing is left;
    /// cut so that it and `suffixBytes` more fit a file name.
    [[nodiscard]] static std::string safeName(std::string_view name, std::size_t suffixBytes);
    /// The file name of books named `booksName` on the `number`th try for a free one: its safe
    /// name (see `safeName`), " 2", " 3" ... from the second try on, and the books extension.
    /// Dots ending the name are left out before the extension, so "Acme S.L." gives
    /// "Acme S.L.kelvo", never "Acme S.L..kelvo"; dots leading it are left out, so the file is never
    /// hidden; "Books" when nothing is left. Every place that makes books for a business
    /// name names their file with this.
    [[nodiscard]] static std::string fileNameFor(std::string_view booksName, int number = 1);

    /// The largest books file that is read, in bytes: the JSON reader's own limit, so a file the
    /// reader would refuse is refused before it is read.
    static constexpr std::uint64_t sizeLimit = maxJsonTextBytes;

    /// The books in the file, read as `readBooksFile` reads them (the modification day is the
    /// saved day), under the lock. On success the file's state as read (from the descriptor
    /// read, never the path again) becomes `lastSeen`. Books of a megabyte or more are then
    /// encoded on a second thread, after the same moment's wait as their digest, so that the
    /// first save copies the text of what it did not change; a save before that encodes all. A leading UTF-8 byte order mark is
    /// skipped. Throws `FileError` (also for a folder, pipe or device, a file over `sizeLimit`
    /// and a file changed while it was read; no lock file is left for a path that names no
    /// file), `JsonError`, `DecodingError`, `WorkspaceError` (newerVersion, busy); a refused
    /// file is left untouched.
    [[nodiscard]] Workspace load();

    /// Writes `books` (version 1) atomically, creating the folder and its parents when missing
    /// and keeping the old file's permission bits. The text is streamed into a temporary file
    /// beside the books (encoding and the system's copy overlap; the chunks of records the
    /// last save here wrote and `books` still share are copied from its text, not encoded
    /// again) and flushed to disk before the lock is taken; under the lock, `save` checks that the file on
    /// disk is the one last seen here (or absent), then renames the temporary file over it. When
    /// the check fails and `mode` is `guarded`, throws `WorkspaceError::changedOnDisk`. On
    /// success the written file becomes `lastSeen`. Throws `FileError`, `JsonError`,
    /// `WorkspaceError` (changedOnDisk, busy, and readOnly when the folder takes no new file or
    /// the file is marked read-only);
    /// on any failure the file on disk is unchanged and the temporary file is removed. The result tells of the replaced file's other names.
    BooksSaved save(const Workspace& books, SaveMode mode = SaveMode::guarded);

    /// Takes the advisory lock for a load, change and save that no other program's save may
    /// split, waiting up to `timeout` for another holder; throws `WorkspaceError::busy` after
    /// that, `FileError` of case `read` when the path leads to no file (a looping link: the
    /// load the hold is for cannot read it) and of case `write` when the lock file cannot be
    /// had. Books whose folder takes no writes (see `canOnlyRead`) get an empty hold instead:
    /// they can be read, and no save of theirs needs guarding. Until the hold ends, `load` and
    /// `save` of this object (and its copies) take no lock of their own, and other programs' loads
    /// and saves wait. The object must outlive the hold.
    [[nodiscard]] BooksFileHold hold(std::chrono::milliseconds timeout);

    /// Whether the books can only be read here: their folder refused this program a file of its
    /// own (no permission to write there, or a read-only disk or share) at the last load, hold
    /// or save, or the file itself was marked read-only (`isMarkedReadOnly`) at the last load
    /// or save. Such books load as any others, books whose folder takes no writes without a
    /// lock and leaving nothing beside them; their save throws `WorkspaceError::readOnly` and
    /// writes nothing. A successful save clears it.
    [[nodiscard]] bool canOnlyRead() const noexcept { return onlyReadable_.has_value(); }
    /// Why the books can only be read here (see `canOnlyRead`); none when they can be written.
    [[nodiscard]] std::optional<WorkspaceError::ReadOnlyCause> whyOnlyReadable() const noexcept {
        return onlyReadable_;
    }

    /// The sentence for the user when the file last read has other names (hard links): a save
    /// leaves them behind. None for a file with one name, or before the first load.
    [[nodiscard]] std::optional<std::string> otherNamesNote() const;

    /// Whether the file on disk differs from what was last read or written here (a missing file
    /// differs only when something was seen). Throws `FileError` when it cannot be inspected.
    /// When the content had to be compared and matched, the state seen is brought up to date,
    /// so the next question is answered from the status alone.
    [[nodiscard]] bool changedOnDisk() const;

    /// Takes in what `copy`, a copy of this object that was asked `changedOnDisk` since (on
    /// another thread, say), learnt of the file: when it found the content this object last saw,
    /// its later sight of it (the status and the time from which the file held it), so this
    /// object too answers the next question from the status alone once the change has settled.
    /// Anything else leaves this object as it is.
    void takeSightFrom(const WorkspaceFile& copy);

    /// What was last read or written here; none before the first load or save.
    [[nodiscard]] const std::optional<BooksFileState>& lastSeen() const noexcept { return lastSeen_; }

    /// How long `load` and `save` wait for another program's lock before `WorkspaceError::busy`.
    void setLockTimeout(std::chrono::milliseconds timeout) noexcept { lockTimeout_ = timeout; }

    /// The advisory lock file beside the real books file (symbolic links followed):
    /// `<folder>/.<file name>.lock`, the name shortened by `fittedFileName` when too long.
    [[nodiscard]] std::filesystem::path lockPath() const;

    /// `<folder>/<name> Backups`.
    [[nodiscard]] std::filesystem::path backupDirectory() const;
    /// The path of the backup of `day`: `<name> YYYY-MM-DD.kelvo` in the backups folder.
    [[nodiscard]] std::filesystem::path backupPath(LocalDate day) const;
    /// The backups of this books file: regular files (no links, no folders) named `<name>
    /// YYYY-MM-DD.kelvo` with a real date, or with "THH-MM-SSZ" after the date for a copy made
    /// on demand (after the day's own copy); no other entries. Oldest first; empty when unread.
    [[nodiscard]] std::vector<std::filesystem::path> backups() const;
    /// Copies the file as saved on disk to today's backup, unless there is no file or today's
    /// copy exists; then removes the oldest backups so that `keep` remain (only backups dated no
    /// later than `today`, and a removal that fails is skipped). The copy gets the books file's
    /// permission bits and is written atomically. Gives the copy's path, or none when no copy
    /// was made or kept (`keep` 0 removes every backup and makes none). Throws `FileError` when
    /// the folder or the copy cannot be made (nothing is pruned then).
    std::optional<std::filesystem::path> backUpIfNeeded(LocalDate today, std::size_t keep);

private:
    friend class BooksFileHold;
    class Lock;
    class PreparedRuns;

    [[nodiscard]] bool stillAsSeen(const std::filesystem::path& file) const;
    // The bytes the last load read, when `file`'s status proves it still holds them (the
    // status alone, never a read); null otherwise.
    [[nodiscard]] std::shared_ptr<const FileSnapshot> stillLoaded(const std::filesystem::path& file) const;
    [[nodiscard]] std::vector<std::pair<LocalDate, std::filesystem::path>> datedBackups() const;
    void pruneBackups(LocalDate today, std::size_t keep) const;

    std::filesystem::path path_;
    // Mutable so that `changedOnDisk` can record a content it compared and found unchanged.
    mutable std::optional<BooksFileState> lastSeen_;
    std::chrono::milliseconds lockTimeout_{10000};
    // Why the books can only be read here; none while they can be written.
    std::optional<WorkspaceError::ReadOnlyCause> onlyReadable_;
    // The lock of a hold while it lasts, shared with copies made meanwhile.
    std::shared_ptr<Lock> held_;
    // The bytes the last load read, while its digest still holds them (until hashed): a backup
    // of the file still as loaded copies them instead of reading it again.
    std::weak_ptr<const FileSnapshot> loaded_;
    // The text of every chunk of records the last save wrote, under the chunk (see
    // `EncodedRuns`): the next save copies what it still shares. Immutable, shared by copies;
    // holds those chunks (and so their records) until the next save or load replaces it.
    std::shared_ptr<const EncodedRuns> runs_;
    // The runs of the books the last load read, made on a second thread a moment after the load
    // (see `load`) for the first save to copy; shared by copies, let go by the next save or load.
    std::shared_ptr<PreparedRuns> prepared_;
};

/// The books lock taken by `WorkspaceFile::hold`, released when this value goes (or is assigned
/// over). An empty hold holds nothing.
class BooksFileHold {
public:
    BooksFileHold() = default;
    BooksFileHold(BooksFileHold&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}
    BooksFileHold& operator=(BooksFileHold&& other) noexcept;
    BooksFileHold(const BooksFileHold&) = delete;
    BooksFileHold& operator=(const BooksFileHold&) = delete;
    ~BooksFileHold() { release(); }

private:
    friend class WorkspaceFile;
    explicit BooksFileHold(WorkspaceFile* file) : file_(file) {}
    void release() noexcept;

    WorkspaceFile* file_ = nullptr;
};

/// The day, in the user's calendar, of a books file's modification time: the saved day that
/// dates an older file's income tax paid "this year".
[[nodiscard]] LocalDate booksSavedDay(const FileTime& modified);

/// The books in the file at `path`, its modification day taken as the saved day. Throws
/// `FileError` and the errors of `Workspace::decode`. Takes no lock and no guard:
/// `WorkspaceFile` does that for the books a program keeps open.
[[nodiscard]] Workspace readBooksFile(const std::filesystem::path& path);

/// Writes `books` to `path` atomically (old or new content, never a mix; permission bits kept),
/// streaming it through a temporary file. Does not create folders. Throws `FileError` and
/// `JsonError`; on failure the file is left as it was.
void writeBooksFile(const Workspace& books, const std::filesystem::path& path);

} // namespace kelvo
