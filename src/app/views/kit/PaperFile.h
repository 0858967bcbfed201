#pragma once

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

/// Writing a printed page's PDF to the file the user chose.
namespace kelvo::PaperFile {

/// A PDF that could not be written: `what()` is `failure`'s sentence, `cause()` the reason
/// alone, so a caller that wrote it under another name (a temporary one) can name its own file.
class WriteError : public std::runtime_error {
public:
    WriteError(const std::string& sentence, std::string cause) : std::runtime_error(sentence), cause_(std::move(cause)) {}
    [[nodiscard]] const std::string& cause() const noexcept { return cause_; }

private:
    std::string cause_;
};

/// Writes `bytes` to `path` as `writeFileAtomically` does: whole or not at all, an old file
/// left as it was until the new one is complete. Throws `WriteError` with `failure`'s sentence
/// when it cannot.
void writePDF(const std::filesystem::path& path, const std::string& bytes);

/// "Couldn’t write the PDF to <path>: <why>.": the file and the cause of `error` (the
/// system's reason for a file error or a file system call, the reason of a `WriteError`), so
/// the user knows what to change.
[[nodiscard]] std::string failure(const std::filesystem::path& path, const std::exception& error);

} // namespace kelvo::PaperFile
