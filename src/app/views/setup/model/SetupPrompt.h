#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QString>

namespace kelvo {

struct Workspace;

/// The request that hands the books' setup to an agent, and the date text the setup texts share.
namespace SetupPrompt {

/// Whether something (a file or a folder) exists at a path; the prompt reads the disk through it.
using Exists = std::function<bool(const std::string& path)>;
/// The disk's own answer.
[[nodiscard]] bool existsOnDisk(const std::string& path);

/// The prompt as one line in the interface language: the books' name with their currency (and
/// "books start" with the opening date when set), "Call get_setup first.", the files to read
/// in `folder` (or a request for them when none of the handed-over files is there), the files
/// left out because they are gone, and how to send the setup and report. File names are the
/// last components of the listed paths, written as they are.
///
/// `onScreen` asks for the form the screen shows: in a right-to-left interface the folder, the
/// file names and the books' name are each isolated, so a path keeps its slashes in order
/// inside the Arabic sentences and a line breaks a path only after one of its slashes, never
/// inside a name. The text handed to an agent never has these marks, since an
/// agent that copies a path with them would name no file.
[[nodiscard]] QString text(const Workspace& books, const std::filesystem::path& folder, const Exists& exists,
                           bool onScreen = false);

/// The last component of a listed path, as the setup screens name the file.
[[nodiscard]] QString fileName(const std::string& path);

} // namespace SetupPrompt

} // namespace kelvo
