#pragma once

#include <filesystem>

/// Where the program keeps its own files on this computer, by the XDG base directory rules. The
/// window app, the MCP server and the core all ask here, so every process finds the same files.
/// Nothing is created: writers make the folders they need.
namespace kelvo::AppFolders {

/// The program's data folder (sample books, usage log, chats, agent requests):
/// "$XDG_DATA_HOME/Kelvo", or "~/.local/share/Kelvo" when the variable is unset, empty or not
/// an absolute path (which the rules say to ignore). Throws `FileError` of case `inspect` when
/// the home folder cannot be found.
[[nodiscard]] std::filesystem::path data();

/// The program's configuration folder (the preferences): "$XDG_CONFIG_HOME/Kelvo", or
/// "~/.config/Kelvo" under the same rules as `data`.
[[nodiscard]] std::filesystem::path config();

} // namespace kelvo::AppFolders
