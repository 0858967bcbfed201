#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

/// How a program run by `runProgram` ended: its exit status (-1 when a signal ended it) and
/// everything it wrote to its standard output.
struct ProgramRun {
    int exitStatus = -1;
    std::string output;
};

/// Runs `program` (a path, never looked up in PATH) with `arguments` after its name, in this
/// process's environment; hands it `input` on its standard input, then closes that, and
/// collects its standard output until it ends. Input and output move together, so a program
/// that answers before reading all its input never blocks the two, and one that stops reading
/// gets no more (no SIGPIPE here). Its standard error is this
/// process's. Blocks the calling thread until the program has ended. Throws
/// `std::system_error` when the program cannot be started (missing, not executable, no
/// process left); a program that ends early is not an error: its status says so.
[[nodiscard]] ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                    std::string_view input);

} // namespace kelvo
