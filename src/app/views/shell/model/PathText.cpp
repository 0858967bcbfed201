#include "app/views/shell/model/PathText.h"

#include <cstdlib>

namespace kelvo {

std::string abbreviatedPath(std::string_view path, std::string_view home) {
    while (home.size() > 1 && home.back() == '/') home.remove_suffix(1);
    if (home.empty() || home == "/" || !path.starts_with(home)) return std::string(path);
    const std::string_view rest = path.substr(home.size());
    // The home folder must end at a component boundary: "/home/ana" is no prefix of "/home/anabel".
    if (!rest.empty() && rest.front() != '/') return std::string(path);
    return "~" + std::string(rest);
}

std::string abbreviatedPath(std::string_view path) {
    const char* home = std::getenv("HOME");
    return abbreviatedPath(path, home ? std::string_view(home) : std::string_view());
}

} // namespace kelvo
