#include "core/books/LocalizedName.h"

#include <utility>

namespace kelvo {

namespace {

std::function<std::string(std::string_view, const Workspace&)>& hook() {
    static std::function<std::string(std::string_view, const Workspace&)> installed;
    return installed;
}

} // namespace

std::string localizedName(TextKey name, const Workspace& books) { return localizedTableName(name.view(), books); }

std::string localizedTableName(std::string_view name, const Workspace& books) {
    const auto& installed = hook();
    return installed ? installed(name, books) : std::string(name);
}

void setLocalizedName(std::function<std::string(std::string_view, const Workspace&)> installed) {
    hook() = std::move(installed);
}

} // namespace kelvo
