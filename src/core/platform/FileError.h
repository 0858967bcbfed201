#pragma once

#include <filesystem>
#include <string>

#include "core/base/Error.h"

namespace kelvo {

/// A file operation that failed. The sentence names the file and the system's reason, for
/// example `Could not read the file "/home/ann/Books.kelvo": No such file or directory.`; the
/// user reads it in the interface language (`sentence`), the reason too where this program
/// words it itself (its own reasons, and the system's usual ones).
class FileError : public WrittenError {
public:
    /// The operation that failed.
    enum class Case {
        read,    ///< reading a file's content
        write,   ///< writing a file (the old content, if any, is left as it was)
        inspect, ///< reading a file's size or modification time
    };

    /// Why the operation failed, when it is not a reason the system gave.
    enum class Reason {
        system,           ///< the system refused; `errorNumber` says why
        notRegularFile,   ///< the path names a pipe, a device or a socket, which is never read
        tooLarge,         ///< the file is over the size the caller accepts
        changedWhileRead, ///< another program changed or shortened the file during the read
    };

    /// An error of `operation` on `path` with the system error number `errorNumber`.
    FileError(Case operation, std::filesystem::path path, int errorNumber);
    /// An error of `operation` on `path` for a `reason` of this program's own.
    FileError(Case operation, std::filesystem::path path, Reason reason);

    /// The operation that failed.
    [[nodiscard]] Case operation() const noexcept { return case_; }
    /// The file the operation was about.
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    /// The system error number (errno) that gave the reason.
    [[nodiscard]] int errorNumber() const noexcept { return errorNumber_; }
    /// Why the operation failed.
    [[nodiscard]] Reason reason() const noexcept { return reason_; }
    /// Whether the reason is that the file (or one of its folders) does not exist.
    [[nodiscard]] bool isMissing() const noexcept;
    /// Why, without the file: "Permission denied", "No space left on device", or this
    /// program's own reason; for a caller whose sentence names the file itself.
    [[nodiscard]] std::string cause() const;
    /// The sentence in the tables' words: the operation, the file and the reason.
    [[nodiscard]] ErrorSentence sentence() const override;

private:
    Case case_;
    std::filesystem::path path_;
    int errorNumber_;
    Reason reason_ = Reason::system;
};

} // namespace kelvo
