/*
 * Hands out the brand images from the embedded resource tree, or nothing when a path is not found
 * there.
 */
#include "core/help/BrandAssets.h"

#include "core/help/ResourceTree.h"

namespace kelvo {

namespace {

std::optional<std::string_view> image(std::string_view path) {
    const ResourceFile* file = ResourceTree::embedded().file(path);
    if (file == nullptr) return std::nullopt;
    return file->bytes;
}

} // namespace

std::optional<std::string_view> BrandAssets::coin() {
    // Looked up on the first call only; the result is kept, even when it is empty.
    static const std::optional<std::string_view> bytes = image("Brand/kelvo-coin.png");
    return bytes;
}

std::optional<std::string_view> BrandAssets::appIcon() {
    static const std::optional<std::string_view> bytes = image("Brand/kelvo-app-icon.png");
    return bytes;
}

} // namespace kelvo
