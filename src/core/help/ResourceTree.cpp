/*
 * Answers folder and file lookups by scanning a flat list of paths; folders exist only as path
 * prefixes. files() and folders() cut the prefix off with inside(), then a slash in the rest tells
 * a subfolder from a direct file.
 */
#include "core/help/ResourceTree.h"

#include <algorithm>
#include <optional>

namespace kelvo {

namespace {

/// The rest of `path` inside `folder`, or none when the path is not inside it.
std::optional<std::string_view> inside(std::string_view path, std::string_view folder) {
    if (folder.empty()) return path;
    // The slash check keeps "Helpers/a.md" out of "Help". The size check must come first: it keeps
    // the index in range and the rest non-empty.
    if (path.size() <= folder.size() + 1 || !path.starts_with(folder) || path[folder.size()] != '/') {
        return std::nullopt;
    }
    return path.substr(folder.size() + 1);
}

} // namespace

std::vector<ResourceFile> ResourceTree::files(std::string_view folder) const {
    std::vector<ResourceFile> found;
    for (const ResourceFile& file : files_) {
        const std::optional<std::string_view> rest = inside(file.path, folder);
        if (rest && !rest->empty() && rest->find('/') == std::string_view::npos) found.push_back(file);
    }
    return found;
}

std::vector<std::string_view> ResourceTree::folders(std::string_view folder) const {
    std::vector<std::string_view> found;
    for (const ResourceFile& file : files_) {
        const std::optional<std::string_view> rest = inside(file.path, folder);
        if (!rest) continue;
        const std::size_t slash = rest->find('/');
        if (slash == std::string_view::npos || slash == 0) continue;
        const std::string_view name = rest->substr(0, slash);
        if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(name);
    }
    return found;
}

// The pointer leads into the storage the tree was built over, not into a copy.
const ResourceFile* ResourceTree::file(std::string_view path) const {
    for (const ResourceFile& file : files_) {
        if (file.path == path) return &file;
    }
    return nullptr;
}

} // namespace kelvo
