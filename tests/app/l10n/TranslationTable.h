#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::test {

/// The languages with a table: every offered language but English.
inline constexpr std::array<std::string_view, 8> tableLanguages = {"ar", "de", "es", "fr", "id", "ja", "pt", "zh_Hans"};

/// One message of a translation table.
struct TableEntry {
    std::string translation;
    bool finished = false;
    /// A numerus entry's forms, in the order of its language's plural rule; empty for the others.
    std::vector<std::string> forms;
    bool numerus = false;

    /// What the entry writes: its translation, or each of its forms.
    [[nodiscard]] std::vector<std::string> texts() const {
        return numerus ? forms : std::vector<std::string>{translation};
    }
};

/// `resources/translations/<file>` of the source tree the tests were built from.
[[nodiscard]] std::filesystem::path translationsFile(std::string_view file);

/// The table of `language` (`kelvo_<language>.ts`).
[[nodiscard]] std::filesystem::path tablePath(std::string_view language);

/// Calls `each` with every line of the help pages of `language` (`resources/Help/<language>`, its
/// tag written with a hyphen; English for an empty `language`), page by page in file-name order,
/// with the page's file name and the line's number; fails the test when there are no pages.
void forEachHelpLine(std::string_view language,
                     const std::function<void(const std::string& page, int number, const std::string& line)>& each);

/// The messages of the translation source `path`, by source text; fails the test on XML errors,
/// on a context other than the one of the plain keys, and on a message with more than one source.
[[nodiscard]] std::map<std::string, TableEntry> readTable(const std::filesystem::path& path);

} // namespace kelvo::test
