/*
 * Turns a statement read into a trade file; a `StatementProblem` becomes none, so the caller can't
 * tell an unreadable file from one with too few rows.
 */
#include "core/tradefiles/TradeFile.h"

#include <variant>

#include "core/import/StatementFile.h"

namespace kelvo {

std::optional<TradeFile> readTradeFile(const std::filesystem::path& path, StatementEncoding preferred) {
    std::variant<StatementRead, StatementProblem> read = readStatement(path, preferred);
    auto* table = std::get_if<StatementRead>(&read);
    if (table == nullptr || table->table.rows.size() < 2) return std::nullopt;
    return TradeFile{Uuid::random(), std::move(table->name), std::move(table->table)};
}

} // namespace kelvo
