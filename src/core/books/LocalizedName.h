#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelvo {

struct Workspace;

/// The name to store in `books` for the English standard name `name` (an account the core
/// creates, such as "Opening balance equity"). Unchanged until the hosting process installs a
/// translation with `setLocalizedName`.
[[nodiscard]] std::string localizedName(std::string_view name, const Workspace& books);

/// Replaces the hook `localizedName` calls; an empty function restores the unchanged name. Set
/// once at start-up, before the first use; read at each use.
void setLocalizedName(std::function<std::string(std::string_view, const Workspace&)> hook);

} // namespace kelvo
