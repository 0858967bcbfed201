#pragma once

#include <filesystem>

#include "core/base/Error.h"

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

} // namespace kelvo
