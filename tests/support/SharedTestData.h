#pragma once

// The shared folder of real bank exports the statement tests read (never copied into the
// project), found through KELVO_TESTDATA, which the test registration sets.

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace kelvo::test {

/// The "statements" folder of the shared test data; none when it is absent, and tests skip.
inline std::optional<std::filesystem::path> sharedStatements() {
    const char* root = std::getenv("KELVO_TESTDATA");
    if (root == nullptr) return std::nullopt;
    std::filesystem::path folder = std::filesystem::path(root) / "statements";
    if (!std::filesystem::is_directory(folder)) return std::nullopt;
    return folder;
}

} // namespace kelvo::test
