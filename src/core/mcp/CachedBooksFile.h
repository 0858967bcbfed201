#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/mcp/MCPServer.h"
#include "core/platform/FileIO.h"

namespace kelvo {

/// One books file as the MCP server reaches it: the guarded `WorkspaceFile` plus the books last
/// decoded from it. Decoding large books costs far more than a tool call on them, so `load`
/// hands out the decoded books again while the file is still the one they were read from: the
/// same device, inode, size and modification and change times, to the nanosecond. Any write of
/// the file (an atomic save makes a new inode; an edit in place moves the times) reads it anew.
///
/// `load` gives a copy (the books' lists are shared copy-on-write, so it is cheap), which the
/// caller may change or drop; the kept books change only when a save succeeds, so a failed
/// call leaves them as on disk. `save` is `WorkspaceFile`'s guarded save: a file changed since
/// the last load or save is never overwritten. Not thread-safe.
class CachedBooksFile {
public:
    explicit CachedBooksFile(std::filesystem::path path) : file_(std::move(path)) {}

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return file_.path(); }

    /// The books in the file: the kept ones when the file is unchanged, else read afresh (and
    /// kept). Throws what `WorkspaceFile::load` throws.
    [[nodiscard]] Workspace load();

    /// Writes `books` with the guarded save; on success they become the kept books. Throws what
    /// `WorkspaceFile::save` throws, `WorkspaceError::changedOnDisk` among it.
    void save(const Workspace& books);

    /// Takes the books lock for one load, change and save (`WorkspaceFile::hold`).
    [[nodiscard]] BooksFileHold hold(std::chrono::milliseconds timeout) { return file_.hold(timeout); }

    /// What the user should know about the file since the last `load`: the note of a save that
    /// left the file's other names (hard links) behind, else that the file read has other names;
    /// none when it has one name.
    [[nodiscard]] std::optional<std::string> note() const;

    /// Why the books can only be read here (`WorkspaceFile::whyOnlyReadable`); none when they can be
    /// written.
    [[nodiscard]] std::optional<WorkspaceError::ReadOnlyCause> whyOnlyReadable() const noexcept {
        return file_.whyOnlyReadable();
    }

    /// Whether the last `load` was answered from the kept books, for tests and measurements.
    [[nodiscard]] bool lastLoadWasCached() const noexcept { return lastLoadWasCached_; }

private:
    [[nodiscard]] static bool sameFile(const FileStatus& a, const FileStatus& b) noexcept;

    WorkspaceFile file_;
    std::optional<Workspace> books_;
    bool lastLoadWasCached_ = false;
    std::string saveNote_; // the last save's note since the last load
};

/// The MCP server's target over `file`, named `name`: its load and guarded save, its lock held
/// for each call, its notes passed on and whether it can only be read here. The target shares
/// `file`.
[[nodiscard]] WorkspaceTarget booksFileTarget(std::string name, std::shared_ptr<CachedBooksFile> file);

} // namespace kelvo
