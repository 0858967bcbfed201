#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo {

/// Locks PDFs with a password (AES-256, the same password for opening the file and for changing
/// its permissions) through qpdf. The password is used exactly as typed and is never logged or
/// kept.
namespace PDFPassword {

/// The least number of characters a password has once spaces and tabs at both ends are trimmed.
inline constexpr int minimumLength = 6;

/// Whether `password`, trimmed of spaces and tabs at both ends, has at least six characters.
[[nodiscard]] bool isLongEnough(std::string_view password);

/// `pdf` (the bytes of a PDF) encrypted with `password`. Throws `std::runtime_error` "Couldn’t
/// open the PDF to protect it." when the bytes are no PDF, "Couldn’t protect the PDF with a
/// password." when qpdf cannot write it.
[[nodiscard]] std::string protectedBytes(std::string_view pdf, std::string_view password);

/// Rewrites the PDF at `path` so that it opens only with `password`; the file is replaced
/// atomically and stays as it was on any failure. Throws as `protectedBytes`, or the file
/// system's error.
void protect(const std::filesystem::path& path, std::string_view password);

/// A suggested password: two different words and a number from 1000 to 9999, picked with this
/// computer's secure random source ("cedar-maple-4821").
[[nodiscard]] std::string suggest();

} // namespace PDFPassword

} // namespace kelvo
