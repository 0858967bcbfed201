#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/l10n/AppLanguage.h"

namespace kelvo {

struct Workspace;

/// The language the business profile of `books` names for its documents, when it names one
/// the program offers; none for no language, "system" or one the program does not offer (the
/// interface language then stands in).
[[nodiscard]] std::optional<AppLanguage> booksOwnLanguage(const Workspace& books);

/// The language of the names the core writes into `books`: the books' own, else `interface`
/// (the interface language in use, concrete), in the window as in the MCP server.
[[nodiscard]] AppLanguage namesLanguage(const Workspace& books, AppLanguage interface);

/// The names hook of the `kelvo` command (`setLocalizedName`), which runs without Qt: a name in
/// `namesLanguage` of the books and `interfaceLanguage()` (called at each name, so a language
/// the user chooses in the window holds from the next name on), through the module at `module`
/// (`ProgramFiles::booksLanguageModule`), which holds the translation tables and the Qt they
/// need. English names are the keys themselves; the module is loaded the first time a name in
/// another language is asked for, and kept for the life of the process. When it cannot be
/// loaded, names stay in English and one line on standard error says so (never on standard
/// output, which carries the protocol). Safe from any thread when `interfaceLanguage` is.
[[nodiscard]] std::function<std::string(std::string_view, const Workspace&)>
moduleLocalizedNames(std::filesystem::path module, std::function<AppLanguage()> interfaceLanguage);

/// The name of the module's one entry, a C function
/// `void(std::string_view text, AppLanguage language, std::string& name) noexcept` that sets
/// `name` to `text` in `language` (`L10n::string`).
inline constexpr const char* booksLanguageEntry = "kelvoBooksName";

} // namespace kelvo
