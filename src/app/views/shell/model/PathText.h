#pragma once

#include <string>
#include <string_view>

namespace kelvo {

/// `path` with the home folder written "~", only where the home folder is the path's leading
/// component: "/home/ana/Books/a.kelvo" reads "~/Books/a.kelvo", while "/home/anabel/a.kelvo"
/// and "/srv/home/ana/a.kelvo" stay as they are. An empty `home` (or "/") changes nothing.
[[nodiscard]] std::string abbreviatedPath(std::string_view path, std::string_view home);

/// `abbreviatedPath` with this user's home folder ($HOME).
[[nodiscard]] std::string abbreviatedPath(std::string_view path);

} // namespace kelvo
