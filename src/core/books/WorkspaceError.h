#pragma once

#include <cstdint>
#include <string>

#include "core/base/Error.h"

namespace kelvo {

/// Why a books file was refused or not written. Malformed documents are `JsonError` and
/// `DecodingError`; failures of the disk are `FileError`. `what()` is the English sentence agents
/// read; the window words each case through the tables (`sentence`).
class WorkspaceError : public Error {
public:
    enum class Case : std::uint8_t {
        /// The file was saved by a newer version of the program; nothing was read or written.
        newerVersion,
        /// The file changed on disk since this program last read or wrote it (another program,
        /// such as the MCP server, saved it); the save was refused so those changes survive.
        changedOnDisk,
        /// Another program held the books file's lock for too long; nothing was read or written.
        busy,
        /// The books' folder takes no writes from this program (no permission to write there, or
        /// a read-only disk or share), or the file itself is marked read-only: the books can be
        /// read here but not saved; nothing was written.
        readOnly,
    };

    /// What keeps books that can only be read here from being written (`readOnly` only).
    enum class ReadOnlyCause : std::uint8_t {
        /// Their folder takes no new file from this program.
        folder,
        /// The file's own mode says it is not to be written: no one may write it, or this user
        /// may not. The atomic save would otherwise put a new file in its place all the same.
        file,
    };

    /// A file of format `version`, above the highest this program reads.
    [[nodiscard]] static WorkspaceError newerVersion(std::int64_t version);
    /// The file at `path` changed on disk since it was last read or written here. Paths are
    /// taken as their text (a `std::filesystem::path` converts), so this header, included by
    /// every file that holds books, does without <filesystem>.
    [[nodiscard]] static WorkspaceError changedOnDisk(std::string path);
    /// The lock of the file at `path` could not be taken in time.
    [[nodiscard]] static WorkspaceError busy(std::string path);
    /// The books file at `path` can only be read here: its folder takes no new file, or the file
    /// is marked read-only.
    [[nodiscard]] static WorkspaceError readOnly(std::string path, ReadOnlyCause cause = ReadOnlyCause::folder);

    /// What went wrong.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The format version found (`newerVersion` only; 0 otherwise).
    [[nodiscard]] std::int64_t version() const noexcept { return version_; }
    /// The path of the file concerned, as text (empty for `newerVersion`).
    [[nodiscard]] const std::string& path() const noexcept { return path_; }
    /// What keeps the books from being written (`readOnly` only; `folder` otherwise).
    [[nodiscard]] ReadOnlyCause readOnlyCause() const noexcept { return cause_; }
    /// The case's key of the tables, with the file's path in its slot.
    [[nodiscard]] ErrorSentence sentence() const override;

    /// Same case and same values.
    friend bool operator==(const WorkspaceError& a, const WorkspaceError& b) {
        return a.case_ == b.case_ && a.version_ == b.version_ && a.path_ == b.path_ && a.cause_ == b.cause_;
    }

private:
    WorkspaceError(Case errorCase, const std::string& sentence, std::int64_t version, std::string path,
                   ReadOnlyCause cause = ReadOnlyCause::folder);

    Case case_;
    std::int64_t version_;
    std::string path_;
    ReadOnlyCause cause_;
};

} // namespace kelvo
