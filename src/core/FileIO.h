#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/Error.h"

namespace kelvo {

/// A file operation that failed. The sentence names the file and the system's reason, for
/// example `Could not read the file "/home/ann/Books.kelvo": No such file or directory.`
class FileError : public Error {
public:
    /// The operation that failed.
    enum class Case {
        read,    ///< reading a file's content
        write,   ///< writing a file (the old content, if any, is left as it was)
        inspect, ///< reading a file's size or modification time
    };

    /// An error of `operation` on `path` with the system error number `errorNumber`.
    FileError(Case operation, std::filesystem::path path, int errorNumber);

    /// The operation that failed.
    [[nodiscard]] Case operation() const noexcept { return case_; }
    /// The file the operation was about.
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    /// The system error number (errno) that gave the reason.
    [[nodiscard]] int errorNumber() const noexcept { return errorNumber_; }
    /// Whether the reason is that the file (or one of its folders) does not exist.
    [[nodiscard]] bool isMissing() const noexcept;

private:
    Case case_;
    std::filesystem::path path_;
    int errorNumber_;
};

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
