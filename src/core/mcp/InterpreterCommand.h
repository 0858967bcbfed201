#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

/// The script a node or python interpreter runs, read from its command line by the
/// interpreter's own grammar: which options take a value (given in the same argument or the
/// next one), where the options end, and which options run code of their own instead of, or
/// before, a script file. The connection check names an interpreter's program by this script,
/// so an option's value never passes for the script.
namespace InterpreterCommand {

/// The interpreters whose program is the script they run.
enum class Kind { node, python };

/// The kind of interpreter the executable open as `fd` is, told by what the file holds and never
/// by its name: CPython's own program starts in Py_BytesMain (Py_Main before 3.8), node's in
/// node::Start, which the file defines or takes from the runtime's library (libpython, libnode)
/// it needs; a program that only embeds the runtime calls other entries. Any other file, a shell
/// copied under the name "python3" among them, is none.
[[nodiscard]] std::optional<Kind> kindOfExecutable(int fd);

/// The script file that `arguments` (the whole command line, the executable's own name first)
/// makes the interpreter run, as written there (perhaps relative). None whenever that cannot be
/// told for sure: code given on the command line (-c, -e, -p), a module found by name (-m),
/// code loaded before the script (node's --require, --import, --loader, python's -X
/// pycache_prefix and -X presite), standard input, the
/// interpreter's own prompt or tools, and any option this grammar does not know, whose value
/// might be the next argument. `nodeOptions` is node's NODE_OPTIONS, read by the same grammar.
[[nodiscard]] std::optional<std::string> script(Kind kind, const std::vector<std::string>& arguments,
                                                std::string_view nodeOptions = {});

} // namespace InterpreterCommand

} // namespace kelvo
