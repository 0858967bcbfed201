/*
 * Filters paths by existence, then by standardised form, and returns the survivors as written.
 */
#include "core/platform/RecentPaths.h"

#include <filesystem>
#include <unordered_set>

#include "core/platform/FileIO.h"

namespace kelvo::RecentPaths {

std::string standardized(const std::string& path) {
    // `/a/./b/../c/` becomes `/a/c/` here and `/a/c` after the loop. Symbolic links are not
    // followed, so two names joined by a link stay distinct.
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    // "/Books/" and "/Books" name the same folder; the root itself keeps its separator.
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

std::vector<std::string> existing(std::span<const std::string> paths,
                                  const std::function<bool(const std::string&)>& exists) {
    std::vector<std::string> kept;
    std::unordered_set<std::string> seen;
    for (const std::string& path : paths) {
        // Tested before the insert, so a missing spelling cannot shut out a later one that exists.
        if (!exists(path)) continue;
        if (seen.insert(standardized(path)).second) kept.push_back(path);
    }
    return kept;
}

std::vector<std::string> existing(std::span<const std::string> paths) {
    return existing(paths, [](const std::string& path) { return fileExists(path); });
}

} // namespace kelvo::RecentPaths
