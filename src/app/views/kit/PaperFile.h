#pragma once

#include <exception>
#include <filesystem>
#include <string>

/// Writing a printed page's PDF to the file the user chose.
namespace kelvo::PaperFile {

/// Writes `bytes` to `path` as `writeFileAtomically` does: whole or not at all, an old file
/// left as it was until the new one is complete. Throws `std::runtime_error` with `failure`'s
/// sentence when it cannot.
void writePDF(const std::filesystem::path& path, const std::string& bytes);

/// "Couldn’t write the PDF to <path>: <why>.": the file and the cause of `error` (the
/// system's reason for a file error), so the user knows what to change.
[[nodiscard]] std::string failure(const std::filesystem::path& path, const std::exception& error);

} // namespace kelvo::PaperFile
