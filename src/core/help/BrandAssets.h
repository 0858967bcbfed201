#pragma once

#include <optional>
#include <string_view>

namespace kelvo {

/// The program's own brand images, PNG bytes compiled into the core with the help pages. Each
/// is none when the resources lack it; the caller then draws a plain shape instead.
class BrandAssets {
public:
    BrandAssets() = delete;

    /// The coin image ("Brand/kelvo-coin.png").
    [[nodiscard]] static std::optional<std::string_view> coin();
    /// The app icon ("Brand/kelvo-app-icon.png").
    [[nodiscard]] static std::optional<std::string_view> appIcon();
};

} // namespace kelvo
