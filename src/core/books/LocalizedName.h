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

/// `format` in the words of the interface language, its one "%@" filled with `argument` as
/// given: a label the core writes into books for the user, as the window writes a file's name
/// ("%@ statement", the statement an agent hands over as text). The interface language is the
/// language of names in books that name none of their own, so this passes the same hook; a
/// `TextKey` as `localizedName` takes one.
[[nodiscard]] std::string interfaceText(TextKey format, std::string_view argument);

/// The raw value of the interface language in use ("en", "fr", "zh-Hans"; never "system"): the
/// language of names in books that name none of their own. "en" until the hosting process
/// installs its own with `setInterfaceLanguage`.
[[nodiscard]] std::string interfaceLanguage();

/// Replaces the hook `interfaceLanguage` calls; an empty function restores "en". Set once at
/// start-up, before the first use; read at each use.
void setInterfaceLanguage(std::function<std::string()> hook);

/// Replaces the hook `localizedName` calls; an empty function restores the unchanged name. Set
/// once at start-up, before the first use; read at each use.
void setLocalizedName(std::function<std::string(std::string_view, const Workspace&)> hook);

} // namespace kelvo
