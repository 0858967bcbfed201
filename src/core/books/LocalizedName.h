#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/base/TextKey.h"

namespace kelvo {

struct Workspace;

/// The name to store in `books` for the English standard name `name` of an account or a group
/// the core makes ("Opening balance equity", "Realized gains and losses"). A `TextKey`, so every
/// such name is written as a marked literal that the translation tables' check collects: a name
/// the tables lack could not pass here and stay English in books kept in another language.
/// Unchanged until the hosting process installs a translation with `setLocalizedName`.
[[nodiscard]] std::string localizedName(TextKey name, const Workspace& books);

/// The same for a name the tables translate apart for the place `name.context` names (the
/// chart's group "Investments", apart from the screen of that name): the translation of
/// "key [context]" where the books' language has one of its own, else `localizedName` of the
/// key. The bracketed form never comes back.
[[nodiscard]] std::string localizedName(ContextKey name, const Workspace& books);

/// The same for an English name kept in a table that its own check holds in the translation
/// tables (the starter chart's names and groups).
[[nodiscard]] std::string localizedTableName(std::string_view name, const Workspace& books);

/// Replaces the hook `localizedName` calls; an empty function restores the unchanged name. Set
/// once at start-up, before the first use; read at each use.
void setLocalizedName(std::function<std::string(std::string_view, const Workspace&)> hook);

} // namespace kelvo
