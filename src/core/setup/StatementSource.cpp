#include "core/setup/StatementSource.h"

#include <algorithm>
#include <cstdlib>

#include <unicode/unistr.h>

#include "core/agent/AgentTool.h"
#include "core/base/IcuText.h"
#include "core/import/Spreadsheet.h"
#include "core/import/StatementFile.h"
#include "core/platform/FileIO.h"

namespace kelvo {

namespace {

/// A non-empty text of a string or a number; none otherwise.
std::optional<std::string> nonEmptyText(const JSONValue* value) {
    if (value == nullptr) return std::nullopt;
    const JSONValue::Kind kind = value->kind();
    if (kind != JSONValue::Kind::string && kind != JSONValue::Kind::number) return std::nullopt;
    std::optional<std::string> text = value->string();
    if (!text || text->empty()) return std::nullopt;
    return text;
}

/// Statement bytes as text: UTF-8 when valid, else Windows-1252 when it defines every byte,
/// else UTF-8 with each invalid sequence replaced.
std::string statementText(std::string_view bytes) {
    constexpr std::string_view undefinedIn1252 = "\x81\x8D\x8F\x90\x9D";
    if (bytes.find_first_of(undefinedIn1252) == std::string_view::npos) return decodeStatementText(bytes);
    // Neither Windows-1252 nor (where it is invalid) UTF-8 reads these bytes; replacing the
    // invalid sequences keeps every readable row.
    return toUtf8(icu::UnicodeString::fromUTF8(
        icu::StringPiece(bytes.data(), static_cast<std::int32_t>(std::min<std::size_t>(bytes.size(), INT32_MAX)))));
}

} // namespace

std::filesystem::path agentPath(const std::string& text) {
    if (text == "~" || text.starts_with("~/")) {
        if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
            return std::filesystem::path(home) / text.substr(std::min<std::size_t>(2, text.size()));
        }
    }
    return std::filesystem::path(text);
}

std::optional<StatementSource> statementSource(const JSONValue& input, std::string_view agent) {
    if (const std::optional<std::string> csv = nonEmptyText(input["csv"])) {
        return StatementSource{CSVTable::parse(*csv), std::string(agent) + " statement"};
    }
    const std::optional<std::string> file = nonEmptyText(input["file"]);
    if (!file) return std::nullopt;
    const std::filesystem::path path = agentPath(*file);
    const std::string fileName = path.filename().string();
    const ToolError unreadable("Can't read " + *file + ".");

    // Size and kind are checked before a byte is read: a pipe or a device is never opened.
    FileStatus status;
    try {
        status = fileStatus(path);
    } catch (const Error&) {
        throw unreadable;
    }
    if (!status.regular || status.size > statementSizeLimit) throw unreadable;

    if (Spreadsheet::isExcel(path)) {
        const JSONValue* sheetValue = input["sheet"];
        std::optional<std::string> sheet = sheetValue != nullptr ? sheetValue->string() : std::nullopt;
        if (sheet && sheet->empty()) sheet.reset();
        std::string bytes;
        try {
            bytes = readFile(path, statementSizeLimit);
        } catch (const Error&) {
            throw unreadable;
        }
        try {
            Spreadsheet::SheetTable read = Spreadsheet::table(std::string_view(bytes), sheet);
            return StatementSource{std::move(read.table), fileName + " \u00B7 " + read.sheet};
        } catch (const Spreadsheet::ReadError& error) {
            throw ToolError(error.what());
        }
    }
    std::string bytes;
    try {
        bytes = readFile(path, statementSizeLimit);
    } catch (const Error&) {
        throw unreadable;
    }
    return StatementSource{CSVTable::parse(statementText(bytes)), fileName};
}

} // namespace kelvo
