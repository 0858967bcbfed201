#pragma once

#include <string>
#include <string_view>

namespace kelvo {

/// What an executable file says of itself to the system's loader.
namespace ExecutableFile {

/// The dynamic string table of the 64-bit ELF file open as `fd`: the names of the symbols it
/// defines for, or takes from, shared libraries, and of the libraries it needs, each ended by a
/// NUL. Empty when the file is no such executable or has no such table.
[[nodiscard]] std::string dynamicNames(int fd);

/// Whether `names` (a table as `dynamicNames` gives it) holds `name` whole.
[[nodiscard]] bool holds(std::string_view names, std::string_view name);

} // namespace ExecutableFile

} // namespace kelvo
