#pragma once

// The interpreters installed here, for tests that start real agent scripts: found on PATH as a
// user's shell finds them, and named by their own executable (a launcher such as pyenv's shim
// stands in front of it).

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "core/platform/ChildProcess.h"

namespace kelvo::test {

/// The real file of the program `name` found on PATH; none when there is none.
inline std::optional<std::filesystem::path> programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    for (std::string_view rest = path ? path : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(':'), rest.size());
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, end)) / name;
        rest.remove_prefix(std::min(end + 1, rest.size()));
        std::error_code error;
        if (::access(candidate.c_str(), X_OK) == 0) {
            std::filesystem::path real = std::filesystem::canonical(candidate, error);
            if (!error) return real;
        }
    }
    return std::nullopt;
}

namespace detail {
// What `name` prints when run with `line`, read as a path: an interpreter telling its executable.
inline std::optional<std::filesystem::path> reportedFile(const std::string& name, const std::vector<std::string>& line) {
    const std::optional<std::filesystem::path> found = programOnPath(name);
    if (!found) return std::nullopt;
    try {
        std::string text = runProgram(*found, line, "").output;
        while (!text.empty() && text.back() == '\n') text.pop_back();
        std::error_code error;
        std::filesystem::path real = std::filesystem::canonical(text, error);
        if (text.empty() || error) return std::nullopt;
        return real;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
} // namespace detail

/// The python3 on PATH: its own executable, links resolved; none without one.
inline const std::optional<std::filesystem::path>& pythonExecutable() {
    static const std::optional<std::filesystem::path> file =
        detail::reportedFile("python3", {"-c", "import os, sys; print(os.path.realpath(sys.executable))"});
    return file;
}

/// The node on PATH: its own executable; none without one.
inline const std::optional<std::filesystem::path>& nodeExecutable() {
    static const std::optional<std::filesystem::path> file = detail::reportedFile("node", {"-p", "process.execPath"});
    return file;
}

/// Waits until the clock that stamps a process's start (a tick of 10 ms) has gone past the files
/// just written: a script changed after its interpreter started is not taken for what runs.
inline void letTheStartClockPass() { std::this_thread::sleep_for(std::chrono::milliseconds(25)); }

} // namespace kelvo::test
