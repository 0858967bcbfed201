#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/import/CSVTable.h"
#include "core/json/JSONValue.h"

namespace kelvo {

/// A statement or trades file handed to a tool, read into a table, with the name shown for it.
struct StatementSource {
    CSVTable table;
    /// "<agent> statement" for pasted text; the file name; for a workbook also " · " and the sheet.
    std::string name;
};

/// The largest statement file a tool reads, in bytes.
inline constexpr std::uint64_t statementSizeLimit = 50'000'000;

/// A path an agent gave, with a leading "~" standing for the home folder.
[[nodiscard]] std::filesystem::path agentPath(const std::string& text);

/// The statement of a tool call: "csv" text when it is not empty (a number counts through its
/// text), else the "file" path: a workbook (".xlsx", ".xlsm") from its "sheet" or first sheet,
/// any other file as text (UTF-8 when valid, else Windows-1252 when that defines every byte,
/// else UTF-8 with each invalid sequence replaced). None when neither is given. Only regular
/// files up to `statementSizeLimit` bytes are read, so a pipe or a device never blocks the call.
/// Throws `ToolError` with the sentence for a missing sheet, a workbook it can't read or a file
/// it can't read.
[[nodiscard]] std::optional<StatementSource> statementSource(const JSONValue& input, std::string_view agent);

} // namespace kelvo
