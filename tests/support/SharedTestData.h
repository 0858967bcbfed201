#pragma once

// The shared folder of real bank exports the statement tests read (never copied into the
// project), found through KELVO_TESTDATA, which the test registration sets.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kelvo::test {

/// The "statements" folder of the shared test data; none when it is absent, and tests skip.
inline std::optional<std::filesystem::path> sharedStatements() {
    const char* root = std::getenv("KELVO_TESTDATA");
    if (root == nullptr) return std::nullopt;
    std::filesystem::path folder = std::filesystem::path(root) / "statements";
    if (!std::filesystem::is_directory(folder)) return std::nullopt;
    return folder;
}

/// The file `name` of the shared test data's `folder` ("statements", "trades"); none when it
/// is absent, and tests skip.
inline std::optional<std::filesystem::path> sharedTestFile(std::string_view folder, std::string_view name) {
    const char* root = std::getenv("KELVO_TESTDATA");
    if (root == nullptr) return std::nullopt;
    std::filesystem::path file = std::filesystem::path(root) / folder / name;
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    return file;
}

} // namespace kelvo::test
