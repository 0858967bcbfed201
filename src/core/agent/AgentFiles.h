#pragma once

#include <filesystem>
#include <string>

namespace kelvo {

struct Workspace;

/// The files an agent may name in a tool's file argument (a statement, a trade file, a file to
/// attach): only those the user gave the books. Tool results can travel to a remote model, and a
/// prompt hidden in a bank memo could ask for any file the user can read, so a path elsewhere is
/// refused before anything is opened.
namespace AgentFiles {

/// The file `text` names (a leading "~" is the home folder; a relative path is taken from the
/// current folder), resolved with its links followed, when it lies in what the user gave the books:
/// - the books' folder when the call knows the books file (`AgentToolbox::booksURL()`), which
///   holds their attachments and setup files beside them, hidden files and folders (a name
///   starting with ".") below it excepted; books kept right in the home folder or in the
///   program's data folder (the sample books) give only their attachments folder, since those
///   folders hold far more than the books;
/// - every file or folder handed over for setup (`SetupProgress::files`);
/// - the folder the app's chat copies the files dropped or chosen into ("Agent/Files" in the
///   data folder).
/// Throws `ToolError` otherwise, with a sentence that says where files may lie (for a hidden
/// file below the books' own place: that hidden files are not opened) and how to pass the content
/// instead; whether the file exists is not told. Reading it is the caller's.
[[nodiscard]] std::filesystem::path readable(const std::string& text, const Workspace& books);

} // namespace AgentFiles

} // namespace kelvo
