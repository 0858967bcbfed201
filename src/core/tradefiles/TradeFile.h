#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/import/CSVTable.h"
#include "core/import/StatementEncoding.h"

namespace kelvo {

/// A broker's trades file read for import: a fresh id for every file opened (the sheet that
/// imports it is known by it), the name shown for it and its cells.
struct TradeFile {
    Uuid id;
    /// The file name with its extension; for a workbook followed by " · " and the sheet read.
    std::string name;
    /// The cells; at least two rows.
    CSVTable table;
};

/// The file at `path` read as CSV text (decoded as `decodeStatementText` decodes it, `preferred`
/// breaking a tie, the separator guessed) or as the first sheet of a workbook, with
/// a new id. None when it can't be read, is too large, or holds fewer than two rows: there is
/// nothing to import then.
[[nodiscard]] std::optional<TradeFile> readTradeFile(const std::filesystem::path& path,
                                                     StatementEncoding preferred = StatementEncoding::none);

} // namespace kelvo
