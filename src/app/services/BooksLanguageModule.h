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

/// The names hook of the `kelvo` command (`setLocalizedName`), whose interface language is
/// English: a name in the books' own language through the module at `module`
/// (`ProgramFiles::booksLanguageModule`), which holds the translation tables and the Qt they
/// need. The module is loaded the first time books in a language other than English ask for a
/// name, and kept for the life of the process. When it cannot be loaded, names stay in English
/// and one line on standard error says so (never on standard output, which carries the
/// protocol). Safe from any thread.
[[nodiscard]] std::function<std::string(std::string_view, const Workspace&)>
moduleLocalizedNames(std::filesystem::path module);

/// The name of the module's one entry, a C function
/// `void(std::string_view text, AppLanguage language, std::string& name) noexcept` that sets
/// `name` to `text` in `language` (`L10n::string`).
inline constexpr const char* booksLanguageEntry = "kelvoBooksName";

} // namespace kelvo
