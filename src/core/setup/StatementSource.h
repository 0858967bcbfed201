#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"
#include "core/import/CSVTable.h"
#include "core/json/JSONValue.h"
#include "core/records/StatementMapping.h"

namespace kelvo {

struct Account;
struct StatementLines;
struct Workspace;

/// A statement or trades file handed to a tool, read into a table, with the name shown for it.
struct StatementSource {
    CSVTable table;
    /// "<agent> statement" in the interface language's words for pasted text (`interfaceText`);
    /// the file name; for a workbook also " · " and the sheet.
    std::string name;
    /// Read from a file: sentences about it quote none of its cells, only column positions,
    /// since the file's content is the user's and not the agent's own text.
    bool fromFile = false;
};

/// The statement of a tool call: "csv" text when it is not empty (a number counts through its
/// text), else the "file" path, which must lie where the user gave `books` files
/// (`AgentFiles::readable`): a workbook (".xlsx", ".xlsm") from its "sheet" or first sheet,
/// any other file as text decoded as the import sheet decodes it (`decodeStatementText`, the
/// encoding of `account`'s currency breaking a tie, `statementEncoding`). None
/// when neither is given. Only regular files up to `statementFileLimit` bytes are read, so a pipe
/// or a device never blocks the call, and no table past `tableByteLimit` is made. Throws
/// `ToolError` with the sentence for a missing sheet, a workbook it can't read, a file it can't
/// read, and a file or text past those limits (naming the limit).
[[nodiscard]] std::optional<StatementSource> statementSource(const JSONValue& input, std::string_view agent,
                                                            const Workspace& books, const Account* account = nullptr);

/// The mapping a tool reads a statement with for the bank account `bankID`: the one the books
/// remember for the account when its columns fit the table and it reads the amounts' direction,
/// else one detected (month first in books kept in US dollars). Throws `ToolError` when it is
/// incomplete (`incomplete`, followed by what to set), and when the amounts carry no sign beside a
/// direction column the mapping does not read (such lines would all be money in); that column is
/// named by its title, or for a file by its position.
[[nodiscard]] StatementMapping statementMapping(const StatementSource& source, const Uuid& bankID,
                                                const Workspace& books, std::string_view incomplete);

/// Adds what a reading did to a tool's reply: "unreadable_rows" (the rows dropped, each a row
/// number), "skipped_rows" (the rows left out on purpose, each {"row", "why"}, followed by
/// `leftOut`, rows the tool read but leaves out in the same form) and "reading", the sentence
/// that counts rows read, skipped by reason and dropped.
void addReading(JSONValue::Object& reply, const StatementLines& read, JSONValue::Array leftOut = {});

} // namespace kelvo
