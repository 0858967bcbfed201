#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kelvo {

/// One file of a resource tree: its path inside the tree ("Help/closing.md") and its bytes.
/// Both views point into storage that outlives the tree (the program's embedded resources, or
/// a test's fixture).
struct ResourceFile {
    std::string_view path;
    std::string_view bytes;
};

/// A read-only tree of resource files, addressed by "/"-separated paths. The program's own
/// resources are compiled into it (`embedded()`), so every process finds them wherever it was
/// started from; tests build trees of their own. Lookups only compare paths: nothing here
/// touches the file system.
class ResourceTree {
public:
    /// A tree over `files`, which must outlive it.
    explicit ResourceTree(std::span<const ResourceFile> files) noexcept : files_(files) {}

    /// The resources compiled into the program: the "Help" pages and the "Brand" images.
    [[nodiscard]] static const ResourceTree& embedded();

    /// The files directly in `folder` (not in its subfolders), in stored order.
    [[nodiscard]] std::vector<ResourceFile> files(std::string_view folder) const;
    /// The names of the folders directly in `folder`, each once, in order of first appearance.
    [[nodiscard]] std::vector<std::string_view> folders(std::string_view folder) const;
    /// The file at `path`; none when the tree has no such file.
    [[nodiscard]] const ResourceFile* file(std::string_view path) const;

private:
    std::span<const ResourceFile> files_;
};

} // namespace kelvo
