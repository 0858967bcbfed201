#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

/// The folder beside the books that holds copies of the files handed to the setup agent, and
/// the edits of the books' list of those copies. Plain functions; only `copyInto` touches the
/// disk.
namespace SetupFilesFolder {

/// The folder for books named `booksName`: named by "%@ Setup files" in the interface language,
/// made safe as one file-name component (a books name holding "/" or ".." cannot lead the folder
/// elsewhere), in the folder of `booksFile`, or in `documents` for books without a file.
[[nodiscard]] std::filesystem::path folder(const std::optional<std::filesystem::path>& booksFile,
                                           const std::filesystem::path& documents, const std::string& booksName);

/// Copies the file or folder `source` (a folder with its contents) into `folder`, made with its
/// parents first, under its own name, or when that is taken by any item under the name without
/// its last extension, a blank, 2, 3 ... and a full stop with that extension. A source that
/// already is the destination is not copied. Gives the copy's absolute path; none when the copy
/// failed (nothing is reported).
[[nodiscard]] std::optional<std::string> copyInto(const std::filesystem::path& folder,
                                                  const std::filesystem::path& source);

/// `list` with each of `paths` appended in order unless it is there already.
[[nodiscard]] std::vector<std::string> added(std::vector<std::string> list, const std::vector<std::string>& paths);
/// `list` with the first entry equal to `old` replaced in place by `copy`, or taken out when
/// `copy` is already listed elsewhere; unchanged when `old` is not listed.
[[nodiscard]] std::vector<std::string> relocated(std::vector<std::string> list, const std::string& old,
                                                 const std::string& copy);
/// `list` without any entry equal to `path`.
[[nodiscard]] std::vector<std::string> removed(std::vector<std::string> list, const std::string& path);

/// Whether the listed path counts as a spreadsheet: its extension, lower-cased, is xlsx, xls, csv
/// or numbers.
[[nodiscard]] bool isSpreadsheet(const std::string& path);
/// The size in bytes of the item at `path`; none when it cannot be read (moved or deleted).
[[nodiscard]] std::optional<std::uintmax_t> size(const std::string& path);

} // namespace SetupFilesFolder

} // namespace kelvo
