#pragma once

#include <filesystem>
#include <string_view>

namespace kelvo {

/// Where the program's two executables lie. `kelvo` is the command users and agents run: the
/// MCP server itself, on the core without Qt, so it starts in a few milliseconds; it
/// hands every other start to the window program, `kelvo-window`, which loads the window
/// toolkit. In the build tree the two lie side by side; installed, the window program (and the
/// command's modules) lie in `libexec/kelvo/` beside the `bin/` of the command.
namespace ProgramFiles {

/// The window program's file name.
inline constexpr std::string_view windowProgramName = "kelvo-window";

/// The running program's file, links resolved; `name` (the name it was started by) when the
/// system cannot say.
[[nodiscard]] std::filesystem::path running(const char* name);

/// The command for the running program at `self` (links resolved): `self`, unless it is the
/// window program, whose command is the `kelvo` beside it when there is one, else the
/// installed `../../bin/kelvo`.
[[nodiscard]] std::filesystem::path command(const std::filesystem::path& self);

/// The window program for the command at `command`: the one beside it when there is one, else
/// the installed `../libexec/kelvo/kelvo-window`.
[[nodiscard]] std::filesystem::path windowProgram(const std::filesystem::path& command);

/// The file name of the module that posts the server's notices on the session bus, loaded on
/// the first notice so the command starts without the bus libraries.
inline constexpr std::string_view noticeModuleName = "kelvo-agent-bus.so";

/// The notice module for the command at `command`, found as the window program is.
[[nodiscard]] std::filesystem::path noticeModule(const std::filesystem::path& command);

/// The file name of the module that holds the translation tables of names written into books,
/// loaded the first time books in a language other than English need one, so the command
/// starts without Qt.
inline constexpr std::string_view booksLanguageModuleName = "kelvo-books-language.so";

/// The books-language module for the command at `command`, found as the window program is.
[[nodiscard]] std::filesystem::path booksLanguageModule(const std::filesystem::path& command);

} // namespace ProgramFiles

} // namespace kelvo
