/*
 * Takes a tool call's statement from raw arguments to a table, chooses the column mapping to read
 * it with, and reports what the reading did. A tool gets the source first, passes it to the
 * mapping step, reads the lines itself with that mapping, and then hands those lines to the reply
 * step. Problems found while reading or mapping leave as `ToolError` with a sentence for the
 * model. Whether the text came from a file travels with the source, because it decides how later
 * sentences may name a column.
 */
#include "core/setup/StatementSource.h"

#include <algorithm>
#include <variant>

#include "core/agent/AgentFiles.h"
#include "core/agent/AgentTool.h"
#include "core/books/LocalizedName.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/StatementColumns.h"
#include "core/import/StatementFile.h"

namespace kelvo {

namespace {

/// A non-empty text of a string or a number; none otherwise.
std::optional<std::string> nonEmptyText(const JSONValue* value) {
    // The kind is tested before the text is taken, so a value of another kind counts as not given,
    // whatever its `string()` would return.
    if (value == nullptr) return std::nullopt;
    const JSONValue::Kind kind = value->kind();
    if (kind != JSONValue::Kind::string && kind != JSONValue::Kind::number) return std::nullopt;
    std::optional<std::string> text = value->string();
    if (!text || text->empty()) return std::nullopt;
    return text;
}

} // namespace

std::optional<StatementSource> statementSource(const JSONValue& input, std::string_view agent,
                                               const Workspace& books, const Account* account) {
    const StatementEncoding preferred = statementEncoding(books, account);
    std::variant<StatementRead, StatementProblem> read;
    std::optional<std::string> file;
    if (const std::optional<std::string> csv = nonEmptyText(input["csv"])) {
        read = readStatement(*csv, interfaceText(TextKey("%@ statement"), agent), std::nullopt,
                             preferred);
    } else {
        // Empty csv text also lands here, so a call with "csv" set to "" and "file" set to
        // "may.csv" reads the file.
        file = nonEmptyText(input["file"]);
        if (!file) return std::nullopt;
        const JSONValue* sheetValue = input["sheet"];
        std::optional<std::string> sheet = sheetValue != nullptr ? sheetValue->string() : std::nullopt;
        if (sheet && sheet->empty()) sheet.reset();
        read = readStatementFile(AgentFiles::readable(*file, books), sheet, preferred);
    }
    if (auto* done = std::get_if<StatementRead>(&read)) {
        return StatementSource{std::move(done->table), done->name, file.has_value()};
    }
    const StatementProblem& problem = std::get<StatementProblem>(read);
    // The whole problem is compared here and only its title below: the plain unreadable case gets
    // a sentence with the path the agent passed, while one with the same title but other words
    // keeps its own message.
    if (file && problem == StatementProblem::unreadable()) throw ToolError("Can't read " + *file + ".");
    // A workbook's problem carries the reader's own sentence.
    if (problem.title == StatementProblem::unreadable().title) throw ToolError(problem.message);
    throw ToolError(problem.title + ". " + problem.message);
}

StatementMapping statementMapping(const StatementSource& source, const Uuid& bankID, const Workspace& books,
                                  std::string_view incomplete) {
    const CSVTable& table = source.table;
    const auto stored = books.statementMappings.find(bankID);
    const StatementMapping detected = detect(table, books.reporting == CurrencyCode::usd());
    auto [mapping, remembered] = chosenMapping(
        stored != books.statementMappings.end() ? &stored->second : nullptr, detected, table);
    // A mapping remembered before its direction column was read gives way to detection.
    if (remembered && directionColumn(mapping, table)) mapping = detected;
    // Checked after the fallback above, so a detected mapping that replaced a remembered one must
    // be complete as well.
    if (!isComplete(mapping)) {
        throw ToolError(std::string(incomplete) + " " + missingColumns(mapping, table));
    }
    if (std::optional<StatementProblem> problem = directionProblem(mapping, table)) {
        if (source.fromFile) {
            // The index counts from 0 and the sentence from 1, so index 2 is named "Column 3" and
            // no heading from the file is quoted.
            if (const std::optional<std::size_t> column = directionColumn(mapping, table)) {
                problem = StatementProblem::directionColumn("Column " + std::to_string(*column + 1));
            }
        }
        throw ToolError(problem->title + ". " + problem->message);
    }
    return mapping;
}

void addReading(JSONValue::Object& reply, const StatementLines& read, JSONValue::Array leftOut) {
    JSONValue::Array unreadable;
    JSONValue::Array skipped;
    for (const SkippedRow& row : read.skipped) {
        if (isDropped(row.reason)) {
            unreadable.emplace_back(row.row);
        } else {
            skipped.push_back(JSONValue::makeObject({{"row", row.row}, {"why", JSONValue(reasonText(row))}}));
        }
    }
    // The caller's rows go after the reading's own, so the combined list isn't ordered by row
    // number.
    for (JSONValue& row : leftOut) skipped.push_back(std::move(row));
    reply.insert_or_assign("unreadable_rows", JSONValue(std::move(unreadable)));
    reply.insert_or_assign("skipped_rows", JSONValue(std::move(skipped)));
    reply.insert_or_assign("reading", JSONValue(read.summary()));
}

} // namespace kelvo
