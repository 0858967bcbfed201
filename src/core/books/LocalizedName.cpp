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

std::string localizedName(ContextKey name, const Workspace& books) {
    std::string placed(name.key.view());
    placed.append(" [").append(name.context).append("]");
    std::string found = localizedTableName(placed, books);
    return found != placed ? found : localizedName(name.key, books);
}

std::string localizedTableName(std::string_view name, const Workspace& books) {
    const auto& installed = hook();
    return installed ? installed(name, books) : std::string(name);
}

void setLocalizedName(std::function<std::string(std::string_view, const Workspace&)> installed) {
    hook() = std::move(installed);
}

} // namespace kelvo
