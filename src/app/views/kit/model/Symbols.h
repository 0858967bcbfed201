#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

/// The table from the symbol names screens use to the vendored icon files.
namespace kelvo::Symbols {

/// One row of the table: the icon file (relative to the icon folder) and whether it is
/// mirrored in a right-to-left layout.
struct Entry {
    std::string file;
    bool mirrorsInRightToLeft = false;
};

/// The table, keyed by symbol name.
using Table = std::unordered_map<std::string, Entry>;

/// The table read from its tab-separated text (a header line, then name, file, "yes"/"no").
/// Rows whose file is not a plain "outline/x.svg" or "filled/x.svg" name are left out.
[[nodiscard]] Table parse(std::string_view text);

/// The name of the placeholder icon shown for a name the table lacks.
inline constexpr std::string_view placeholderFile = "outline/square-dashed.svg";

/// How a name was found: the table's entry, and whether a fallback was needed.
struct Lookup {
    Entry entry;
    bool exact = true;
};

/// The entry for `name`. A name the table lacks is tried again without ".fill", then without a
/// trailing ".circle", ".square" or ".badge…" part; failing that, the placeholder. Names are
/// only ever looked up, never turned into a path, since they can come from the books.
[[nodiscard]] Lookup resolve(const Table& table, std::string_view name);

} // namespace kelvo::Symbols
